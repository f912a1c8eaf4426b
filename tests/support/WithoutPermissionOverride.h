#pragma once

#include <cstdint>

// While it lives, the calling thread cannot pass over file permissions as root does
// (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH): a folder's mode bits then hold for it as they do
// for any other user. A test run by an ordinary user has nothing to give up.
class WithoutPermissionOverride {
public:
    WithoutPermissionOverride();
    ~WithoutPermissionOverride();
    WithoutPermissionOverride(const WithoutPermissionOverride&) = delete;
    WithoutPermissionOverride& operator=(const WithoutPermissionOverride&) = delete;

private:
    std::uint32_t savedEffective_ = 0;
};
