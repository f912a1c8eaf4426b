#pragma once

#include "platform/classlib/forms/ModalResult.h"
#include "platform/rtl/ShortString.h"

#include <cstdint>
#include <exception>
#include <string_view>

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCritical };

enum TMsgDlgBtn : unsigned { mbYes = 1u << 0, mbNo = 1u << 1, mbOk = 1u << 2, mbCancel = 1u << 3 };
using TMsgDlgButtons = unsigned;

// A modal message box of the given kind with the given buttons ("~Yes", "~No", "~Ok",
// "~Cancel"); gives the modal result of the button pressed, mrCancel when it is closed
// otherwise. Titled after its kind: "Warning", "Error", "Information", "Confirmation",
// "Critical Error". A CR, LF or CR LF in text breaks the line.
TModalResult MessageDialog(const ShortString& text, TMsgDlgType type, TMsgDlgButtons buttons, std::int32_t helpContext);

// A modal information box with one "~Ok" button; gives mrOk.
TModalResult ShowMessageBox(const ShortString& text, const ShortString& title);

// The program-wide report of an exception that nothing else handled: the box "Exception
// occured". The caller ends the program afterwards.
void ReportUnhandledException(std::exception_ptr exception);

// The box behind all of these: title and text as given, the icon of its kind. Waits as
// WaitModal does; a quit request of the system answers it as Escape does. The box carries the
// text as the program gave it, its CRs not yet turned into line breaks, as the property
// named by MessageSourceText, so that whoever looks at the box from outside sees that too.
constexpr const char* MessageSourceText = "messageSourceText";

TModalResult ShowBox(const ShortString& title, std::string_view text, TMsgDlgType type, TMsgDlgButtons buttons,
                     bool leaveWhenTerminating = true);
