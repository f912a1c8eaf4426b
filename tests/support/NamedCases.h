#pragma once

#include <gtest/gtest.h>
#include <ostream>
#include <string>

// Every table of cases names each case by its name, so that the list of tests and a failure
// both say which case it is: ByCaseName names the test, PrintTo shows the parameter.

// A case of a table. GoogleTest looks for a printer in the namespaces of the case's type and
// of its bases, so deriving from this finds the one below wherever the case is declared, an
// unnamed namespace included.
struct NamedCase {
    const char* name;
};

struct ByCaseName {
    template <typename Case>
    std::string operator()(const testing::TestParamInfo<Case>& param) const
    {
        return std::string(param.param.name);
    }
};

template <class Case>
requires requires(const Case& c, std::ostream& out)
{
    out << c.name;
}
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}
