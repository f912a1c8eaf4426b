/*
 * Maps handles to open devices under one lock. A lookup copies the shared pointer while the lock
 * is held, so a device once found stays alive after another thread removes its handle.
 */
#include "platform/os2/PortTable.h"

#include <map>
#include <mutex>
#include <utility>

namespace {

struct Table {
    std::mutex Lock;
    HFILE LastHandle = 0;
    std::map<HFILE, std::shared_ptr<SerialDevice>> Ports;
};

// Never destroyed: a port thread still running while the process exits must not meet a
// table already taken apart.
Table& OpenPorts()
{
    static Table* const table = new Table;
    return *table;
}

} // namespace

HFILE AddOpenPort(std::shared_ptr<SerialDevice> device)
{
    Table& table = OpenPorts();
    const std::lock_guard guard(table.Lock);
    // Incremented before use, so the first handle is 1 and 0 never names the first port.
    const HFILE handle = ++table.LastHandle;
    table.Ports.emplace(handle, std::move(device));
    return handle;
}

std::shared_ptr<SerialDevice> FindOpenPort(HFILE handle)
{
    Table& table = OpenPorts();
    const std::lock_guard guard(table.Lock);
    const auto found = table.Ports.find(handle);
    return found == table.Ports.end() ? nullptr : found->second;
}

std::shared_ptr<SerialDevice> RemoveOpenPort(HFILE handle)
{
    Table& table = OpenPorts();
    const std::lock_guard guard(table.Lock);
    const auto found = table.Ports.find(handle);
    if (found == table.Ports.end()) {
        return nullptr;
    }
    // Moved out before the erase, so the table's reference passes to the caller and the device is
    // not destroyed under the lock.
    std::shared_ptr<SerialDevice> device = std::move(found->second);
    table.Ports.erase(found);
    return device;
}
