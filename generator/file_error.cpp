/*
 * Gives the two answers-file errors that have no system code a category of their own with readable
 * messages, and builds `FileError` from an operation, a path and a code.
 */
#include "generator/file_error.h"

#include <cerrno>

namespace generator {
namespace {

class FileErrorCategory : public std::error_category {
  public:
    const char* name() const noexcept override { return "navisift file"; }

    std::string message(int error) const override {
        switch (static_cast<FileErrc>(error)) {
            case FileErrc::sharingViolation:
                return "Sharing violation: another process is using the file";
            case FileErrc::inUseByAnotherRun:
                return "It is in use by another run of the navisift wizard";
        }
        // Any value outside the enum gets this message.
        return "Unknown file error";
    }
};

}  // namespace

const std::error_category& fileErrorCategory() {
    // One instance for the whole program, since error categories are compared by address.
    static const FileErrorCategory category;
    return category;
}

std::error_code make_error_code(FileErrc error) {
    return {static_cast<int>(error), fileErrorCategory()};
}

std::error_code lastError() {
    // Must be called straight after the failing call, before anything else can change errno.
    return {errno, std::generic_category()};
}

FileError::FileError(std::string_view operation, const std::filesystem::path& file,
                     std::error_code error)
    : std::filesystem::filesystem_error(std::string(operation), file, error) {}

}  // namespace generator
