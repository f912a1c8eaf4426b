// The reply to "+GCI?": which lines answer, and the country their hexadecimal code selects.

#include "dialogs/Unit2CountryReply.h"
#include "tests/dialogs/parsers/ReplyCases.h"
#include "tests/support/NamedCases.h"

#include <cstdint>
#include <optional>
#include <string>

namespace {

// A reply and the item of ComboBox9 it selects: -1 clears the selection, none leaves it.
struct CountryCase : NamedCase {
    // The lines in the order they arrive, usually with the echoed command first and "OK" last.
    Lines reply;
    std::optional<std::int32_t> item;
};

// These are positions in ComboBox9, not modem codes: France is item 4, but its code is 3D.
constexpr std::int32_t France = 4;
constexpr std::int32_t Germany = 5;
constexpr std::int32_t NoCountry = -1;
constexpr std::optional<std::int32_t> SelectionKept = std::nullopt;

// Builds the usual reply around one code. The blank belongs to the prefix, so an empty code still
// gives a valid answer line, "+GCI: ".
CountryCase Answer(const char* name, const std::string& code, std::int32_t item)
{
    return {{name}, {"AT+GCI?", "+GCI: " + code, "", "OK"}, item};
}

} // namespace

class CountryReply : public testing::TestWithParam<CountryCase> {};

TEST_P(CountryReply, SelectsTheItemOfTheLastAnswersLowEightBits)
{
    // Both sides are optionals, so an absent item and -1 count as different results.
    EXPECT_EQ(ParseCountryReply(ReplyOf(GetParam().reply)), GetParam().item);
}

// ComboBox9's items in their stored order, each as the modem writes its code.
INSTANTIATE_TEST_SUITE_P(
    Countries, CountryReply,
    testing::Values(Answer("Austria", "0A", 0), Answer("Belgium", "0F", 1), Answer("Denmark", "31", 2),
                    Answer("Findland", "3C", 3), Answer("France", "3D", 4), Answer("Germany", "42", 5),
                    Answer("Greece", "46", 6), Answer("Ireland", "57", 7), Answer("Iceland", "52", 8),
                    Answer("Italy", "59", 9), Answer("Lichtenstein", "68", 10), Answer("Luxembourg", "69", 11),
                    Answer("Netherlands", "7B", 12), Answer("Norway", "82", 13), Answer("Portugal", "8B", 14),
                    Answer("Spain", "A0", 15), Answer("Sweden", "A5", 16), Answer("Switzerland", "A6", 17),
                    Answer("UnitedKingdom", "B4", 18)),
    ByCaseName());

// Characters other than 0-9 and A-F are skipped, not rejected: "4b2" loses its b and reads as 42,
// Germany, while "3d" leaves just 3, which no country has. Of "1234567893D" 32 bits keep 4567893D,
// and the low eight give 3D, France. With no digits the code is 0, which clears the selection.
INSTANTIATE_TEST_SUITE_P(
    Digits, CountryReply,
    testing::Values(Answer("LowerCaseDigitSkipped", "3d", NoCountry),
                    Answer("LowerCaseDigitBetweenDigitsSkipped", "4b2", Germany),
                    Answer("LowEightBitsCount", "13D", France), Answer("CarriesPast32BitsDrop", "1234567893D", France),
                    Answer("BlankSkipped", " 3D", France), Answer("OtherCharactersSkipped", "4x-2\t", Germany),
                    Answer("NothingBehindIsZero", "", NoCountry), Answer("ACodeNoCountryHas", "99", NoCountry)),
    ByCaseName());

// A line answers only if it begins with exactly "+GCI: ", blank included. Its place in the reply
// is free, and the last answer wins even when its code is unknown: 3D followed by 99 gives -1, not
// France.
INSTANTIATE_TEST_SUITE_P(
    Lines, CountryReply,
    testing::Values(CountryCase{"NoBlankAfterTheColon", {"AT+GCI?", "+GCI:3D", "OK"}, SelectionKept},
                    CountryCase{"LowerCasePrefix", {"AT+GCI?", "+gci: 3D", "OK"}, SelectionKept},
                    CountryCase{"BlankBeforeThePrefix", {"AT+GCI?", " +GCI: 3D", "OK"}, SelectionKept},
                    CountryCase{"NoAnswerLine", {"AT+GCI?", "OK"}, SelectionKept},
                    CountryCase{"TheSecondLineDecides", {"AT+GCI?", "+GCI: 3D", "+GCI: 42", "OK"}, Germany},
                    CountryCase{
                        "ASecondLineWithoutACountryClears", {"AT+GCI?", "+GCI: 3D", "+GCI: 99", "OK"}, NoCountry},
                    CountryCase{"AsTheFirstLine", {"+GCI: B4", "OK"}, 18},
                    CountryCase{"FurtherDown", {"AT+GCI?", "", "junk", "+GCI: 0A", "", "OK"}, 0}),
    ByCaseName());
