#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

// Every table of cases names each case by its `name` field, so that the list of tests and a
// failure both say which case it is: ByCaseName names the test, PrintTo shows the parameter.

struct ByCaseName {
    template <typename Case>
    std::string operator()(const testing::TestParamInfo<Case>& param) const
    {
        return std::string(param.param.name);
    }
};

// GoogleTest finds a printer by the namespace of the case's type: cases declared in an
// unnamed namespace bring this one into it with `using ::PrintTo;`.
template <class Case>
    requires requires(const Case& c, std::ostream& out) { out << c.name; }
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}
