#pragma once

#include "platform/rtl/ShortString.h"

#include <QString>
#include <string_view>

// Short strings are bytes; the widgets show them one character per byte (Latin-1), so every
// byte comes back as it went in.
QString ToQString(std::string_view text);
inline QString ToQString(const ShortString& text)
{
    return ToQString(text.view());
}
ShortString ToShortString(const QString& text);

// A caption with "~" before the mnemonic letter, in Qt's "&" form ("&" itself doubled).
QString MnemonicCaption(const ShortString& caption);
// A caption shown without a mnemonic: the "~" left out.
QString PlainCaption(const ShortString& caption);

// A message text with every CR, LF or CR LF as one line break.
QString MessageText(std::string_view text);
