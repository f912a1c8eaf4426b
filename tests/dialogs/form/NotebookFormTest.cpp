/*
 * Checks the main form and the port search dialog as they are built and as they react: names,
 * ranges, texts and positions of controls, the getters and setters that take a control number, and
 * what showing, the timer and cancelling do. The fixture creates the main form anew for each test,
 * so a test may change controls without putting them back. Tests that measure pages show the form
 * and let Qt handle its events first. Tests of the message loop queue their click, key or event on
 * a timer before they call Run, because Run does not return until the loop ends.
 */
#include "dialogs/Unit2.h"
#include "dialogs/Unit3.h"
#include "platform/classlib/Conversions.h"
#include "tests/support/Lines.h"
#include "tests/support/ModalPresser.h"
#include "tests/support/NamedCases.h"

#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The notebook as the program's main form. Each test has an application object of its own in
// place of the start-up's, so that the form becomes its main form and its message loop has
// not ended yet; the start-up's comes back afterwards.
class NotebookForm : public testing::Test {
protected:
    void SetUp() override
    {
        // The global is read before the new object exists, so what is kept is the start-up's
        // object whatever constructing another one does to the global.
        startUpApplication_ = Application;
        application_ = std::make_unique<TApplication>();
        application_->CreateForm(NotebookDlg1);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with a
        // null form_. TearDown still runs.
        ASSERT_NE(NotebookDlg1, nullptr);
        form_ = NotebookDlg1;
    }

    // NotebookDlg1 is cleared once the application is gone; a pointer left over from this test
    // would let the null check in the next SetUp pass even if no form had been created.
    void TearDown() override
    {
        application_.reset();
        NotebookDlg1 = nullptr;
        Application = startUpApplication_;
    }

    std::unique_ptr<TApplication> application_;
    // Borrowed: the form lives no longer than application_, so it must not be deleted here.
    TNotebookDlg1* form_ = nullptr;

private:
    TApplication* startUpApplication_ = nullptr;
};

// A run of controls named by the prefix and a number from first to last, both included. min and
// max are compared for spin edits alone; the other rows hold zeros there.
struct Family {
    const char* prefix;
    int first;
    int last;
    const char* className;
    int min;
    int max;
};

// The spin edits need two rows because their range changes: numbers 1 to 14 accept 1 to 3, numbers
// 15 to 20 accept 0 to 9.
const Family families[] = {
    {"Edit", 1, 8, "TEdit", 0, 0},          {"CheckBox", 1, 50, "TCheckBox", 0, 0},
    {"SpinEdit", 1, 14, "TSpinEdit", 1, 3}, {"SpinEdit", 15, 20, "TSpinEdit", 0, 9},
    {"ComboBox", 1, 9, "TComboBox", 0, 0},
};

TEST_F(NotebookForm, EveryNumberedControlHasExactlyItsNameClassAndRange)
{
    for (const Family& family : families) {
        for (int nr = family.first; nr <= family.last; ++nr) {
            const ShortString name = family.prefix + IntToStr(nr);
            TComponent* component = form_->FindComponent(name);
            ASSERT_NE(component, nullptr) << name;
            EXPECT_STREQ(component->metaObject()->className(), family.className) << name;
            if (auto* spin = qobject_cast<TSpinEdit*>(component)) {
                EXPECT_EQ(spin->MinValue(), family.min) << name;
                EXPECT_EQ(spin->MaxValue(), family.max) << name;
                // The start value 1 lies in both ranges, and the spin edit cases further down rely
                // on it.
                EXPECT_EQ(form_->GetSpinEdit(nr), 1) << name;
            }
            if (auto* edit = qobject_cast<TEdit*>(component)) {
                EXPECT_EQ(edit->MaxLength(), 20) << name;
                EXPECT_EQ(form_->GetEdit(nr), "") << name;
            }
            if (qobject_cast<TCheckBox*>(component) != nullptr) {
                EXPECT_FALSE(form_->GetCheckBox(nr)) << name;
            }
            if (qobject_cast<TComboBox*>(component) != nullptr) {
                EXPECT_EQ(form_->GetComboBox(nr), -1) << name << " has nothing selected at start";
            }
        }
        // The numbers just outside a family must name no control, such as Edit0 and Edit9. The two
        // spin edit rows adjoin, so 14 below the second and 15 above the first do exist and are
        // left out; 0 and 21 are what is tested there.
        const ShortString before = family.prefix + IntToStr(family.first - 1);
        const ShortString after = family.prefix + IntToStr(family.last + 1);
        if (family.first == 1) {
            EXPECT_EQ(form_->FindComponent(before), nullptr) << before;
        }
        // The prefix becomes a std::string because comparing two char pointers would compare
        // addresses, not letters.
        if (std::string(family.prefix) != "SpinEdit" || family.last == 20) {
            EXPECT_EQ(form_->FindComponent(after), nullptr) << after;
        }
    }
    // The lookup takes a name exactly: neither a leading zero nor lower case finds CheckBox7.
    EXPECT_EQ(form_->FindComponent("CheckBox07"), nullptr);
    EXPECT_EQ(form_->FindComponent("checkbox7"), nullptr);
}

TEST_F(NotebookForm, ComboBoxesHoldTheirItemsInTheStoredOrder)
{
    const std::vector<Lines> profileItems = {
        {"DTE", "Full", "DCE"},
        {"Terse", "Medium", "Most", "All"},
        {"Reserved", "PPP", "Reserved (X.25)", "X.75", "Reserved (V.120)"},
        {"Disabled", "Enabled", "On demand"},
    };
    for (int nr = 1; nr <= 8; ++nr) {
        auto* box = qobject_cast<TComboBox*>(form_->FindComponent("ComboBox" + IntToStr(nr)));
        ASSERT_NE(box, nullptr);
        // Two neighbouring boxes share a list: (nr - 1) / 2 gives 0 for boxes 1 and 2, and 3 for
        // boxes 7 and 8.
        EXPECT_EQ(LinesOf(box->Items()), profileItems[static_cast<std::size_t>((nr - 1) / 2)]) << nr;
        EXPECT_FALSE(box->ComboBoxWidget()->isEditable());
    }
    // The order matters because the box is read and set by index: the nineteen entries run from 0
    // to 18, and index 18 has to be the United Kingdom.
    EXPECT_EQ(LinesOf(form_->ComboBox9->Items()),
              (Lines{"Austria", "Belgium", "Denmark", "Findland", "France", "Germany", "Greece", "Ireland", "Iceland",
                     "Italy", "Lichtenstein", "Luxembourg", "Netherlands", "Norway", "Portugal", "Spain", "Sweden",
                     "Switzerland", "United Kingdom"}));
}

// expected is what the control reads afterwards: the value itself if it was accepted, otherwise
// the 1 it started with.
struct SpinCase : NamedCase {
    int nr;
    int value;
    int expected;
};

class NotebookSpinEdits : public NotebookForm, public testing::WithParamInterface<SpinCase> {};

// A refused value is dropped, not moved to the nearest limit: 12 in SpinEdit15, which ends at 9,
// must leave 1, where clamping would give 9. The limits themselves are accepted, as 0 and 9 show.
TEST_P(NotebookSpinEdits, AValueOutsideTheRangeLeavesTheControlUnchanged)
{
    form_->SetSpinEdit(GetParam().nr, GetParam().value);
    EXPECT_EQ(form_->GetSpinEdit(GetParam().nr), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Values, NotebookSpinEdits,
                         testing::Values(SpinCase{"Digit15AboveNine", 15, 12, 1}, SpinCase{"Digit15Zero", 15, 0, 0},
                                         SpinCase{"Digit15Nine", 15, 9, 9}, SpinCase{"Tone1Zero", 1, 0, 1},
                                         SpinCase{"Tone1AboveThree", 1, 4, 1}, SpinCase{"Tone8Three", 8, 3, 3},
                                         SpinCase{"Tone14Two", 14, 2, 2}, SpinCase{"Digit20AboveNine", 20, 10, 1}),
                         ByCaseName());

struct IndexCase : NamedCase {
    int index;
};

class NotebookComboBoxes : public NotebookForm, public testing::WithParamInterface<IndexCase> {};

// ComboBox3 holds four items, so 4 is the first index past the end. Index 2 is selected
// beforehand; without that, the -1 at the end could simply be the state the box started in.
TEST_P(NotebookComboBoxes, AnIndexOutsideTheItemsLeavesNoSelectionAndNoText)
{
    form_->SetComboBox(3, 2);
    EXPECT_EQ(form_->GetComboBox(3), 2);
    EXPECT_EQ(form_->ComboBox3->Text(), "Most");
    form_->SetComboBox(3, GetParam().index);
    EXPECT_EQ(form_->GetComboBox(3), -1);
    EXPECT_EQ(form_->ComboBox3->Text(), "");
}

INSTANTIATE_TEST_SUITE_P(Indexes, NotebookComboBoxes,
                         testing::Values(IndexCase{"PastTheLast", 4}, IndexCase{"MinusOne", -1}), ByCaseName());

TEST_F(NotebookForm, SettersAndGettersAgree)
{
    form_->SetCheckBox(7, true);
    EXPECT_TRUE(form_->GetCheckBox(7));
    EXPECT_TRUE(form_->CheckBox7->Checked());
    // CheckBox17 ends in the same digit, so it shows that number 7 reached its own box and no
    // longer name.
    EXPECT_FALSE(form_->GetCheckBox(17));
    form_->SetCheckBox(7, false);
    EXPECT_FALSE(form_->GetCheckBox(7));
    form_->SetEdit(2, "12345678901234567890");
    EXPECT_EQ(form_->GetEdit(2), "12345678901234567890");
    form_->SetComboBox(9, 18);
    EXPECT_EQ(form_->ComboBox9->Text(), "United Kingdom");
}

// The limit of 20 characters must not shorten a text set by the program. QLineEdit by itself cuts
// such a text to its maximum length, so the last check reads the Qt widget directly, where a
// shortened display could not hide behind the getter.
TEST_F(NotebookForm, SetEditShowsA25CharacterTextWhole)
{
    const ShortString text("1234567890123456789012345");
    form_->SetEdit(1, text);
    EXPECT_EQ(form_->GetEdit(1), text);
    EXPECT_EQ(form_->Edit1->LineEdit()->text().size(), 25);
}

// 21 is one past the last spin edit and 0 one before the first check box. Neither lookup finds a
// control, and both the setter and the getter have to report that with an Exception.
TEST_F(NotebookForm, AControlNumberThatNamesNoControlIsAFailureNotACrash)
{
    EXPECT_THROW(form_->SetSpinEdit(21, 1), Exception);
    EXPECT_THROW(form_->GetCheckBox(0), Exception);
}

// Position counts on past Max, from 22 to 23 with the last step, while the Qt bar stays at its
// maximum. Code that compares Position with Max must therefore expect it to be larger.
TEST_F(NotebookForm, TwentyThreeStepsWithMaxTwentyTwoLeavePositionTwentyThreeAndAFullBar)
{
    ASSERT_EQ(form_->ProgressBar1->Max(), 22);
    ASSERT_EQ(form_->ProgressBar1->Position(), 0);
    for (int step = 0; step < 23; ++step) {
        form_->StepProgress();
    }
    EXPECT_EQ(form_->ProgressBar1->Position(), 23);
    EXPECT_EQ(form_->ProgressBar1->Bar()->value(), form_->ProgressBar1->Bar()->maximum());
    EXPECT_EQ(form_->ProgressBar1->Bar()->text(), "100 %");
}

// Everything is read before the form is shown. Show fills Memo1 and starts Timer1, so calling it
// here would break the checks on both.
TEST_F(NotebookForm, StoredStateAtStart)
{
    EXPECT_EQ(form_->Name(), "NotebookDlg1");
    EXPECT_EQ(form_->Widget()->windowTitle(), "Tovik Zefra II setup (v.1.0)");
    EXPECT_EQ(form_->Widget()->size(), QSize(626, 467));
    EXPECT_FALSE(form_->TabbedNotebook1->Enabled());
    EXPECT_FALSE(form_->Panel1->Visible());
    EXPECT_FALSE(form_->ListBox1->Visible());
    EXPECT_FALSE(form_->Timer1->Running());
    EXPECT_EQ(form_->Timer1->Interval(), 500);
    EXPECT_EQ(form_->Memo1->Lines().Count(), 0);
    EXPECT_EQ(form_->ListBox1->Items().Count(), 0);
    EXPECT_EQ(form_->ListBox2->Items().Count(), 0);
    EXPECT_EQ(form_->Label25->Caption(), "Collecting data, Wait .....");
    // The tilde marks the mnemonic letter in the OS/2 manner, where Qt writes an ampersand.
    EXPECT_EQ(form_->CancelButton->Caption(), "~Cancel");
    EXPECT_EQ(form_->CancelButton->Hint(), "Click here to cancel operation");
    EXPECT_TRUE(form_->CancelButton->Cancel());
    EXPECT_EQ(form_->Button1->Caption(), "Send settings to modem");
    EXPECT_EQ(form_->Label35->Caption(),
              "Because of  differences in the implementation of the ISDN standard, it is importent that the country "
              "is set correctly !");
    EXPECT_EQ(form_->TabbedNotebook1->PageCount(), 6);
    EXPECT_EQ(form_->TabbedNotebook2->PageCount(), 2);
    const QStringList tabs = {"About", "MSN options", "Local numbers", "Profiles", "Information", "Update"};
    for (int page = 0; page < 6; ++page) {
        EXPECT_EQ(form_->TabbedNotebook1->TabWidget()->tabText(page), tabs[page]);
    }
    EXPECT_EQ(form_->TabbedNotebook1->TabWidget()->tabToolTip(1), "Options for Multi Subscriber Number");
    EXPECT_EQ(form_->TabbedNotebook2->TabWidget()->tabToolTip(1), "Settings for custom profile 1");
}

struct Placement {
    const char* name;
    QRect geometry;
};

// Stored positions count upwards from the parent's lower edge, Qt's downwards from its upper edge.
// CancelButton, 34 high at y 429 in a form 467 high, thus stands 467 - 429 - 34 = 4 above the
// lower edge.
TEST_F(NotebookForm, ControlsStandWhereTheLowerLeftPositionsPutThem)
{
    const Placement placements[] = {
        {"CancelButton", QRect(515, 429, 100, 34)}, {"TabbedNotebook1", QRect(0, 0, 626, 425)},
        {"Panel1", QRect(40, 162, 545, 143)},       {"ListBox1", QRect(3, 428, 88, 37)},
        {"Label25", QRect(13, 8, 521, 44)},         {"ProgressBar1", QRect(81, 72, 383, 42)},
        {"Edit1", QRect(86, 30, 191, 31)},          {"Edit8", QRect(86, 241, 191, 31)},
        {"SpinEdit15", QRect(115, 30, 36, 31)},     {"Memo1", QRect(3, 52, 588, 285)},
        {"ComboBox9", QRect(150, 132, 275, 31)},    {"ComboBox7", QRect(247, 205, 182, 31)},
    };
    for (const Placement& placement : placements) {
        auto* control = qobject_cast<TControl*>(form_->FindComponent(placement.name));
        ASSERT_NE(control, nullptr) << placement.name;
        // geometry() is relative to the parent widget, so controls on a page are measured from
        // their client area, not from the form.
        EXPECT_EQ(control->Widget()->geometry(), placement.geometry) << placement.name;
    }
}

// Where a control stands in the notebook that holds it, through every widget between them.
QRect InNotebook(const TControl& control, const TTabbedNotebook& notebook)
{
    // mapTo requires the notebook's widget to be an ancestor of the control's. The result is in
    // the notebook's coordinates, which makes controls on different pages comparable.
    return QRect(control.Widget()->mapTo(notebook.Widget(), QPoint(0, 0)), control.Widget()->size());
}

// page is an index within the named notebook. controlOnIt has to be a direct child of the client
// area, because the test reaches the area through that control's parent widget.
struct PageArea {
    const char* notebook;
    int page;
    const char* controlOnIt;
    QSize clientSize;
    // The page of TabbedNotebook1 that shows the notebook.
    int outerPage;
};

// The stored area keeps the notebook's frame as wide on either side as the form's notebook
// had it, (626 - 596) / 2 and (596 - 566) / 2, and lies in the middle of Qt's page.
TEST_F(NotebookForm, EveryPageHoldsItsControlsInTheStoredClientAreaInTheMiddleOfThePage)
{
    const PageArea areas[] = {
        {"TabbedNotebook1", 0, "Label34", {596, 340}, 0},    {"TabbedNotebook1", 1, "Label1", {596, 340}, 1},
        {"TabbedNotebook1", 2, "Label14", {596, 340}, 2},    {"TabbedNotebook1", 3, "TabbedNotebook2", {596, 340}, 3},
        {"TabbedNotebook1", 4, "ListBox2", {596, 340}, 4},   {"TabbedNotebook1", 5, "Button1", {596, 340}, 5},
        {"TabbedNotebook2", 0, "CheckBox37", {566, 255}, 3}, {"TabbedNotebook2", 1, "CheckBox38", {566, 255}, 3},
    };
    // Show comes before any page is chosen, since it selects the first page itself.
    form_->Show();
    for (const PageArea& area : areas) {
        SCOPED_TRACE(std::string(area.notebook) + " page " + std::to_string(area.page));
        auto* notebook = qobject_cast<TTabbedNotebook*>(form_->FindComponent(area.notebook));
        auto* control = qobject_cast<TControl*>(form_->FindComponent(area.controlOnIt));
        ASSERT_NE(notebook, nullptr);
        ASSERT_NE(control, nullptr);
        // The outer page goes first: an inner page is not visible, and so not laid out, while the
        // page around it is hidden.
        form_->TabbedNotebook1->SetPageIndex(area.outerPage);
        notebook->SetPageIndex(area.page);
        // Qt lays out a page that comes to the front once the events it posted are handled.
        QCoreApplication::processEvents();
        const QWidget* client = control->Widget()->parentWidget();
        const QWidget* page = notebook->TabWidget()->widget(area.page);
        ASSERT_EQ(client->parentWidget(), page);
        EXPECT_EQ(client->size(), area.clientSize);
        EXPECT_EQ(control->Parent()->ClientHeight(), area.clientSize.height());
        const QRect inNotebook(client->mapTo(notebook->Widget(), QPoint(0, 0)), client->size());
        // For the outer notebook this is (626 - 596) / 2 = 15. QRect's right() is the last column
        // inside, here 15 + 596 - 1 = 610, hence the extra 1 below: 626 - 1 - 610 = 15.
        const int frame = (notebook->Widget()->width() - area.clientSize.width()) / 2;
        EXPECT_EQ(inNotebook.left(), frame);
        EXPECT_EQ(notebook->Widget()->width() - 1 - inNotebook.right(), frame);
        EXPECT_EQ(client->y(), page->height() - client->height() - client->y())
            << "as far from the top as from the bottom";
    }
}

TEST_F(NotebookForm, ControlsThatSpanOrFillAPageReachItsEdgesAndCentredOnesStandInTheMiddle)
{
    form_->Show();
    TTabbedNotebook& notebook = *form_->TabbedNotebook1;
    // Each page measured below is brought to the front once, so that Qt lays it out; it keeps that
    // layout when another page replaces it.
    for (int page : {0, 3, 4, 5}) {
        notebook.SetPageIndex(page);
        QCoreApplication::processEvents();
    }
    const QRect area = InNotebook(*form_->ListBox2, notebook);
    EXPECT_EQ(area.size(), QSize(596, 340));
    EXPECT_EQ(area.left(), 15);
    EXPECT_EQ(InNotebook(*form_->TabbedNotebook2, notebook), area);
    EXPECT_EQ(InNotebook(*form_->Label34, notebook), QRect(area.topLeft(), QSize(596, 51)));
    const QRect sendButton = InNotebook(*form_->Button1, notebook);
    // The middle of the notebook is at 313, which is also the middle of the client area because
    // the frame is equally wide on both sides.
    EXPECT_EQ(sendButton.left() + sendButton.width() / 2, 626 / 2);
    EXPECT_EQ(sendButton.bottom(), area.bottom() - 11);
}

TEST_F(NotebookForm, ShowingFillsTheAboutTextStartsTheTimerAndSelectsTheFirstPage)
{
    // Starting from page 4 makes the later check for page 0 prove that Show changes the page.
    form_->TabbedNotebook1->SetPageIndex(4);
    form_->Show();
    ASSERT_EQ(form_->Memo1->Lines().Count(), 12);
    for (int line : {1, 3, 5, 7}) {
        EXPECT_EQ(form_->Memo1->Lines().Get(line), "") << line + 1;
    }
    for (int line : {0, 2, 4, 6, 8, 9, 10, 11}) {
        EXPECT_FALSE(form_->Memo1->Lines().Get(line).IsEmpty()) << line + 1;
    }
    EXPECT_EQ(form_->Memo1->Lines().Get(0),
              "Tovik setup utility is an OS/2 or ECS setup utility for Tovik's Zefra II ISDN modems.");
    // No events are handled after Show, so the first tick cannot have come yet: the timer still
    // runs and the notebook is still disabled.
    EXPECT_TRUE(form_->Timer1->Running());
    EXPECT_EQ(form_->TabbedNotebook1->PageIndex(), 0);
    EXPECT_FALSE(form_->TabbedNotebook1->Enabled());
    EXPECT_FALSE(form_->Panel1->Visible());
}

TEST_F(NotebookForm, CancelEndsTheMessageLoop)
{
    // The click is queued first and arrives inside the loop. If cancelling failed to end the loop,
    // Run would not return and the test would hang rather than fail.
    QTimer::singleShot(20, [&] { form_->CancelButton->PushButton()->click(); });
    application_->Run();
    EXPECT_TRUE(application_->Terminated());
    EXPECT_TRUE(form_->Visible()) << "the form stays until the application goes";
}

TEST_F(NotebookForm, AQuitRequestOfTheSystemEndsTheMessageLoop)
{
    // What the window system sends when the session or the system asks programs to quit.
    QTimer::singleShot(20, [] {
        QEvent quit(QEvent::Quit);
        // sendEvent delivers before it returns, so the event may live on the stack; a posted event
        // would have to be on the heap.
        QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
    });
    application_->Run();
    EXPECT_TRUE(application_->Terminated());
}

TEST_F(NotebookForm, EscapeOnTheMainWindowPressesCancel)
{
    // The key goes to a text field, not to the button, so Escape has to find its way from there to
    // the control whose Cancel property is set.
    QTimer::singleShot(20, [&] { QTest::keyClick(form_->Edit3->LineEdit(), Qt::Key_Escape); });
    application_->Run();
    EXPECT_TRUE(application_->Terminated());
}

TEST_F(NotebookForm, TheFirstTickStopsTheTimer)
{
    form_->Show();
    // The tick opens the search dialog modally; cancelling it ends the read at once.
    ModalPresser cancel("C&ancel");
    // The interval is 500 ms, and the tick can arrive only while this wait handles events. The
    // presser already exists by then, so the dialog does not stay open and block the test.
    EXPECT_TRUE(QTest::qWaitFor([&] { return cancel.Pressed(); }, 5000));
    EXPECT_FALSE(form_->Timer1->Running());
}

TEST_F(NotebookForm, FindModemIsBuiltWithItsFiveFields)
{
    TFindModem findModem(nullptr);
    EXPECT_EQ(findModem.Widget()->windowTitle(), "Tovik Zefra II configuration, select com port");
    EXPECT_EQ(findModem.Widget()->size(), QSize(392, 175));
    EXPECT_EQ(findModem.Label1->Caption(), "Comport number :");
    EXPECT_EQ(findModem.SpinEdit1->MinValue(), 1);
    EXPECT_EQ(findModem.SpinEdit1->MaxValue(), 16);
    EXPECT_EQ(findModem.SpinEdit1->Value(), 1);
    EXPECT_EQ(findModem.Button1->Caption(), "~Connect");
    EXPECT_FALSE(findModem.Label2->Visible());
    EXPECT_EQ(findModem.Label2->Caption(), "No Tovik Zefra II modem found on this port");
    EXPECT_TRUE(findModem.Button2->Cancel());
    // ShowModal returns this value when the button is pressed, as the next test shows.
    EXPECT_EQ(findModem.Button2->ModalResult(), mrCancel);
    EXPECT_EQ(findModem.Label2->Widget()->palette().color(QPalette::WindowText), QColor(255, 0, 0));
}

TEST_F(NotebookForm, FindModemEndsWithCancelByItsButton)
{
    TFindModem findModem(nullptr);
    // A timer of 0 ms fires once ShowModal runs its loop, so the click meets a dialog that is
    // already modal.
    QTimer::singleShot(0, [&] { findModem.Button2->PushButton()->click(); });
    EXPECT_EQ(findModem.ShowModal(), mrCancel);
}

} // namespace
