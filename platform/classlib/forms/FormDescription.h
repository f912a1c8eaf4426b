#pragma once

#include "platform/classlib/Exception.h"
#include "platform/rtl/ShortString.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A form description that cannot be read or built; the message names the source, the line
// and what is wrong.
class EReadError : public Exception {
public:
    using Exception::Exception;
};

// One "Name = value" line of a form description. A value is a whole number (42, -3, $8033),
// a quoted text ('it''s', joined with + across lines), an identifier (True, clRed,
// Button1OnClick), a set ([fsBold, fsItalic]) or a list of texts (('DTE' 'Full')).
class TFormProperty {
public:
    enum class Kind { Integer, String, Identifier, Set, List };

    std::string Name;
    Kind ValueKind = Kind::Integer;
    std::string Source;
    int Line = 0;

    std::int32_t AsInteger() const;
    ShortString AsString() const;
    // True or False.
    bool AsBoolean() const;
    const std::string& AsIdentifier() const;
    const std::vector<std::string>& AsSet() const;
    const std::vector<std::string>& AsList() const;

    // Raises EReadError with the place of this property and the reason.
    [[noreturn]] void Fail(const std::string& reason) const;

    std::int64_t IntegerValue = 0;
    std::string TextValue;
    std::vector<std::string> Items;

private:
    void Expect(Kind kind, const char* what) const;
};

// "object Name: TClass" ... "end", or "object TClass" for an unnamed component.
struct TFormObject {
    std::string Name;
    std::string ClassName;
    std::string Source;
    int Line = 0;
    std::vector<TFormProperty> Properties;
    std::vector<TFormObject> Children;
};

// Reads a whole description; source names it in error messages. Raises EReadError.
TFormObject ParseFormDescription(std::string_view text, const std::string& source);
