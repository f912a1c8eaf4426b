#include "platform/os2/PortTable.h"

#include <map>
#include <mutex>
#include <utility>

namespace {

struct Table {
    std::mutex lock;
    HFILE lastHandle = 0;
    std::map<HFILE, std::shared_ptr<SerialDevice>> ports;
};

Table& OpenPorts()
{
    static Table table;
    return table;
}

} // namespace

HFILE AddOpenPort(std::shared_ptr<SerialDevice> device)
{
    Table& table = OpenPorts();
    const std::lock_guard guard(table.lock);
    const HFILE handle = ++table.lastHandle;
    table.ports.emplace(handle, std::move(device));
    return handle;
}

std::shared_ptr<SerialDevice> FindOpenPort(HFILE handle)
{
    Table& table = OpenPorts();
    const std::lock_guard guard(table.lock);
    const auto found = table.ports.find(handle);
    return found == table.ports.end() ? nullptr : found->second;
}

std::shared_ptr<SerialDevice> RemoveOpenPort(HFILE handle)
{
    Table& table = OpenPorts();
    const std::lock_guard guard(table.lock);
    const auto found = table.ports.find(handle);
    if (found == table.ports.end()) {
        return nullptr;
    }
    std::shared_ptr<SerialDevice> device = std::move(found->second);
    table.ports.erase(found);
    return device;
}
