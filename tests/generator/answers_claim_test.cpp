/*
 * Checks the lock that one wizard run holds on its answers file through an AnswersFileClaim, using
 * a child process from OtherProcess as the other run. While one process holds a claim, a claim,
 * create, append, read or delete from another process throws FileError with inUseByAnotherRun and
 * leaves the bytes as they were. The claim follows the file through a symbolic link and covers no
 * other file. It survives the file's deletion and re-creation, and ends when the claim object is
 * destroyed or its process ends.
 */
#include "generator/answers_claim.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "generator/answers_file.h"
#include "tests/support/files.h"
#include "tests/support/other_process.h"
#include "tests/support/scratch_folder.h"

namespace generator {
namespace {

namespace fs = std::filesystem;
using navisift_testing::OtherProcess;
using navisift_testing::readFile;
using navisift_testing::ScratchFolder;
using navisift_testing::writeFile;

const std::string someAnswers = "www.example.com\n/\n_self\n";

// Another process whose wizard run has claimed the answers file, until it is let go. The
// claim is never released by the other process itself: it ends with _exit.
OtherProcess runOwning(const fs::path& file) {
    return OtherProcess([&file] {
        try {
            // Static, so the claim is not destroyed when the lambda returns; a local would give
            // the file back at once, and the tests after it would see no claim.
            static std::optional<AnswersFileClaim> claim;
            claim.emplace(file);
            // True when the claim was made, false when the constructor refused it with FileError.
            return true;
        } catch (const FileError&) {
            return false;
        }
    });
}

bool claimSucceeds(const fs::path& file) {
    try {
        // The claim lives only to the end of the try block, so a successful check leaves nothing
        // held in this process.
        const AnswersFileClaim claim(file);
        return true;
    } catch (const FileError&) {
        return false;
    }
}

TEST(AnswersFileClaim, AnotherRunIsRefusedTheFileAndNothingIsTouched) {
    const std::vector<std::pair<std::string, std::function<void(const fs::path&)>>> operations{
        {"claim", [](const fs::path& file) { const AnswersFileClaim claim(file); }},
        {"create", [](const fs::path& file) { createAnswersFile("other site", file); }},
        {"append", [](const fs::path& file) { appendAnswer("more", file); }},
        {"read", [](const fs::path& file) { readAnswers(file); }},
        {"delete", [](const fs::path& file) { deleteAnswersFile(file); }},
    };
    const ScratchFolder folder;
    const auto file = folder / "questions.txt";
    writeFile(file, someAnswers);
    const OtherProcess owner = runOwning(file);
    ASSERT_TRUE(owner.succeeded());
    for (const auto& [name, operation] : operations) {
        SCOPED_TRACE(name);
        try {
            operation(file);
            ADD_FAILURE() << "no FileError";
        } catch (const FileError& error) {
            EXPECT_EQ(error.code(), make_error_code(FileErrc::inUseByAnotherRun));
            EXPECT_EQ(error.file(), file);
            EXPECT_NE(error.cause().find("in use by another run"), std::string::npos)
                << error.cause();
        }
        // Checked after each operation, so a create that would empty the file or a delete that
        // would remove it is caught even though the call threw.
        EXPECT_EQ(readFile(file), someAnswers);
    }
}

TEST(AnswersFileClaim, ReachesTheFileThroughALinkToIt) {
    const ScratchFolder folder;
    writeFile(folder / "questions.txt", someAnswers);
    fs::create_directory(folder / "elsewhere");
    fs::create_symlink(folder / "questions.txt", folder / "elsewhere" / "answers.txt");
    const OtherProcess owner = runOwning(folder / "questions.txt");
    ASSERT_TRUE(owner.succeeded());
    // The claim was taken through questions.txt, yet reading through the link is refused: the
    // claim belongs to the file, not to the path used to reach it.
    EXPECT_THROW(readAnswers(folder / "elsewhere" / "answers.txt"), FileError);
}

TEST(AnswersFileClaim, TheOwningRunUsesTheFileAsBefore) {
    const ScratchFolder folder;
    const auto file = folder / "questions.txt";
    const AnswersFileClaim claim(file);
    createAnswersFile("www.example.com", file);
    appendAnswer("/", file);
    EXPECT_EQ(readAnswers(file).baseDirectory, "/");
    deleteAnswersFile(file);
    EXPECT_FALSE(fs::exists(file));
    // Save deletes the file and a later Question 1 makes it again: the claim holds throughout.
    createAnswersFile("www.example.org", file);
    const OtherProcess other = runOwning(file);
    // The other process tries only after the delete and the new create, so its failure shows the
    // claim still covers the re-created file.
    EXPECT_FALSE(other.succeeded());
}

TEST(AnswersFileClaim, OnlyTheFolderItsRunIsInAndOnlyItsAnswersFile) {
    const ScratchFolder folder;
    fs::create_directory(folder / "other");
    writeFile(folder / "other" / "questions.txt", someAnswers);
    writeFile(folder / "kept.txt", someAnswers);
    const OtherProcess owner = runOwning(folder / "questions.txt");
    ASSERT_TRUE(owner.succeeded());
    EXPECT_EQ(readAnswers(folder / "other" / "questions.txt").siteAddress, "www.example.com");
    EXPECT_EQ(readAnswers(folder / "kept.txt").siteAddress, "www.example.com");
    // A claim on the other folder's file succeeds, so the other process's claim does not reach
    // beyond its own file.
    EXPECT_TRUE(claimSucceeds(folder / "other" / "questions.txt"));
}

TEST(AnswersFileClaim, EndsWithTheRunOrWithItsProcess) {
    const ScratchFolder folder;
    const auto file = folder / "questions.txt";
    {
        const AnswersFileClaim claim(file);
        EXPECT_FALSE(runOwning(file).succeeded());
    }
    // The claim above was destroyed at the closing brace, so a new process must now be able to
    // claim the file.
    EXPECT_TRUE(runOwning(file).succeeded()) << "the claim outlived its run";

    OtherProcess owner = runOwning(file);
    ASSERT_TRUE(owner.succeeded());
    EXPECT_FALSE(claimSucceeds(file));
    owner.end();  // the process ends without giving the claim back itself
    EXPECT_TRUE(claimSucceeds(file));
}

}  // namespace
}  // namespace generator
