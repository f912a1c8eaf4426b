#include "platform/rtl/ShortString.h"

#include <algorithm>

ShortString& ShortString::operator+=(std::string_view tail)
{
    const std::size_t room = MaxLength - text_.size();
    text_.append(tail.substr(0, room));
    return *this;
}

ShortString& ShortString::operator+=(char c)
{
    if (text_.size() < MaxLength) {
        text_.push_back(c);
    }
    return *this;
}

ShortString ShortStrCopy(const ShortString& text, int index, int count)
{
    const int length = static_cast<int>(text.Length());
    if (index < 1) {
        index = 1;
    }
    if (count <= 0 || index > length) {
        return {};
    }
    count = std::min(count, length - index + 1);
    return ShortString(text.view().substr(index - 1, count));
}

void ShortStrDelete(ShortString& text, int index, int count)
{
    const int length = static_cast<int>(text.Length());
    if (index < 1 || index > length || count <= 0) {
        return;
    }
    count = std::min(count, length - index + 1);
    std::string rest = text.str();
    rest.erase(index - 1, count);
    text = ShortString(rest);
}

int ShortStrPos(const ShortString& part, const ShortString& text)
{
    if (part.IsEmpty()) {
        return 0;
    }
    const auto found = text.view().find(part.view());
    return found == std::string_view::npos ? 0 : static_cast<int>(found) + 1;
}
