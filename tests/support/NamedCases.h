#pragma once

#include <gtest/gtest.h>

#include <string>

// Names each case of a parameterised test by its `name` field, so a failure says which.
struct ByCaseName {
    template <typename Case>
    std::string operator()(const testing::TestParamInfo<Case>& param) const
    {
        return param.param.name;
    }
};
