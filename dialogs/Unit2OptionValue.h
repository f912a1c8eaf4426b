#pragma once

#include <cstdint>

// An entry's options as one integer, the same for MSN entries and local numbers; a local
// number has no PC flag, so its PC bit goes nowhere.
struct EntryOptions {
    bool Pc;
    bool Tel1;
    bool Tel2;
    std::int32_t Tone;

    friend bool operator==(const EntryOptions&, const EntryOptions&) = default;
};

// Each flag from its own bit. A negative value is taken bit by bit as it stands in two's
// complement; bits 2 to 4 and everything above bit 7 mean nothing. The tone can come out
// as 4, which no Tone control accepts.
EntryOptions DecodeOptions(std::int32_t value);

std::int32_t EncodeOptions(const EntryOptions& options);
