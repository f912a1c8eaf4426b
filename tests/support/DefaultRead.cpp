/*
 * Holds one table of modem exchanges and derives from it both the commands a full read sends and
 * the log that read must leave. ReadQueries and DefaultReadLog walk the table in the same order,
 * so a query added, removed or moved changes both together.
 */
#include "tests/support/DefaultRead.h"

#include <utility>

namespace {

// Each query with the lines between its echo and the final empty line and "OK".
using Exchange = std::pair<std::string, std::vector<std::string>>;

// The adjacent literals join into one string, so a profile is a single log line. The doubled
// backslash is one character in the text: \P1.
const std::string FactoryProfile = "E1 L1 M1 Q0 V1 W0 X4 Y0 %B0 \\P1 &B2 &C1 &D2 &G0 &K3 &S0 S00:000 S01:000 S02:043 "
                                   "S03:013 S04:010 S05:008 S06:002 S07:050 S08:002 S09:006 S10:014 S11:095 S12:050";
// Differs from FactoryProfile in one setting only: &S1 in place of &S0.
const std::string OfficeProfile = "E1 L1 M1 Q0 V1 W0 X4 Y0 %B0 \\P1 &B2 &C1 &D2 &G0 &K3 &S1 S00:000 S01:000 S02:043 "
                                  "S03:013 S04:010 S05:008 S06:002 S07:050 S08:002 S09:006 S10:014 S11:095 S12:050";
const std::string IsdnPppProfile = "E0 L1 M1 Q0 V1 W2 X2 Y0 %B3 \\P3 &B0 &C0 &D0 &G0 &K0 &S0 S00:002 S01:000 S02:043 "
                                   "S03:013 S04:010 S05:008 S06:002 S07:050 S08:002 S09:006 S10:014 S11:095 S12:050";

// The order of the entries is the order of the expected read. An entry with {""} still stands for
// one reply line, an empty one; an empty vector would mean no line at all.
const std::vector<Exchange>& Exchanges()
{
    static const std::vector<Exchange> exchanges{
        {"&Z*0?", {"5551234"}},
        {"&Z*P0?", {"192"}},
        {"&Z*1?", {"5551235"}},
        {"&Z*P1?", {"65"}},
        {"&Z*2?", {"5551236"}},
        {"&Z*P2?", {"34"}},
        {"&Z*3?", {""}},
        {"&Z*P3?", {"0"}},
        {"&Z*4?", {""}},
        {"&Z*P4?", {"0"}},
        {"&Z*5?", {""}},
        {"&Z*P5?", {"0"}},
        {"&Z*6?", {""}},
        {"&Z*P6?", {"0"}},
        {"&Z*7?", {""}},
        {"&Z*P7?", {"0"}},
        {"&Z#0?", {"1"}},
        {"&Z#P0?", {"64"}},
        {"&Z#1?", {"2"}},
        {"&Z#P1?", {"33"}},
        {"&Z#2?", {"0"}},
        {"&Z#P2?", {"0"}},
        {"&Z#3?", {"0"}},
        {"&Z#P3?", {"0"}},
        {"&Z#4?", {"0"}},
        {"&Z#P4?", {"0"}},
        {"&Z#5?", {"0"}},
        {"&Z#P5?", {"0"}},
        {"I0", {"ZEFRA2-ISDN-TA"}},
        {"I1", {"A5F3"}},
        {"I2", {"ROM PASSED"}},
        {"I3", {"TOVIK ZEFRA II ISDN V2.31"}},
        {"I4", {"S0 DSS1 EURO-ISDN"}},
        {"I5", {"42"}},
        {"I6", {"V.110 V.120 X.75 PPP"}},
        {"&V0",
         {"ACTIVE PROFILE:", FactoryProfile, "", "STORED PROFILE 0:", OfficeProfile, "",
          "STORED PROFILE 1:", IsdnPppProfile}},
        {"+GCI?", {"+GCI: 42"}},
    };
    return exchanges;
}

} // namespace

std::vector<std::string> ReadQueries()
{
    std::vector<std::string> queries;
    for (const auto& [query, answer] : Exchanges()) {
        queries.push_back("AT" + query);
    }
    return queries;
}

// An entry with one answer line gives four log lines: {"&Z*3?", {""}} becomes "AT&Z*3?", "", "",
// "OK". The "&V0" entry has eight answer lines and gives eleven.
std::vector<std::string> DefaultReadLog()
{
    std::vector<std::string> log;
    for (const auto& [query, answer] : Exchanges()) {
        log.push_back("AT" + query);
        log.insert(log.end(), answer.begin(), answer.end());
        log.push_back("");
        log.push_back("OK");
    }
    return log;
}
