#include "platform/classlib/forms/Controls.h"

#include "platform/classlib/forms/Text.h"
#include "tests/support/ModalPresser.h"
#include "tests/support/NamedCases.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScreen>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>
#include <string>

namespace {

struct TypedCase : NamedCase {
    const char* typed;
    int expected;
};

class SpinEditTyping : public testing::TestWithParam<TypedCase> {};

// Read as the program reads it: the field keeps the focus, so nothing has taken the typing.
TEST_P(SpinEditTyping, PullsWholeNumbersIntoTheRangeKeepsTheValueForOtherTextAndShowsWhatItGives)
{
    TSpinEdit spin(nullptr);
    spin.SetMinValue(1);
    spin.SetMaxValue(3);
    spin.SetValue(2);
    QLineEdit* line = spin.SpinBox()->findChild<QLineEdit*>();
    line->selectAll();
    QTest::keyClick(line, Qt::Key_Delete);
    QTest::keyClicks(line, GetParam().typed);
    EXPECT_EQ(spin.Value(), GetParam().expected);
    EXPECT_EQ(line->text().toStdString(), std::to_string(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Typed, SpinEditTyping,
                         testing::Values(TypedCase{"InRange", "3", 3}, TypedCase{"AboveMax", "12", 3},
                                         TypedCase{"BelowMin", "-5", 1}, TypedCase{"EmptyCountsAsZero", "", 1},
                                         TypedCase{"Huge", "99999999999999999999", 3}, TypedCase{"Letters", "x1", 2}),
                         ByCaseName());

TEST(SpinEdit, IgnoresAValueOutsideItsRange)
{
    TSpinEdit spin(nullptr);
    spin.SetMinValue(0);
    spin.SetMaxValue(9);
    spin.SetValue(1);
    spin.SetValue(12);
    EXPECT_EQ(spin.Value(), 1);
    spin.SetValue(-1);
    EXPECT_EQ(spin.Value(), 1);
    spin.SetValue(0);
    EXPECT_EQ(spin.Value(), 0);
}

TEST(Edit, MaxLengthLimitsTypingButNotSetText)
{
    TEdit edit(nullptr);
    edit.SetMaxLength(20);
    const ShortString long25("1234567890123456789012345");
    edit.SetText(long25);
    EXPECT_EQ(edit.Text(), long25);
    QTest::keyClick(edit.LineEdit(), Qt::Key_End);
    QTest::keyClick(edit.LineEdit(), Qt::Key_A);
    EXPECT_EQ(edit.Text(), long25) << "typing does not make it longer";
    QTest::keyClick(edit.LineEdit(), Qt::Key_Backspace);
    EXPECT_EQ(edit.Text().Length(), 24u) << "the user may still shorten it";
    edit.SetText("");
    QTest::keyClicks(edit.LineEdit(), "abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(edit.Text(), "abcdefghijklmnopqrst");
}

TEST(Edit, KeepsEveryByteOfItsText)
{
    TEdit edit(nullptr);
    const ShortString bytes(std::string("\xE9\xFF~&x", 5));
    edit.SetText(bytes);
    EXPECT_EQ(edit.Text(), bytes);
}

struct IndexCase : NamedCase {
    int index;
};

class ComboBoxIndex : public testing::TestWithParam<IndexCase> {};

TEST_P(ComboBoxIndex, OutsideTheItemsClearsTheSelectionAndTheText)
{
    TComboBox box(nullptr);
    for (const char* item : {"Terse", "Medium", "Most", "All"}) {
        box.Items().Add(item);
    }
    EXPECT_EQ(box.ItemIndex(), -1) << "adding items selects nothing";
    box.SetItemIndex(2);
    EXPECT_EQ(box.Text(), "Most");
    box.SetItemIndex(GetParam().index);
    EXPECT_EQ(box.ItemIndex(), -1);
    EXPECT_EQ(box.Text(), "");
}

INSTANTIATE_TEST_SUITE_P(Indexes, ComboBoxIndex,
                         testing::Values(IndexCase{"MinusOne", -1}, IndexCase{"JustPastTheLast", 4},
                                         IndexCase{"FarPastTheLast", 100}, IndexCase{"FarBelowZero", -7}),
                         ByCaseName());

struct ProgressCase : NamedCase {
    int max;
    int position;
    int percent;
    int shownValue;
};

class ProgressBar : public testing::TestWithParam<ProgressCase> {};

TEST_P(ProgressBar, KeepsThePositionAndShowsTheWholePerCentHeldWithinTheBar)
{
    TProgressBar bar(nullptr);
    bar.SetMax(GetParam().max);
    bar.SetPosition(GetParam().position);
    EXPECT_EQ(bar.Position(), GetParam().position);
    EXPECT_EQ(bar.Bar()->text(), QStringLiteral("%1 %").arg(GetParam().percent));
    EXPECT_EQ(bar.Bar()->value(), GetParam().shownValue);
    EXPECT_EQ(bar.Bar()->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
}

INSTANTIATE_TEST_SUITE_P(Positions, ProgressBar,
                         testing::Values(ProgressCase{"AtZero", 22, 0, 0, 0}, ProgressCase{"Half", 22, 11, 50, 50},
                                         ProgressCase{"PerCentRoundedDown", 22, 7, 31, 31},
                                         ProgressCase{"AboveTheMaximum", 22, 23, 100, 100},
                                         ProgressCase{"AtTheMaximum", 17, 17, 100, 100},
                                         ProgressCase{"BelowZero", 22, -3, 0, 0}),
                         ByCaseName());

// What the offscreen screen holds of the bar's window is what was last painted there; grab()
// draws the bar afresh as it now stands.
bool ScreenShowsTheBarAsItStands(const TProgressBar& bar)
{
    QProgressBar* widget = bar.Bar();
    const QImage onScreen = widget->screen()->grabWindow(widget->winId()).toImage();
    const QImage asItStands = widget->grab().toImage();
    return onScreen.convertToFormat(QImage::Format_RGB32) == asItStands.convertToFormat(QImage::Format_RGB32);
}

// A bar of its own window, shown on the offscreen screen, at position 0 of max.
class ShownProgressBar : public testing::Test {
protected:
    void Show(int max)
    {
        bar.SetMax(max);
        bar.Bar()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(bar.Bar()));
        QCoreApplication::processEvents();
    }

    TProgressBar bar{nullptr};
};

// As the dialogs do it: a step, then the wait for the modem processes the messages.
TEST_F(ShownProgressBar, EveryStepReachesTheScreenWithTheMessagesProcessedAfterIt)
{
    Show(17);
    QImage before = bar.Bar()->grab().toImage();
    for (int position = 1; position <= 18; ++position) {
        bar.SetPosition(position);
        QCoreApplication::processEvents();
        EXPECT_TRUE(ScreenShowsTheBarAsItStands(bar)) << "position " << position;
        const QImage now = bar.Bar()->grab().toImage();
        EXPECT_EQ(now != before, position <= 17) << "a step within the bar changes what it shows";
        before = now;
    }
}

// The last step of a sequence may be followed by no messages before the bar is hidden.
TEST_F(ShownProgressBar, TheStepThatFillsTheBarReachesTheScreenAtOnce)
{
    Show(17);
    bar.SetPosition(16);
    QCoreApplication::processEvents();
    bar.SetPosition(17);
    EXPECT_TRUE(ScreenShowsTheBarAsItStands(bar));
}

TEST(ListBox, KeepsItemsInTheOrderAddedWithDuplicates)
{
    TListBox list(nullptr);
    for (const char* item : {"OK", "b", "OK", "a"}) {
        list.Items().Add(item);
    }
    ASSERT_EQ(list.Items().Count(), 4);
    EXPECT_EQ(list.Items().Get(2), "OK");
    EXPECT_EQ(list.Items().Get(3), "a");
    EXPECT_EQ(list.ListWidget()->item(3)->text(), "a");
}

TEST(Memo, HoldsItsLinesEmptyOnesIncluded)
{
    TMemo memo(nullptr);
    memo.Lines().Add("");
    memo.Lines().Add("second");
    memo.Lines().Add("");
    EXPECT_EQ(memo.Lines().Count(), 3);
    EXPECT_EQ(memo.TextEdit()->toPlainText(), "\nsecond\n");
    memo.Lines().Clear();
    EXPECT_EQ(memo.Lines().Count(), 0);
}

TEST(Captions, TildeMarksTheMnemonicAndAmpersandStaysVisible)
{
    EXPECT_EQ(MnemonicCaption("~Cancel"), "&Cancel");
    EXPECT_EQ(MnemonicCaption("C~ancel"), "C&ancel");
    EXPECT_EQ(MnemonicCaption("A & B"), "A && B");
    TLabel label(nullptr);
    label.SetCaption("~Port");
    EXPECT_EQ(label.LabelWidget()->text(), "Port");
    EXPECT_EQ(label.Caption(), "~Port");
}

TEST(Controls, VisibleAndEnabledAreTheControlsOwnSettings)
{
    TPanel panel(nullptr);
    auto* label = new TLabel(&panel);
    panel.InsertControl(label);
    panel.SetVisible(false);
    panel.SetEnabled(false);
    EXPECT_TRUE(label->Visible());
    EXPECT_TRUE(label->Enabled());
    label->SetEnabled(false);
    EXPECT_FALSE(label->Enabled());
}

TEST(Timer, CallsItsHandlerUntilStopped)
{
    TTimer timer(nullptr);
    timer.SetInterval(1);
    int ticks = 0;
    timer.SetOnTimer([&](TObject* sender) {
        EXPECT_EQ(sender, &timer);
        if (++ticks == 2) {
            timer.Stop();
        }
    });
    timer.Start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !timer.Running(); }, 5000)) << "the handler did not stop it";
    // A timer that still ran would tick again within these ten intervals.
    QTest::qWait(10);
    EXPECT_EQ(ticks, 2);
    EXPECT_FALSE(timer.Running());
}

class MessageBoxes : public testing::Test {
protected:
    TApplication application_;
};

TEST_F(MessageBoxes, MessageDialogGivesTheButtonPressedAndBreaksLinesAtCr)
{
    ModalPresser presser("&No");
    const TModalResult result = MessageDialog("First line !\r\rSecond ?", mtWarning, mbYes | mbNo, 0);
    EXPECT_EQ(result, mrNo);
    EXPECT_EQ(presser.Title(), "Warning");
    EXPECT_EQ(presser.Text(), "First line !\n\nSecond ?");
}

TEST_F(MessageBoxes, ShowMessageBoxHasOneOkButtonAndTheGivenTitle)
{
    ModalPresser presser("&Ok");
    EXPECT_EQ(ShowMessageBox("a\rb", "/usr/bin/tovik-setup"), mrOk);
    EXPECT_EQ(presser.Title(), "/usr/bin/tovik-setup");
    EXPECT_EQ(presser.Text(), "a\nb");
}

} // namespace
