// The product-information lines through the form: each query on the wire, its items in
// ListBox2 behind those already there, and its reply in the log. Which line is shown under
// which caption is tested on the parser alone.

#include "platform/classlib/Exception.h"
#include "tests/support/Lines.h"
#include "tests/support/NamedCases.h"
#include "tests/support/NotebookFixture.h"

#include <string>
#include <vector>

class ProductInfoTest : public NotebookFixture {};

TEST_F(ProductInfoTest, TheSevenQueriesShowTheirValuesUnderTheirCaptionsInOrder)
{
    for (int nr = 0; nr <= 6; ++nr) {
        form->ReadProductInfo(nr);
    }

    const auto info = modem.GetState().productInfo;
    EXPECT_EQ(LinesOf(form->ListBox2->Items()),
              (Lines{"Product code : " + info[0], "ROM checksum : " + info[1], "ROM check : " + info[2],
                     "Firmware revision : " + info[3], "Additional product id : " + info[4],
                     "Country code : " + info[5], "Additional product id : " + info[6]}));
    EXPECT_EQ(CommandLines(), (Lines{"ATI0", "ATI1", "ATI2", "ATI3", "ATI4", "ATI5", "ATI6"}));
    EXPECT_EQ(Progress(), 7);
}

// One query's reply as the modem may send it, and the items it adds.
struct InfoCase : NamedCase {
    int nr;
    Lines reply;
    Lines items;
};

class ProductInfoReply : public NotebookFixture, public testing::WithParamInterface<InfoCase> {};

TEST_P(ProductInfoReply, ShowsTheLineAfterTheEchoAndLogsEveryLine)
{
    const InfoCase& c = GetParam();
    form->ListBox2->Items().Add("earlier");
    AnswerWith("I" + std::to_string(c.nr), c.reply);

    form->ReadProductInfo(c.nr);

    Lines items{"earlier"};
    items.insert(items.end(), c.items.begin(), c.items.end());
    EXPECT_EQ(LinesOf(form->ListBox2->Items()), items);
    EXPECT_EQ(Log(), c.reply);
    EXPECT_EQ(Progress(), 1);
}

INSTANTIATE_TEST_SUITE_P(Replies, ProductInfoReply,
                         testing::Values(InfoCase{"EchoValueOk", 0, {"ATI0", "ZX-1", "OK"}, {"Product code : ZX-1"}},
                                         InfoCase{"NoEcho", 5, {"42", "OK"}, {}},
                                         InfoCase{"ValueLookingLikeEcho",
                                                  4,
                                                  {"ATI4", "ATI", "next", "OK"},
                                                  {"Additional product id : ATI", "Additional product id : next"}}),
                         ByCaseName());

TEST_F(ProductInfoTest, AnErrorShowsNothingAndLogsOnlyTheErrorLine)
{
    modem.AddFault(modemsim::Trigger::Command("I2"), modemsim::Fault::Error());

    EXPECT_THROW(form->ReadProductInfo(2), Exception);

    EXPECT_EQ(form->ListBox2->Items().Count(), 0);
    EXPECT_EQ(Log(), (Lines{"ERROR"}));
    EXPECT_EQ(Progress(), 0);
}
