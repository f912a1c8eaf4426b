#pragma once

#include "dialogs/Unit2ValueLines.h"
#include "platform/classlib/StringList.h"
#include "tests/support/Lines.h"
#include "tests/support/NamedCases.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

// A reply list as ReadReply leaves it: the lines in the order of arrival, the echo first.
class ReplyOf : public TStringList {
public:
    explicit ReplyOf(const Lines& lines)
    {
        for (const std::string& line : lines) {
            Add(line);
        }
    }
};

// A value-line reply and what its parser finds in it, written out.
template <class Value>
struct ValueCase : NamedCase {
    Lines reply;
    std::vector<Value> values;
    // The index of the line whose value does not convert, the last one gone through.
    std::optional<std::int32_t> failingLine;
};

// No value failed: the parser went through the whole reply.
constexpr std::optional<std::int32_t> AllRead = std::nullopt;

template <class Value>
void ExpectFound(const ValueLines<Value>& found, const ValueCase<Value>& c)
{
    EXPECT_EQ(found.Values, c.values);
    const auto lines = static_cast<std::int32_t>(c.reply.size());
    EXPECT_EQ(found.LinesRead, c.failingLine ? *c.failingLine + 1 : lines);
    EXPECT_EQ(found.Failure.has_value(), c.failingLine.has_value());
}
