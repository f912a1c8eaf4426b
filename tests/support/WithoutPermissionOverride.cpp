/*
 * Takes two capabilities out of the thread's effective set while the object lives, so that file
 * permissions bind even root. Destroy it on the thread that made it, since the saved set is that
 * thread's.
 */
#include "tests/support/WithoutPermissionOverride.h"

#include <linux/capability.h>
#include <stdexcept>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// The constants are bit numbers, 1 and 2, so the mask is 2 | 4 = 6, within the first data word.
constexpr std::uint32_t Overrides = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

struct Capabilities {
    // PID 0 means the calling thread.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
};

// Capabilities belong to the thread: these calls change the caller's alone.
Capabilities Current()
{
    Capabilities capabilities;
    if (syscall(SYS_capget, &capabilities.header, capabilities.data) != 0) {
        throw std::runtime_error("capget failed");
    }
    return capabilities;
}

void SetEffective(std::uint32_t effective)
{
    // Starts from the current sets so that the permitted one is kept; without it the destructor
    // could not raise the effective set again.
    Capabilities capabilities = Current();
    capabilities.data[0].effective = effective;
    if (syscall(SYS_capset, &capabilities.header, capabilities.data) != 0) {
        throw std::runtime_error("capset failed");
    }
}

} // namespace

WithoutPermissionOverride::WithoutPermissionOverride() : savedEffective_(Current().data[0].effective)
{
    SetEffective(savedEffective_ & ~Overrides);
}

WithoutPermissionOverride::~WithoutPermissionOverride()
{
    SetEffective(savedEffective_);
}
