/*
 * Joins short-string lines into one text and splits text back into lines. The TStrings routines
 * reach the lines only through the virtual Count, Get, Add and Clear, so they serve any list;
 * TStringList supplies these over a vector.
 */
#include "platform/classlib/StringList.h"

#include "platform/classlib/Conversions.h"
#include "platform/classlib/FileReplacement.h"

#include <cstring>

std::string TStrings::GetTextStr() const
{
    std::string text;
    for (std::int32_t i = 0; i < Count(); ++i) {
        text += Get(i).view();
        text += "\r\n";
    }
    return text;
}

namespace {

// Adds one piece between two breaks, cut into lines of at most ShortString::MaxLength.
void AddPiece(TStrings& lines, std::string_view piece)
{
    // The loop below adds nothing for an empty piece, so the blank line between two breaks would
    // be lost.
    if (piece.empty()) {
        lines.Add(ShortString());
        return;
    }
    while (!piece.empty()) {
        // A piece of 600 characters becomes lines of 255, 255 and 90.
        lines.Add(ShortString(piece.substr(0, ShortString::MaxLength)));
        piece.remove_prefix(std::min(piece.size(), ShortString::MaxLength));
    }
}

} // namespace

void TStrings::SetTextStr(std::string_view text)
{
    Clear();
    AppendTextStr(text);
}

void TStrings::AppendTextStr(std::string_view text)
{
    std::size_t start = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char c = text[pos];
        if (c != '\r' && c != '\n') {
            ++pos;
            continue;
        }
        AddPiece(*this, text.substr(start, pos - start));
        // Skipping both bytes of CR LF keeps its LF from adding an empty line in the next round.
        pos += (c == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') ? 2 : 1;
        start = pos;
    }
    // After a final break start equals the size, so nothing is added.
    if (start < text.size()) {
        AddPiece(*this, text.substr(start));
    }
}

void TStrings::SaveToFile(const std::string& fileName) const
{
    if (const int error = ReplaceFile(fileName, GetTextStr()); error != 0) {
        throw EFCreateError("Cannot create file " + ShortString(fileName) + ": " + std::strerror(error));
    }
}

void TStrings::CheckIndex(std::int32_t index) const
{
    if (index < 0 || index >= Count()) {
        throw EStringListError("List index out of bounds (" + IntToStr(index) + ")");
    }
}

std::int32_t TStringList::Count() const
{
    return static_cast<std::int32_t>(lines_.size());
}

ShortString TStringList::Get(std::int32_t index) const
{
    // Must come first: the cast below would turn a negative index into a huge one.
    CheckIndex(index);
    return lines_[static_cast<std::size_t>(index)];
}

std::int32_t TStringList::Add(const ShortString& line)
{
    lines_.push_back(line);
    return Count() - 1;
}

void TStringList::Clear()
{
    lines_.clear();
}
