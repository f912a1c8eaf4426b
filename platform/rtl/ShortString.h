#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

// A length-counted byte string of at most 255 characters. Commands, replies, captions
// and log lines are all of this kind: whatever a copy or a join would put past the 255th
// character is cut off. Every byte value, NUL included, is an ordinary character.
class ShortString {
public:
    static constexpr std::size_t MaxLength = 255;

    ShortString() = default;
    ShortString(const char* text) : ShortString(std::string_view(text)) {}
    ShortString(std::string_view text) : text_(text.substr(0, MaxLength)) {}
    ShortString(const std::string& text) : ShortString(std::string_view(text)) {}

    std::size_t Length() const { return text_.size(); }
    bool IsEmpty() const { return text_.empty(); }

    // 0-based, as elsewhere in C++; callers keep within Length().
    char operator[](std::size_t index) const { return text_[index]; }

    const std::string& str() const { return text_; }
    std::string_view view() const { return text_; }

    ShortString& operator+=(std::string_view tail);
    ShortString& operator+=(char c);

    friend ShortString operator+(ShortString head, const char* tail) { return head += std::string_view(tail); }
    friend ShortString operator+(ShortString head, const ShortString& tail) { return head += tail.view(); }
    friend ShortString operator+(ShortString head, char c) { return head += c; }
    friend ShortString operator+(const char* head, const ShortString& tail) { return ShortString(head) += tail.view(); }

    friend bool operator==(const ShortString& a, const ShortString& b) { return a.text_ == b.text_; }
    friend bool operator==(const ShortString& a, const char* b) { return a.text_ == b; }

    friend std::ostream& operator<<(std::ostream& out, const ShortString& text) { return out << text.text_; }

private:
    std::string text_;
};

// Pascal's string routines, with its 1-based positions.
ShortString ShortStrCopy(const ShortString& text, int index, int count);
void ShortStrDelete(ShortString& text, int index, int count);
// Position of the first occurrence of part in text, counted from 1; 0 when absent.
int ShortStrPos(const ShortString& part, const ShortString& text);
