#include "platform/classlib/forms/Controls.h"
#include "tests/support/NamedCases.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class TTestForm : public TForm {
    Q_OBJECT

public:
    TTestForm(std::string_view description) : TForm(nullptr) { ReadForm(description, "test form"); }
    // What the class reference builds; the tests build their forms from a description.
    explicit TTestForm(TComponent* AOwner) : TForm(AOwner) {}

    PUBLISHED(TButton, Button1);
    PUBLISHED(TEdit, Edit1);

    Q_INVOKABLE void Button1OnClick(TObject* Sender) { clickedBy.push_back(Sender); }
    Q_INVOKABLE void TestFormOnCreate(TObject*) { created = Edit1 != nullptr ? 1 : -1; }

    std::vector<TObject*> clickedBy;
    int created = 0;
};

// A form class that no registration list names.
class TStrayForm : public TForm {
    Q_OBJECT

public:
    TStrayForm(std::string_view description) : TForm(nullptr) { ReadForm(description, "stray form"); }
};

class FormReader : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        RegisterClasses({ClassOf<TTestForm>(), ClassOf<TButton>(), ClassOf<TEdit>(), ClassOf<TLabel>(),
                         ClassOf<TTimer>(), ClassOf<TTabbedNotebook>()});
    }
    void SetUp() override { application_ = std::make_unique<TApplication>(); }

    std::unique_ptr<TApplication> application_;
};

std::string Describe(const std::string& inner, const std::string& formProperties = "")
{
    return "object TestForm: TTestForm\n"
           "  ClientWidth = 200\n"
           "  ClientHeight = 100\n" +
           formProperties +
           "  object Button1: TButton\n"
           "    Left = 10\n"
           "    Bottom = 20\n"
           "    Width = 80\n"
           "    Height = 30\n"
           "    Caption = '~Go'\n"
           "    OnClick = Button1OnClick\n"
           "  end\n"
           "  object Edit1: TEdit\n"
           "  end\n" +
           inner + "end\n";
}

std::string ReadError(const std::string& description)
{
    try {
        TTestForm form(description);
    } catch (const EReadError& error) {
        return error.Message().str();
    }
    return "no error";
}

TEST_F(FormReader, BindsFieldsAndHandlersByTheirNames)
{
    TTestForm form(Describe("", "  OnCreate = TestFormOnCreate\n"));
    ASSERT_NE(form.Button1, nullptr);
    EXPECT_EQ(form.Button1->Name(), "Button1");
    EXPECT_EQ(form.Edit1, form.FindComponent("Edit1"));
    EXPECT_EQ(form.created, 1) << "OnCreate runs once the fields are bound";
    form.Button1->PushButton()->click();
    EXPECT_EQ(form.clickedBy, std::vector<TObject*>{form.Button1});
    EXPECT_EQ(form.Button1->PushButton()->text(), "&Go");
}

TEST_F(FormReader, FindsComponentsByTheExactName)
{
    TTestForm form(Describe(""));
    EXPECT_EQ(form.FindComponent("button1"), nullptr);
    EXPECT_EQ(form.FindComponent("Button1 "), nullptr);
    EXPECT_EQ(form.FindComponent("Button1"), form.Button1);
    EXPECT_EQ(form.Components(0), form.Button1) << "creation order";
}

TEST_F(FormReader, PlacesControlsFromTheLowerLeftCorner)
{
    TTestForm form(Describe(""));
    // 100 high, lower edge 20 up, 30 high: the top edge stands 50 below the form's top.
    EXPECT_EQ(form.Button1->Widget()->geometry(), QRect(10, 50, 80, 30));
}

struct BadDescription : NamedCase {
    std::string description;
    std::vector<std::string> inMessage;
};

class FormReaderErrors : public FormReader, public testing::WithParamInterface<BadDescription> {};

TEST_P(FormReaderErrors, FailWithAMessageThatSaysWhatAndWhere)
{
    const std::string message = ReadError(GetParam().description);
    for (const std::string& part : GetParam().inMessage) {
        EXPECT_NE(message.find(part), std::string::npos) << "\"" << part << "\" not in: " << message;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FormReaderErrors,
    testing::Values(
        BadDescription{"UnregisteredClass",
                       Describe("  object Grid1: TStringGrid\n  end\n"),
                       {"line 14", "class TStringGrid is not registered"}},
        BadDescription{"UnknownHandler",
                       Describe("  object Timer1: TTimer\n    OnTimer = Timer1OnTimer\n  end\n"),
                       {"line 15", "Timer1OnTimer"}},
        BadDescription{"UnknownEvent",
                       Describe("  object Timer1: TTimer\n    OnClick = Button1OnClick\n  end\n"),
                       {"OnClick", "TTimer has no such event"}},
        BadDescription{"UnknownProperty",
                       Describe("  object Label1: TLabel\n    Colour = clRed\n  end\n"),
                       {"line 15", "Colour", "no such property"}},
        BadDescription{"UnknownColour", Describe("  object Label1: TLabel\n    Color = clPink\n  end\n"), {"clPink"}},
        BadDescription{
            "FieldOfAnotherClass",
            "object TestForm: TTestForm\n  object Button1: TLabel\n  end\n  object Edit1: TEdit\n  end\nend\n",
            {"Button1", "TLabel"}},
        BadDescription{"FieldWithoutComponent",
                       "object TestForm: TTestForm\n  object Edit1: TEdit\n  end\nend\n",
                       {"no component named Button1"}},
        BadDescription{
            "SecondComponentOfAName", Describe("  object Edit1: TEdit\n  end\n"), {"second component named Edit1"}},
        BadDescription{
            "NotAPage",
            Describe("  object TabbedNotebook1: TTabbedNotebook\n    object Label9: TLabel\n    end\n  end\n"),
            {"line 15", "only pages"}},
        BadDescription{"OtherFormClass", "object Other: TOtherForm\nend\n", {"TOtherForm", "not TTestForm"}},
        BadDescription{
            "UnclosedText", "object TestForm: TTestForm\n  Caption = 'open\nend\n", {"line 2", "not closed"}},
        BadDescription{
            "MissingEnd", "object TestForm: TTestForm\n  Caption = 'x'\n", {"\"end\" of TTestForm is missing"}},
        BadDescription{
            "BadNumber", Describe("  object Label1: TLabel\n    Left = 12x\n  end\n"), {"line 15", "not a number"}}),
    ByCaseName());

TEST_F(FormReader, AnUnregisteredFormClassCannotBeBuilt)
{
    try {
        TStrayForm form("object StrayForm: TStrayForm\nend\n");
        FAIL() << "built";
    } catch (const EReadError& error) {
        EXPECT_NE(error.Message().str().find("class TStrayForm is not registered"), std::string::npos);
    }
}

TEST_F(FormReader, ReadsQuotedTextsListsAndHexNumbers)
{
    const TFormObject object = ParseFormDescription(
        "object A: TA\n  T = 'it''s' +\n    ' joined'\n  L = ('x'\n    'y z')\n  N = $8033\n  S = []\nend\n", "t");
    ASSERT_EQ(object.Properties.size(), 4u);
    EXPECT_EQ(object.Properties[0].AsString(), "it's joined");
    EXPECT_EQ(object.Properties[1].AsList(), (std::vector<std::string>{"x", "y z"}));
    EXPECT_EQ(object.Properties[2].AsInteger(), 0x8033);
    EXPECT_TRUE(object.Properties[3].AsSet().empty());
}

std::string Nested(int depth)
{
    std::string description;
    for (int i = 0; i < depth; ++i) {
        description += "object TA\n";
    }
    for (int i = 0; i < depth; ++i) {
        description += "end\n";
    }
    return description;
}

TEST_F(FormReader, ADescriptionNestedBeyondTheLimitIsRefusedWithItsLine)
{
    EXPECT_NO_THROW(ParseFormDescription(Nested(32), "t"));
    try {
        ParseFormDescription(Nested(5000), "deep");
        FAIL() << "read";
    } catch (const EReadError& error) {
        EXPECT_EQ(error.Message().str(), "deep line 33: objects nested deeper than 32");
    }
}

class ModalForm : public FormReader {
protected:
    std::string WithCancelAndOk(bool cancelEnabled)
    {
        return Describe(std::string("  object Button2: TButton\n    Cancel = True\n    ModalResult = mrCancel\n") +
                        (cancelEnabled ? "" : "    Enabled = False\n") +
                        "  end\n  object Button3: TButton\n    ModalResult = mrOk\n  end\n");
    }
};

TEST_F(ModalForm, EscapeInAnEditPressesTheCancelButton)
{
    TTestForm form(WithCancelAndOk(true));
    QTimer::singleShot(0, [&] { QTest::keyClick(form.Edit1->LineEdit(), Qt::Key_Escape); });
    EXPECT_EQ(form.ShowModal(), mrCancel);
    EXPECT_FALSE(form.Visible());
}

TEST_F(ModalForm, EscapeDoesNothingWhileTheCancelButtonIsDisabled)
{
    TTestForm form(WithCancelAndOk(false));
    QTimer::singleShot(0, [&] {
        QTest::keyClick(form.Edit1->LineEdit(), Qt::Key_Escape);
        static_cast<TButton*>(form.FindComponent("Button3"))->PushButton()->click();
    });
    EXPECT_EQ(form.ShowModal(), mrOk);
}

// As the search dialog while a connection attempt runs: its cancel button is held off, and
// a quit request of the system is answered once the button can be pressed again.
TEST_F(ModalForm, AQuitRequestPressesTheCancelButtonOnceItCanBePressed)
{
    TTestForm form(WithCancelAndOk(false));
    auto* cancel = static_cast<TButton*>(form.FindComponent("Button2"));
    bool heldOff = false;
    QTimer::singleShot(20, [&] { application_->RequestQuit(); });
    QTimer::singleShot(150, [&] {
        heldOff = form.ModalResult() == mrNone;
        cancel->SetEnabled(true);
    });
    EXPECT_EQ(form.ShowModal(), mrCancel);
    EXPECT_TRUE(heldOff) << "the form ended while its cancel button was held off";
}

TEST_F(ModalForm, AButtonsModalResultEndsTheLoopOnceItsHandlerHasRun)
{
    TTestForm form(WithCancelAndOk(true));
    auto* ok = static_cast<TButton*>(form.FindComponent("Button3"));
    bool handlerSawTheLoopRunning = false;
    ok->SetOnClick([&](TObject*) { handlerSawTheLoopRunning = form.Visible(); });
    QTimer::singleShot(0, [&] { ok->PushButton()->click(); });
    EXPECT_EQ(form.ShowModal(), mrOk);
    EXPECT_TRUE(handlerSawTheLoopRunning);
}

TEST_F(ModalForm, CloseEndsAModalFormWithCancel)
{
    TTestForm form(Describe(""));
    QTimer::singleShot(0, [&] { form.Close(); });
    EXPECT_EQ(form.ShowModal(), mrCancel);
}

TEST(Components, TheOwnerFreesWhatItOwnsAndAFreedComponentLeavesItsOwner)
{
    auto owner = std::make_unique<TComponent>(nullptr);
    auto* first = new TComponent(owner.get());
    auto* second = new TComponent(owner.get());
    first->SetName("A");
    second->SetName("B");
    QPointer<TComponent> watched(second);
    delete first;
    EXPECT_EQ(owner->ComponentCount(), 1);
    EXPECT_EQ(owner->FindComponent("A"), nullptr);
    owner.reset();
    EXPECT_TRUE(watched.isNull());
}

} // namespace

#include "FormReaderTest.moc"
