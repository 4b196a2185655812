#ifndef TRIS_TESTS_CASE_NAME_H
#define TRIS_TESTS_CASE_NAME_H

#include <gtest/gtest.h>

#include <string>

// Names each instance of a parameterised test after its case's name field.
struct CaseName {
    template <class Case>
    std::string operator()(const testing::TestParamInfo<Case>& param) const
    {
        return param.param.name;
    }
};

#endif
