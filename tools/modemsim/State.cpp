/*
 * Builds the state a simulated modem starts with. Both profiles begin as factory settings and
 * change only what is assigned, so a new factory default reaches them unless they override it.
 */
#include "tools/modemsim/State.h"

namespace modemsim {

namespace {

Profile OfficeProfile()
{
    Profile profile;
    profile.dsr = 1;
    return profile;
}

Profile IsdnPppProfile()
{
    Profile profile;
    profile.echo = 0;
    profile.connectReport = 2;
    profile.extendedResult = 2;
    profile.bundle = 3;
    profile.protocol = 3;
    profile.blockControl = 0;
    profile.dcd = 0;
    profile.dtr = 0;
    profile.flowControl = 0;
    profile.sRegisters[0] = 2;
    return profile;
}

} // namespace

State DefaultState()
{
    State state;
    // Entries 3 to 7 stay empty with options 0, as do the local numbers from index 2 on.
    state.msn[0] = {"5551234", 192};
    state.msn[1] = {"5551235", 65};
    state.msn[2] = {"5551236", 34};
    state.localNumbers[0] = {1, 64};
    state.localNumbers[1] = {2, 33};
    state.active = OfficeProfile();
    // The active profile starts equal to stored profile 0.
    state.stored = {OfficeProfile(), IsdnPppProfile()};
    // The position is the number behind "I": the fourth string, index 3, is the one IdentityLine
    // selects.
    state.productInfo = {
        "ZEFRA2-ISDN-TA",    "A5F3", "ROM PASSED",           "TOVIK ZEFRA II ISDN V2.31",
        "S0 DSS1 EURO-ISDN", "42",   "V.110 V.120 X.75 PPP",
    };
    return state;
}

} // namespace modemsim
