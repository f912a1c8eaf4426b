/*
 * Sets up the notebook form and gives the rest of the class access to its controls by number. The
 * setters and getters go through one lookup, which joins a prefix and a number to a component name
 * and throws if no control of the expected type bears it. The reply parsers and command builders
 * therefore deal in control numbers, not in control members.
 */
#include "dialogs/Unit2.h"
#include "platform/classlib/Conversions.h"

// Null until it is assigned from outside; the constructor does not set it.
TNotebookDlg1* NotebookDlg1 = nullptr;

TNotebookDlg1::TNotebookDlg1(TComponent* AOwner) : TForm(AOwner)
{
    ReadForm();
}

void Unit2Init()
{
    RegisterClasses({ClassOf<TNotebookDlg1>(), ClassOf<TBitBtn>(), ClassOf<TTabSet>(), ClassOf<TNoteBook>(),
                     ClassOf<TLabel>(), ClassOf<TEdit>(), ClassOf<TCheckBox>(), ClassOf<TBevel>(), ClassOf<TSpinEdit>(),
                     ClassOf<TButton>(), ClassOf<TTimer>(), ClassOf<TListBox>(), ClassOf<TStringGrid>(),
                     ClassOf<TTabbedNotebook>(), ClassOf<TPanel>(), ClassOf<TProgressBar>(), ClassOf<TComboBox>(),
                     ClassOf<TMemo>()});
}

void TNotebookDlg1::NotebookDlg1OnCreate(TObject*)
{
}

void TNotebookDlg1::NotebookDlg1OnShow(TObject*)
{
    // Shown to the user as it stands, one memo line per element; the empty strings are the blank
    // lines between paragraphs.
    static const char* const aboutLines[] = {
        "Tovik setup utility is an OS/2 or ECS setup utility for Tovik's Zefra II ISDN modems.",
        "",
        "When you install a Zefra II modem, it says in the manual you have to run the setup program from the CD, "
        "but (as usual) you only find M$ W****** (and maybe Mac) programs on the disk.",
        "",
        "I am no ISDN specialist, but I know my way around a modem. So if you should have problems using this "
        "program, feel free to contact me, I cannot help with everything, but I'll try !",
        "",
        "Use this program at your own risk, it's free for you and without obligations or responcibility for me ;o).",
        "",
        "Tovik Zefra II setup utility for Linux",
        "Maintained by the tovik-setup project",
        "Report problems to the project's issue tracker",
        "Run with /L to keep modem.log for a report",
    };
    for (const char* line : aboutLines) {
        Memo1->Lines().Add(line);
    }
    Timer1->Start();
    // Each showing of the form starts on the first page, whichever page was open before.
    TabbedNotebook1->SetPageIndex(0);
}

void TNotebookDlg1::CancelButtonOnClick(TObject*)
{
    Close();
}

namespace {

// The control that a prefix and a number name. Callers keep to the numbers that exist; one
// that does not is reported as a failure, not followed into freed or foreign memory.
template <class T>
T& NumberedControl(const TForm& form, const char* prefix, std::int32_t Nr)
{
    // Prefix "SpinEdit" and number 5 give "SpinEdit5", so renaming a control on the form breaks
    // its lookup at run time, not at compile time.
    const ShortString name = prefix + IntToStr(Nr);
    // The cast yields null for a component of another type as well as for a null pointer, so the
    // one test below covers both cases.
    auto* control = qobject_cast<T*>(form.FindComponent(name));
    if (control == nullptr) {
        throw Exception("No control " + name);
    }
    return *control;
}

} // namespace

void TNotebookDlg1::SetSpinEdit(std::int32_t Nr, std::int32_t Value)
{
    NumberedControl<TSpinEdit>(*this, "SpinEdit", Nr).SetValue(Value);
}

void TNotebookDlg1::SetEdit(std::int32_t Nr, const ShortString& Value)
{
    NumberedControl<TEdit>(*this, "Edit", Nr).SetText(Value);
}

void TNotebookDlg1::SetCheckBox(std::int32_t Nr, bool Value)
{
    NumberedControl<TCheckBox>(*this, "CheckBox", Nr).SetChecked(Value);
}

// Value is an item index, not the digit the modem uses; for profile settings the token table has
// already translated it.
void TNotebookDlg1::SetComboBox(std::int32_t Nr, std::int32_t Value)
{
    NumberedControl<TComboBox>(*this, "ComboBox", Nr).SetItemIndex(Value);
}

bool TNotebookDlg1::GetCheckBox(std::int32_t Nr)
{
    return NumberedControl<TCheckBox>(*this, "CheckBox", Nr).Checked();
}

std::int32_t TNotebookDlg1::GetComboBox(std::int32_t Nr)
{
    return NumberedControl<TComboBox>(*this, "ComboBox", Nr).ItemIndex();
}

// The text is handed back as typed, without trimming or checking.
ShortString TNotebookDlg1::GetEdit(std::int32_t Nr)
{
    return NumberedControl<TEdit>(*this, "Edit", Nr).Text();
}

std::int32_t TNotebookDlg1::GetSpinEdit(std::int32_t Nr)
{
    return NumberedControl<TSpinEdit>(*this, "SpinEdit", Nr).Value();
}

// Callers take this step last, after their replies have been dealt with, so an exception on the
// way leaves the bar where it was.
void TNotebookDlg1::StepProgress()
{
    ProgressBar1->SetPosition(ProgressBar1->Position() + 1);
}
