#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

// Rows of a parameterised table carry a `name`. RowName makes it the test's name, and PrintTo
// prints it where GoogleTest shows the parameter ("where GetParam() = SecondOfAYear"), so a
// failure says which case broke rather than printing the row's bytes. A test file takes PrintTo
// into the namespace of its rows with `using row_name::PrintTo;`, where GoogleTest looks for it.
namespace row_name {

template <class Row>
concept NamedRow = requires(const Row& row) {
    std::string(row.name);
};

template <NamedRow Row>
void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

}  // namespace row_name

struct RowName {
    template <row_name::NamedRow Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& row) const {
        return row.param.name;
    }
};
