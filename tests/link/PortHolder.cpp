// A process of its own that holds a COM port as the program does, and ends as the test
// tells it. Arguments: the port's name and a descriptor to read orders from, a byte each:
//   'x'  exit(1), as a library does from inside the toolkit
//   'a'  abort()
//   's'  a store to memory that is not there
//   'c'  close the port and go on
// Signals come from the test itself. Ends with 2 when the port cannot be opened.

#include "platform/os2/SerialPort.h"

#include <cstdlib>
#include <string>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr ULONG ExclusiveReadWrite = OPEN_FLAGS_FAIL_ON_ERROR | OPEN_SHARE_DENYREADWRITE | OPEN_ACCESS_READWRITE;

[[noreturn]] void StoreWhereNoMemoryIs()
{
    void* page = mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    *static_cast<volatile int*>(page) = 1;
    std::abort();
}

} // namespace

int main(int argc, char** argv)
{
    // Every end by a signal would leave a core file behind.
    const rlimit noCoreFile{0, 0};
    setrlimit(RLIMIT_CORE, &noCoreFile);
    HFILE handle = 0;
    if (argc != 3 || DosOpen(argv[1], handle, OPEN_ACTION_OPEN_IF_EXISTS, ExclusiveReadWrite) != NO_ERROR) {
        return 2;
    }
    const int orders = std::stoi(argv[2]);
    char order = 0;
    while (read(orders, &order, 1) == 1) {
        switch (order) {
        case 'x':
            std::exit(1);
        case 'a':
            std::abort();
        case 's':
            StoreWhereNoMemoryIs();
        case 'c':
            DosClose(handle);
            break;
        default:
            break;
        }
    }
    return 0;
}
