#pragma once

#include "platform/classlib/forms/Controls.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// The settings notebook, the main window: the modem's configuration on six pages, the
// hidden communication log, the progress panel, "~Cancel" and the timer that starts the read.
class TNotebookDlg1 : public TForm {
    Q_OBJECT

public:
    explicit TNotebookDlg1(TComponent* AOwner);

    // On the form itself
    PUBLISHED(TBitBtn, CancelButton);
    PUBLISHED(TTimer, Timer1);
    PUBLISHED(TTabbedNotebook, TabbedNotebook1);
    PUBLISHED(TPanel, Panel1);
    PUBLISHED(TLabel, Label25);
    PUBLISHED(TProgressBar, ProgressBar1);
    PUBLISHED(TListBox, ListBox1);

    // Page "About"
    PUBLISHED(TLabel, Label34);
    PUBLISHED(TMemo, Memo1);

    // Page "MSN options": column headers, row labels, numbers, PC/TEL1/TEL2, tone
    PUBLISHED(TLabel, Label1);
    PUBLISHED(TLabel, Label2);
    PUBLISHED(TLabel, Label3);
    PUBLISHED(TLabel, Label4);
    PUBLISHED(TLabel, Label5);
    PUBLISHED(TLabel, Label6);
    PUBLISHED(TLabel, Label7);
    PUBLISHED(TLabel, Label8);
    PUBLISHED(TLabel, Label9);
    PUBLISHED(TLabel, Label10);
    PUBLISHED(TLabel, Label11);
    PUBLISHED(TLabel, Label12);
    PUBLISHED(TLabel, Label13);
    PUBLISHED(TEdit, Edit1);
    PUBLISHED(TEdit, Edit2);
    PUBLISHED(TEdit, Edit3);
    PUBLISHED(TEdit, Edit4);
    PUBLISHED(TEdit, Edit5);
    PUBLISHED(TEdit, Edit6);
    PUBLISHED(TEdit, Edit7);
    PUBLISHED(TEdit, Edit8);
    PUBLISHED(TCheckBox, CheckBox1);
    PUBLISHED(TCheckBox, CheckBox2);
    PUBLISHED(TCheckBox, CheckBox3);
    PUBLISHED(TCheckBox, CheckBox4);
    PUBLISHED(TCheckBox, CheckBox5);
    PUBLISHED(TCheckBox, CheckBox6);
    PUBLISHED(TCheckBox, CheckBox7);
    PUBLISHED(TCheckBox, CheckBox8);
    PUBLISHED(TCheckBox, CheckBox9);
    PUBLISHED(TCheckBox, CheckBox10);
    PUBLISHED(TCheckBox, CheckBox11);
    PUBLISHED(TCheckBox, CheckBox12);
    PUBLISHED(TCheckBox, CheckBox13);
    PUBLISHED(TCheckBox, CheckBox14);
    PUBLISHED(TCheckBox, CheckBox15);
    PUBLISHED(TCheckBox, CheckBox16);
    PUBLISHED(TCheckBox, CheckBox17);
    PUBLISHED(TCheckBox, CheckBox18);
    PUBLISHED(TCheckBox, CheckBox19);
    PUBLISHED(TCheckBox, CheckBox20);
    PUBLISHED(TCheckBox, CheckBox21);
    PUBLISHED(TCheckBox, CheckBox22);
    PUBLISHED(TCheckBox, CheckBox23);
    PUBLISHED(TCheckBox, CheckBox24);
    PUBLISHED(TSpinEdit, SpinEdit1);
    PUBLISHED(TSpinEdit, SpinEdit2);
    PUBLISHED(TSpinEdit, SpinEdit3);
    PUBLISHED(TSpinEdit, SpinEdit4);
    PUBLISHED(TSpinEdit, SpinEdit5);
    PUBLISHED(TSpinEdit, SpinEdit6);
    PUBLISHED(TSpinEdit, SpinEdit7);
    PUBLISHED(TSpinEdit, SpinEdit8);

    // Page "Local numbers": column headers, row labels, tone, number digit, TEL1/TEL2
    PUBLISHED(TLabel, Label14);
    PUBLISHED(TLabel, Label15);
    PUBLISHED(TLabel, Label16);
    PUBLISHED(TLabel, Label17);
    PUBLISHED(TLabel, Label18);
    PUBLISHED(TLabel, Label19);
    PUBLISHED(TLabel, Label20);
    PUBLISHED(TLabel, Label21);
    PUBLISHED(TLabel, Label22);
    PUBLISHED(TLabel, Label23);
    PUBLISHED(TSpinEdit, SpinEdit9);
    PUBLISHED(TSpinEdit, SpinEdit10);
    PUBLISHED(TSpinEdit, SpinEdit11);
    PUBLISHED(TSpinEdit, SpinEdit12);
    PUBLISHED(TSpinEdit, SpinEdit13);
    PUBLISHED(TSpinEdit, SpinEdit14);
    PUBLISHED(TSpinEdit, SpinEdit15);
    PUBLISHED(TSpinEdit, SpinEdit16);
    PUBLISHED(TSpinEdit, SpinEdit17);
    PUBLISHED(TSpinEdit, SpinEdit18);
    PUBLISHED(TSpinEdit, SpinEdit19);
    PUBLISHED(TSpinEdit, SpinEdit20);
    PUBLISHED(TCheckBox, CheckBox25);
    PUBLISHED(TCheckBox, CheckBox26);
    PUBLISHED(TCheckBox, CheckBox27);
    PUBLISHED(TCheckBox, CheckBox28);
    PUBLISHED(TCheckBox, CheckBox29);
    PUBLISHED(TCheckBox, CheckBox30);
    PUBLISHED(TCheckBox, CheckBox31);
    PUBLISHED(TCheckBox, CheckBox32);
    PUBLISHED(TCheckBox, CheckBox33);
    PUBLISHED(TCheckBox, CheckBox34);
    PUBLISHED(TCheckBox, CheckBox35);
    PUBLISHED(TCheckBox, CheckBox36);

    // Page "Profiles": odd numbers on "Profile 0", even numbers on "Profile 1"
    PUBLISHED(TTabbedNotebook, TabbedNotebook2);
    PUBLISHED(TCheckBox, CheckBox37);
    PUBLISHED(TCheckBox, CheckBox38);
    PUBLISHED(TCheckBox, CheckBox39);
    PUBLISHED(TCheckBox, CheckBox40);
    PUBLISHED(TCheckBox, CheckBox41);
    PUBLISHED(TCheckBox, CheckBox42);
    PUBLISHED(TCheckBox, CheckBox43);
    PUBLISHED(TCheckBox, CheckBox44);
    PUBLISHED(TCheckBox, CheckBox45);
    PUBLISHED(TCheckBox, CheckBox46);
    PUBLISHED(TCheckBox, CheckBox47);
    PUBLISHED(TCheckBox, CheckBox48);
    PUBLISHED(TCheckBox, CheckBox49);
    PUBLISHED(TCheckBox, CheckBox50);
    PUBLISHED(TLabel, Label26);
    PUBLISHED(TLabel, Label27);
    PUBLISHED(TLabel, Label28);
    PUBLISHED(TLabel, Label29);
    PUBLISHED(TLabel, Label30);
    PUBLISHED(TLabel, Label31);
    PUBLISHED(TLabel, Label32);
    PUBLISHED(TLabel, Label33);
    PUBLISHED(TComboBox, ComboBox1);
    PUBLISHED(TComboBox, ComboBox2);
    PUBLISHED(TComboBox, ComboBox3);
    PUBLISHED(TComboBox, ComboBox4);
    PUBLISHED(TComboBox, ComboBox5);
    PUBLISHED(TComboBox, ComboBox6);
    PUBLISHED(TComboBox, ComboBox7);
    PUBLISHED(TComboBox, ComboBox8);

    // Page "Information"
    PUBLISHED(TListBox, ListBox2);

    // Page "Update"
    PUBLISHED(TLabel, Label35);
    PUBLISHED(TLabel, Label36);
    PUBLISHED(TComboBox, ComboBox9);
    PUBLISHED(TButton, Button1);

    // Handlers bound by the form description
    Q_INVOKABLE void NotebookDlg1OnCreate(TObject* Sender);
    Q_INVOKABLE void NotebookDlg1OnShow(TObject* Sender);
    Q_INVOKABLE void CancelButtonOnClick(TObject* Sender);
    // The send sequence
    Q_INVOKABLE void Button1OnClick(TObject* Sender);
    // The read sequence
    Q_INVOKABLE void Timer1OnTimer(TObject* Sender);

    // Numbered controls, reached by the name prefix + IntToStr(Nr)
    void SetSpinEdit(std::int32_t Nr, std::int32_t Value);
    void SetEdit(std::int32_t Nr, const ShortString& Value);
    void SetCheckBox(std::int32_t Nr, bool Value);
    void SetComboBox(std::int32_t Nr, std::int32_t Value);
    bool GetCheckBox(std::int32_t Nr);
    std::int32_t GetComboBox(std::int32_t Nr);
    ShortString GetEdit(std::int32_t Nr);
    std::int32_t GetSpinEdit(std::int32_t Nr);
    // ProgressBar1 one further, with no limit at its maximum.
    void StepProgress();

    // Command exchange and communication log
    void SendCommand(const ShortString& Cmd);
    void ReadReply(TStrings& Reply);
    void LogReply();
    void LogRawReply();
    // Appends a text to the communication log, cut into entries at CR, LF and CR LF.
    void AppendToLog(std::string_view Text);
    // What the notebook last told the modem about its echo ("E1V1", "V1E1", a profile), so
    // that a reply can be told from the late end of an earlier one by the echo it begins with.
    void NoteEcho(bool On);
    // A read or a send begins: a modem told to echo is trusted to echo again, whatever the
    // sequence before found.
    void StartSequence();

    // Subscriber numbers and local numbers
    void ReadMsn(std::int32_t Nr);
    void ReadLocalNumber(std::int32_t Nr);
    void SendMsn(std::int32_t Nr);
    void SendLocalNumber(std::int32_t Nr);
    void SendMsnNumber(std::int32_t Nr);
    void SendMsnOptions(std::int32_t Nr);
    void ParseMsnNumber(std::int32_t Nr, TStrings& Reply);
    void ParseMsnOptions(std::int32_t Nr, TStrings& Reply);
    void ParseLocalNumber(std::int32_t Nr, TStrings& Reply);
    void ParseLocalNumberOptions(std::int32_t Nr, TStrings& Reply);

    // Stored profiles
    void SendProfile(std::int32_t Nr);
    ShortString BuildProfileCommand(std::int32_t Nr);
    void ReadStoredProfiles();
    void ParseStoredProfiles(TStrings& Reply);

    // Product information and country
    void ReadProductInfo(std::int32_t Nr);
    void ParseProductInfo(TStrings& Reply, std::int32_t Nr);
    void ReadCountryCode();
    void SendCountryCode();

    // Read and send sequences: "modem.log" when started with /L
    void SaveLog();

private:
    void LogLateInput();
    bool QuietBehindFinalLine();

    bool echoSwitchedOn_ = false;
    // A reply of this sequence came without the echo that was awaited.
    bool echoMissed_ = false;
    // The echo that the reply to the command just sent begins with, while the modem echoes.
    std::optional<ShortString> awaitedEcho_;
    // The LFs behind the last reply's final line, taken out of the reader while the line was
    // watched for more: they begin whatever is logged next, as if they had stayed there.
    std::size_t lfsBehindReply_ = 0;
    // The last reply's final LF came before the next command and waits to be its first byte.
    bool lfLeftOver_ = false;
};

// The main form.
extern TNotebookDlg1* NotebookDlg1;

void Unit2Init();
