#pragma once

// Names for the rows of GoogleTest tables (TEST_P): each row starts with a label that names its
// test instance and stands for the row wherever GoogleTest prints it.
#include <ostream>
#include <string>
#include <type_traits>

namespace brimsel::test {

/// The base of a table's row. The label holds only letters, digits and "_", as GoogleTest
/// wants of a test's name. Rows are aggregates: `Row{"Label", ...}` fills the label first.
struct LabelledCase {
    const char* label;
};

/// Prints a row as its label instead of its raw bytes. GoogleTest finds it through the row's
/// base class, so no table needs a printer of its own.
template <typename Case, std::enable_if_t<std::is_base_of_v<LabelledCase, Case>, int> = 0>
std::ostream& operator<<(std::ostream& os, const Case& row)
{
    return os << row.label;
}

/// For INSTANTIATE_TEST_SUITE_P: names each instance after its row's label.
struct ByLabel {
    template <typename ParamInfo>
    std::string operator()(const ParamInfo& info) const
    {
        return info.param.label;
    }
};

} // namespace brimsel::test
