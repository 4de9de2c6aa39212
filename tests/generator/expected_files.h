#pragma once

#include <filesystem>
#include <string_view>

namespace generator::testing {

// A page or an answers file as it should come out, kept in tests/generator/expected.
inline std::filesystem::path expectedFile(std::string_view name) {
    return std::filesystem::path(NAVISIFT_SOURCE_DIR) / "tests/generator/expected" / name;
}

}  // namespace generator::testing
