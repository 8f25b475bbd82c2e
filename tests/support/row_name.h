#pragma once

#include <gtest/gtest.h>

#include <string>

// Names each row of a parameterised table after its `name` field, so a failure says which case
// broke rather than printing the row's bytes.
struct RowName {
    template <class Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& row) const {
        return row.param.name;
    }
};
