// A quit request of the system while a message box waits for the user: it is answered as
// Escape would answer it, so that the program can end. Modal forms: FormReaderTest.

#include "platform/classlib/forms/Controls.h"
#include "tests/support/NamedCases.h"

#include <QTimer>
#include <gtest/gtest.h>

namespace {

struct BoxCase : NamedCase {
    TMsgDlgButtons buttons;
    TModalResult answer;
};

class QuitAtABox : public testing::TestWithParam<BoxCase> {
protected:
    TApplication application_;
};

TEST_P(QuitAtABox, IsAnsweredAsEscapeAnswersIt)
{
    QTimer::singleShot(20, [this] { application_.RequestQuit(); });
    EXPECT_EQ(MessageDialog("Go on ?", mtWarning, GetParam().buttons, 0), GetParam().answer);
    EXPECT_TRUE(application_.Terminated());
}

INSTANTIATE_TEST_SUITE_P(MessageDialog, QuitAtABox,
                         testing::Values(BoxCase{"OkAlone", mbOk, mrOk}, BoxCase{"YesNo", mbYes | mbNo, mrNo},
                                         BoxCase{"OkCancel", mbOk | mbCancel, mrCancel},
                                         BoxCase{"YesNoCancel", mbYes | mbNo | mbCancel, mrCancel}),
                         ByCaseName());

TEST(QuitRequest, ABoxThatComesUpAfterwardsIsAnsweredAtOnce)
{
    TApplication application;
    application.RequestQuit();
    EXPECT_EQ(ShowMessageBox("An error occured.", "tovik-setup"), mrOk);
}

} // namespace
