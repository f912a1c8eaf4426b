#include "platform/classlib/forms/FormDescription.h"

#include <cctype>

namespace {

// The stored forms nest three deep. A bound keeps a malformed description from taking the
// reader, and the builder after it, down the stack without end.
constexpr int DeepestNesting = 32;

[[noreturn]] void Fail(const std::string& source, int line, const std::string& reason)
{
    throw EReadError(ShortString(source + " line " + std::to_string(line) + ": " + reason));
}

// Reads the description token by token; a token never spans lines except inside a list.
class Parser {
public:
    Parser(std::string_view text, const std::string& source) : text_(text), source_(source) {}

    TFormObject ReadRoot()
    {
        SkipBlanks();
        TFormObject root = ReadObject(1);
        SkipBlanks();
        if (!AtEnd()) {
            Fail(source_, line_, "text after the last \"end\"");
        }
        return root;
    }

private:
    bool AtEnd() const { return pos_ >= text_.size(); }
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }

    void SkipBlanks()
    {
        while (!AtEnd()) {
            const char c = Peek();
            if (c == '\n') {
                ++line_;
                ++pos_;
            } else if (c == ' ' || c == '\t' || c == '\r') {
                ++pos_;
            } else if (c == '/' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '/') {
                while (!AtEnd() && Peek() != '\n') {
                    ++pos_;
                }
            } else {
                return;
            }
        }
    }

    static bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.'; }

    std::string ReadName()
    {
        SkipBlanks();
        const std::size_t start = pos_;
        while (!AtEnd() && IsNameChar(Peek())) {
            ++pos_;
        }
        if (start == pos_) {
            Fail(source_, line_, "a name was expected");
        }
        return std::string(text_.substr(start, pos_ - start));
    }

    void Expect(char c)
    {
        SkipBlanks();
        if (Peek() != c) {
            Fail(source_, line_, std::string("\"") + c + "\" was expected");
        }
        ++pos_;
    }

    TFormObject ReadObject(int depth)
    {
        TFormObject object;
        object.Source = source_;
        object.Line = line_;
        if (ReadName() != "object") {
            Fail(source_, object.Line, "\"object\" was expected");
        }
        if (depth > DeepestNesting) {
            Fail(source_, object.Line, "objects nested deeper than " + std::to_string(DeepestNesting));
        }
        std::string first = ReadName();
        SkipBlanks();
        if (Peek() == ':') {
            ++pos_;
            object.Name = std::move(first);
            object.ClassName = ReadName();
        } else {
            object.ClassName = std::move(first);
        }
        for (;;) {
            SkipBlanks();
            if (AtEnd()) {
                Fail(source_, line_, "\"end\" of " + object.ClassName + " is missing");
            }
            const std::size_t mark = pos_;
            const int markLine = line_;
            const std::string word = ReadName();
            if (word == "end") {
                return object;
            }
            if (word == "object") {
                pos_ = mark;
                line_ = markLine;
                object.Children.push_back(ReadObject(depth + 1));
                continue;
            }
            object.Properties.push_back(ReadProperty(word, markLine));
        }
    }

    TFormProperty ReadProperty(const std::string& name, int line)
    {
        TFormProperty property;
        property.Name = name;
        property.Source = source_;
        property.Line = line;
        Expect('=');
        SkipBlanks();
        const char c = Peek();
        if (c == '\'') {
            property.ValueKind = TFormProperty::Kind::String;
            property.TextValue = ReadJoinedText();
        } else if (c == '[') {
            property.ValueKind = TFormProperty::Kind::Set;
            property.Items = ReadSet();
        } else if (c == '(') {
            property.ValueKind = TFormProperty::Kind::List;
            property.Items = ReadList();
        } else if (c == '-' || c == '$' || std::isdigit(static_cast<unsigned char>(c))) {
            property.ValueKind = TFormProperty::Kind::Integer;
            property.IntegerValue = ReadInteger();
        } else {
            property.ValueKind = TFormProperty::Kind::Identifier;
            property.TextValue = ReadName();
        }
        return property;
    }

    std::int64_t ReadInteger()
    {
        const bool negative = Peek() == '-';
        if (negative) {
            ++pos_;
        }
        const bool hex = Peek() == '$';
        if (hex) {
            ++pos_;
        }
        const int base = hex ? 16 : 10;
        std::int64_t value = 0;
        std::size_t digits = 0;
        while (!AtEnd() && std::isxdigit(static_cast<unsigned char>(Peek()))) {
            const char d = static_cast<char>(std::tolower(static_cast<unsigned char>(Peek())));
            const int digit = d <= '9' ? d - '0' : d - 'a' + 10;
            if (digit >= base || value > (std::int64_t{1} << 40)) {
                Fail(source_, line_, "not a number");
            }
            value = value * base + digit;
            ++pos_;
            ++digits;
        }
        if (digits == 0 || (!AtEnd() && IsNameChar(Peek()))) {
            Fail(source_, line_, "not a number");
        }
        return negative ? -value : value;
    }

    // 'text' with '' for a quote inside.
    std::string ReadQuoted()
    {
        Expect('\'');
        std::string text;
        for (;;) {
            if (AtEnd() || Peek() == '\n') {
                Fail(source_, line_, "a text is not closed");
            }
            const char c = text_[pos_++];
            if (c != '\'') {
                text += c;
            } else if (Peek() == '\'') {
                text += '\'';
                ++pos_;
            } else {
                return text;
            }
        }
    }

    // Texts joined with +, which may end a line.
    std::string ReadJoinedText()
    {
        std::string text = ReadQuoted();
        for (;;) {
            SkipBlanks();
            if (Peek() != '+') {
                return text;
            }
            ++pos_;
            SkipBlanks();
            text += ReadQuoted();
        }
    }

    std::vector<std::string> ReadSet()
    {
        Expect('[');
        std::vector<std::string> items;
        SkipBlanks();
        if (Peek() == ']') {
            ++pos_;
            return items;
        }
        for (;;) {
            items.push_back(ReadName());
            SkipBlanks();
            if (Peek() == ']') {
                ++pos_;
                return items;
            }
            Expect(',');
        }
    }

    std::vector<std::string> ReadList()
    {
        Expect('(');
        std::vector<std::string> items;
        for (;;) {
            SkipBlanks();
            if (Peek() == ')') {
                ++pos_;
                return items;
            }
            if (Peek() != '\'') {
                Fail(source_, line_, "a quoted item or \")\" was expected");
            }
            items.push_back(ReadQuoted());
        }
    }

    std::string_view text_;
    const std::string& source_;
    std::size_t pos_ = 0;
    int line_ = 1;
};

} // namespace

void TFormProperty::Fail(const std::string& reason) const
{
    ::Fail(Source, Line, Name + ": " + reason);
}

void TFormProperty::Expect(Kind kind, const char* what) const
{
    if (ValueKind != kind) {
        Fail(std::string(what) + " was expected");
    }
}

std::int32_t TFormProperty::AsInteger() const
{
    Expect(Kind::Integer, "a whole number");
    if (IntegerValue < INT32_MIN || IntegerValue > INT32_MAX) {
        Fail("the number is too large");
    }
    return static_cast<std::int32_t>(IntegerValue);
}

ShortString TFormProperty::AsString() const
{
    Expect(Kind::String, "a quoted text");
    if (TextValue.size() > ShortString::MaxLength) {
        Fail("the text is longer than 255 characters");
    }
    return ShortString(TextValue);
}

bool TFormProperty::AsBoolean() const
{
    Expect(Kind::Identifier, "True or False");
    if (TextValue == "True") {
        return true;
    }
    if (TextValue != "False") {
        Fail("True or False was expected");
    }
    return false;
}

const std::string& TFormProperty::AsIdentifier() const
{
    Expect(Kind::Identifier, "a name");
    return TextValue;
}

const std::vector<std::string>& TFormProperty::AsSet() const
{
    Expect(Kind::Set, "a set [...]");
    return Items;
}

const std::vector<std::string>& TFormProperty::AsList() const
{
    Expect(Kind::List, "a list (...)");
    return Items;
}

TFormObject ParseFormDescription(std::string_view text, const std::string& source)
{
    return Parser(text, source).ReadRoot();
}
