// A quit request of the system while a modal window waits for the user: each is answered as
// its cancel key would answer it, so that the program can end.

#include "platform/classlib/forms/Controls.h"

#include <QTimer>

#include <gtest/gtest.h>

namespace {

struct BoxCase {
    const char* name;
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
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST(QuitRequest, ABoxThatComesUpAfterwardsIsAnsweredAtOnce)
{
    TApplication application;
    application.RequestQuit();
    EXPECT_EQ(ShowMessageBox("An error occured.", "tovik-setup"), mrOk);
}

class TQuitForm : public TForm {
    Q_OBJECT

public:
    explicit TQuitForm(TComponent* AOwner) : TForm(AOwner)
    {
        ReadForm("object QuitForm: TQuitForm\n"
                 "  object Button2: TButton\n"
                 "    Caption = 'C~ancel'\n"
                 "    Cancel = True\n"
                 "    ModalResult = mrCancel\n"
                 "  end\n"
                 "end\n",
                 "quit form");
    }

    PUBLISHED(TButton, Button2);
};

// As the search dialog while a connection attempt runs: its cancel button is held off, and
// the request is answered once it can be pressed again.
TEST(QuitRequest, AModalFormEndsByItsCancelButtonOnceThatCanBePressed)
{
    RegisterClasses({ClassOf<TQuitForm>(), ClassOf<TButton>()});
    TApplication application;
    TQuitForm form(nullptr);
    form.Button2->SetEnabled(false);
    bool releasedBeforeTheEnd = false;
    QTimer::singleShot(20, [&] { application.RequestQuit(); });
    QTimer::singleShot(150, [&] {
        releasedBeforeTheEnd = form.ModalResult() == mrNone;
        form.Button2->SetEnabled(true);
    });
    EXPECT_EQ(form.ShowModal(), mrCancel);
    EXPECT_TRUE(releasedBeforeTheEnd) << "the form ended while its cancel button was held off";
}

} // namespace

#include "QuitRequestTest.moc"
