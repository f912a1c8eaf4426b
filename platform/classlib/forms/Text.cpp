/*
 * Converts between byte strings and Qt text, and rewrites captions and messages for display.
 */
#include "platform/classlib/forms/Text.h"

QString ToQString(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

ShortString ToShortString(const QString& text)
{
    // Only characters up to U+00FF have a Latin-1 byte; others do not survive.
    const QByteArray bytes = text.toLatin1();
    return ShortString(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

// "~Save & Exit" becomes "&Save && Exit".
QString MnemonicCaption(const ShortString& caption)
{
    QString shown;
    for (const QChar c : ToQString(caption)) {
        if (c == u'~') {
            shown += u'&';
        } else if (c == u'&') {
            shown += u"&&";
        } else {
            shown += c;
        }
    }
    return shown;
}

QString PlainCaption(const ShortString& caption)
{
    return ToQString(caption).remove(u'~');
}

QString MessageText(std::string_view text)
{
    QString shown = ToQString(text);
    // Pairs go first; otherwise the next step would turn one CR LF into two breaks.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(u'\r', u'\n');
    return shown;
}
