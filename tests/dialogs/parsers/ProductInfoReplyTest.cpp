// The replies to the product-information queries: which lines are shown, under which caption.

#include "dialogs/Unit2ProductInfoReply.h"
#include "tests/dialogs/parsers/ReplyCases.h"
#include "tests/support/NamedCases.h"

#include <cstdint>
#include <string>

// A reply to query nr and the items it adds to the page "Information".
struct InfoCase : ValueCase<ShortString> {
    // The number of the query, handed to the parser beside the reply because it selects the
    // caption. Queries 4 and 6 have the same one.
    std::int32_t nr;
};

class ProductInfoReply : public testing::TestWithParam<InfoCase> {};

// An echo is a line beginning with upper-case "ATI". Only the line directly behind it is shown, so
// "second" after "first" is dropped.
TEST_P(ProductInfoReply, ShowsEveryLineAfterTheEchoUnderTheQuerysCaption)
{
    ExpectFound(ParseProductInfoReply(ReplyOf(GetParam().reply), GetParam().nr), GetParam());
}

// The line after an echo is shown whatever it holds, even "OK" or nothing. A value "ATI" is shown
// and also acts as an echo, which brings in "next" as a second item. An item holds at most 255
// characters, caption included: "Firmware revision : " takes 20, so 235 of the 250 letters remain
// and the last 15 are cut.
INSTANTIATE_TEST_SUITE_P(
    Replies, ProductInfoReply,
    testing::Values(
        InfoCase{{"EchoValueOk", {"ATI0", "ZX-1", "OK"}, {"Product code : ZX-1"}, AllRead}, 0},
        InfoCase{{"EchoThenOk", {"ATI1", "OK"}, {"ROM checksum : OK"}, AllRead}, 1},
        InfoCase{{"EmptyValueLine", {"ATI2", "", "OK"}, {"ROM check : "}, AllRead}, 2},
        InfoCase{{"OnlyTheFirstOfTwoLines", {"ATI3", "first", "second", "OK"}, {"Firmware revision : first"}, AllRead},
                 3},
        InfoCase{{"CountryCode", {"ATI5", "49", "", "OK"}, {"Country code : 49"}, AllRead}, 5},
        InfoCase{{"QuerySixSharesTheCaptionOfFour", {"ATI6", "PPP", "OK"}, {"Additional product id : PPP"}, AllRead},
                 6},
        InfoCase{{"NoEcho", {"42", "OK"}, {}, AllRead}, 5},
        InfoCase{{"LowerCaseEcho", {"ati5", "42", "OK"}, {}, AllRead}, 5},
        InfoCase{{"LineShorterThanThePrefix", {"AT", "42", "OK"}, {}, AllRead}, 5},
        InfoCase{{"ValueLookingLikeEcho",
                  {"ATI4", "ATI", "next", "OK"},
                  {"Additional product id : ATI", "Additional product id : next"},
                  AllRead},
                 4},
        InfoCase{{"TwoEchoes",
                  {"ATI3", "a", "ATI3", "b", "OK"},
                  {"Firmware revision : a", "Firmware revision : b"},
                  AllRead},
                 3},
        InfoCase{{"ItemCutAt255",
                  {"ATI3", std::string(250, 'v'), "OK"},
                  {"Firmware revision : " + std::string(235, 'v')},
                  AllRead},
                 3}),
    ByCaseName());
