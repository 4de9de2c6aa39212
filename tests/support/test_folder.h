#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

// A folder of the running test's own under the build folder, made empty when
// the test starts and removed when it passes; a failing test leaves it behind
// to be looked at.

namespace navisift_testing {

class TestFolder {
  public:
    explicit TestFolder(const std::string& group)
        : path_(std::filesystem::path(NAVISIFT_BINARY_DIR) / group /
                testing::UnitTest::GetInstance()->current_test_info()->name()) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TestFolder() {
        if (!testing::Test::HasFailure()) {
            std::error_code ignored;
            std::filesystem::remove_all(path_, ignored);
        }
    }
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace navisift_testing
