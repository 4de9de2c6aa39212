#pragma once

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Reading and writing whole files, byte for byte, as the tests compare them.

namespace navisift_testing {

// The whole file; empty when there is none or it cannot be read.
inline std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// The same, as the bytes the picture readers take.
inline std::vector<std::byte> readFileBytes(const std::filesystem::path& file) {
    const std::string content = readFile(file);
    const auto* first = reinterpret_cast<const std::byte*>(content.data());
    return {first, first + content.size()};
}

// Replaces the file's content with `content`; a file that cannot be written is an error of the
// test's own making, so it throws rather than let the test go on without it.
inline void writeFile(const std::filesystem::path& file, std::string_view content) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    if (!out.flush())
        throw std::runtime_error("cannot write " + file.string());
}

}  // namespace navisift_testing
