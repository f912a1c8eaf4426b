#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace modemsim {

// One profile: every setting the modem lists for it, each in the modem's own value (the
// number written behind its token). A default-constructed profile holds the factory settings
// that "&F0" restores.
struct Profile {
    int echo = 1;                                                                 // E
    int speakerVolume = 1;                                                        // L
    int speakerMode = 1;                                                          // M
    int quiet = 0;                                                                // Q
    int verbose = 1;                                                              // V
    int connectReport = 0;                                                        // W
    int extendedResult = 4;                                                       // X
    int longSpaceDisconnect = 0;                                                  // Y
    int bundle = 0;                                                               // %B
    int protocol = 1;                                                             // \P
    int blockControl = 2;                                                         // &B
    int dcd = 1;                                                                  // &C
    int dtr = 2;                                                                  // &D
    int guardTone = 0;                                                            // &G
    int flowControl = 3;                                                          // &K
    int dsr = 0;                                                                  // &S
    std::array<int, 13> sRegisters{0, 0, 43, 13, 10, 8, 2, 50, 2, 6, 14, 95, 50}; // S00 to S12

    bool operator==(const Profile&) const = default;
};

struct MsnEntry {
    std::string number;
    int options = 0;

    bool operator==(const MsnEntry&) const = default;
};

struct LocalNumber {
    int digit = 0;
    int options = 0;

    bool operator==(const LocalNumber&) const = default;
};

// The product-information line that "I3" answers is the modem's identity.
inline constexpr std::size_t IdentityLine = 3;

struct State {
    std::array<MsnEntry, 8> msn;
    std::array<LocalNumber, 6> localNumbers;
    Profile active; // its echo and verbose settings frame every answer
    std::array<Profile, 2> stored;
    std::uint8_t country = 0x42;
    std::array<std::string, 7> productInfo; // the lines "I0" to "I6" answer

    bool operator==(const State&) const = default;
};

// A modem as it might come from a user's desk: a few numbers set, two profiles that differ
// from each other and from the factory settings, Germany as the country.
State DefaultState();

} // namespace modemsim
