#pragma once

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

// The one kind of scratch folder the tests use: fresh and empty when made, removed with
// everything in it when it goes (unless it is to be kept), so that no test sees another's files.

namespace navisift_testing {

class ScratchFolder {
  public:
    // `under` is the folder it is made in: the system's temporary folder unless a test needs
    // another (a fuzz target takes memory, /dev/shm, for speed).
    explicit ScratchFolder(
        const std::filesystem::path& under = std::filesystem::temp_directory_path()) {
        std::string pattern = (under / "navisift-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot make a scratch folder in " + under.string());
        path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        if (!kept_)
            std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

    // Leaves the folder behind: the files of a failed run are worth a look.
    void keep() { kept_ = true; }

  private:
    std::filesystem::path path_;
    bool kept_ = false;
};

// A scratch folder that is the working directory while it lives, for code that writes its files
// where it runs, as the program does; the previous working directory comes back at the end.
class ScratchWorkingDirectory {
  public:
    ScratchWorkingDirectory() : previous_(std::filesystem::current_path()) {
        std::filesystem::current_path(folder_.path());
    }
    ~ScratchWorkingDirectory() {
        std::error_code ignored;
        std::filesystem::current_path(previous_, ignored);
    }
    ScratchWorkingDirectory(const ScratchWorkingDirectory&) = delete;
    ScratchWorkingDirectory& operator=(const ScratchWorkingDirectory&) = delete;

    const std::filesystem::path& path() const { return folder_.path(); }
    std::filesystem::path operator/(std::string_view name) const { return folder_ / name; }

  private:
    ScratchFolder folder_;
    std::filesystem::path previous_;
};

}  // namespace navisift_testing
