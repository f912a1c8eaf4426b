#include "platform/classlib/forms/MessageBoxes.h"

#include "platform/classlib/forms/Application.h"
#include "platform/classlib/forms/ExceptionText.h"
#include "platform/classlib/forms/Text.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <cstdio>
#include <map>

namespace {

QMessageBox::Icon IconOf(TMsgDlgType type)
{
    switch (type) {
    case mtWarning:
        return QMessageBox::Warning;
    case mtError:
    case mtCritical:
        return QMessageBox::Critical;
    case mtConfirmation:
        return QMessageBox::Question;
    case mtInformation:
        break;
    }
    return QMessageBox::Information;
}

ShortString TitleOf(TMsgDlgType type)
{
    switch (type) {
    case mtWarning:
        return "Warning";
    case mtError:
        return "Error";
    case mtConfirmation:
        return "Confirmation";
    case mtCritical:
        return "Critical Error";
    case mtInformation:
        break;
    }
    return "Information";
}

struct ButtonKind {
    TMsgDlgBtn Flag;
    const char* Caption;
    QMessageBox::ButtonRole Role;
    TModalResult Result;
};

constexpr ButtonKind ButtonKinds[] = {
    {mbYes, "~Yes", QMessageBox::YesRole, mrYes},
    {mbNo, "~No", QMessageBox::NoRole, mrNo},
    {mbOk, "~Ok", QMessageBox::AcceptRole, mrOk},
    {mbCancel, "~Cancel", QMessageBox::RejectRole, mrCancel},
};

// Escape presses the box's cancel or No button, or its only one.
bool AnswerAsEscapeDoes(QMessageBox& box)
{
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&box, &escape);
    return true;
}

} // namespace

TModalResult ShowBox(const ShortString& title, std::string_view text, TMsgDlgType type, TMsgDlgButtons buttons,
                     bool leaveWhenTerminating)
{
    QMessageBox box(IconOf(type), ToQString(title), MessageText(text));
    box.setTextFormat(Qt::PlainText);
    box.setProperty(MessageSourceText, QByteArray(text.data(), static_cast<qsizetype>(text.size())));
    std::map<QAbstractButton*, TModalResult> results;
    for (const ButtonKind& kind : ButtonKinds) {
        if ((buttons & kind.Flag) != 0) {
            results[box.addButton(MnemonicCaption(kind.Caption), kind.Role)] = kind.Result;
        }
    }
    TModalResult result = mrNone;
    QObject::connect(&box, &QMessageBox::buttonClicked, &box,
                     [&](QAbstractButton* button) { result = results[button]; });
    QObject::connect(&box, &QDialog::finished, &box, [&](int) {
        if (result == mrNone) {
            result = mrCancel;
        }
    });
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    WaitModal([&] { return result != mrNone; }, [&] { return AnswerAsEscapeDoes(box); }, leaveWhenTerminating);
    return result;
}

TModalResult MessageDialog(const ShortString& text, TMsgDlgType type, TMsgDlgButtons buttons, std::int32_t)
{
    return ShowBox(TitleOf(type), text.view(), type, buttons);
}

TModalResult ShowMessageBox(const ShortString& text, const ShortString& title)
{
    return ShowBox(title, text.view(), mtInformation, mbOk);
}

void ReportUnhandledException(std::exception_ptr exception)
{
    const ExceptionText described = DescribeException(exception);
    std::string text = "Exception occured: " + described.Message;
    if (described.Address != nullptr) {
        text += " at " + AddressText(described.Address);
    }
    text += "\r\nProgram is terminated.";
    const ShortString shown(text);
    // Also on standard error, where a run without a window system can still be read.
    std::fprintf(stderr, "%s\n", shown.str().c_str());
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr) {
        ShowBox("Exception occured", shown.view(), mtCritical, mbOk, false);
    }
}
