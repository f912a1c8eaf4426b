#pragma once

#include "platform/classlib/Exception.h"
#include "platform/classlib/Object.h"
#include "platform/rtl/ShortString.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A line index outside the list.
class EStringListError : public Exception {
public:
    using Exception::Exception;
};

// A file that cannot be created or written.
class EFCreateError : public Exception {
public:
    using Exception::Exception;
};

// An ordered list of short-string lines. The list boxes, memos and combo boxes of the
// class library show their lines through this interface; TStringList keeps them itself.
class TStrings : public TObject {
public:
    virtual std::int32_t Count() const = 0;
    // Raises EStringListError for an index outside 0 to Count() - 1.
    virtual ShortString Get(std::int32_t index) const = 0;
    // Appends the line at the end, also when an equal line is already there; gives its index.
    virtual std::int32_t Add(const ShortString& line) = 0;
    virtual void Clear() = 0;

    // Every line followed by CR LF. Not a short string: the whole list easily passes
    // ShortString::MaxLength.
    std::string GetTextStr() const;

    // Replaces every line by the lines of text. A line ends at CR, at LF or at CR LF (one
    // break); LF CR and CR CR are two breaks. A last piece without a break is a line, a
    // break at the very end adds no empty line, an empty text gives no lines. A piece
    // longer than ShortString::MaxLength becomes lines of that length each.
    void SetTextStr(std::string_view text);
    // Adds the lines of text behind those already there, cut as SetTextStr cuts them. It does
    // to the list what SetTextStr(GetTextStr() + text) does, at the cost of text alone.
    void AppendTextStr(std::string_view text);

    // Writes every line followed by CR LF, creating or replacing the file as a whole
    // (ReplaceFile). Raises EFCreateError "Cannot create file <name>: <the system's
    // reason>" when it cannot, the earlier file then kept as it was wherever its folder
    // takes a new file.
    void SaveToFile(const std::string& fileName) const;

protected:
    void CheckIndex(std::int32_t index) const;
};

class TStringList : public TStrings {
public:
    std::int32_t Count() const override;
    ShortString Get(std::int32_t index) const override;
    std::int32_t Add(const ShortString& line) override;
    void Clear() override;

private:
    std::vector<ShortString> lines_;
};
