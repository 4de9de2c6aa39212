// The layout of every dialog, cell by cell, against the snapshots kept in
// snapshots/. A change of layout, colour or caret shows as a failing cell and
// as a diff of the file. To take new snapshots on purpose, run the test with
// NAVISIFT_UPDATE_SNAPSHOTS=1 and read the diff before committing it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "tests/support/dialog_cases.h"
#include "tests/support/files.h"
#include "tests/ui/screens/terminal/cell_snapshot.h"
#include "tools/dialog_viewer/viewer_application.h"
#include "ui/dialog/testing/toolkit_script.h"

namespace {

namespace fs = std::filesystem;
using navisift_testing::AnswersFolder;
using navisift_testing::DialogCase;
using navisift_testing::readFile;

fs::path snapshotPath(std::string_view name) {
    return fs::path(NAVISIFT_SOURCE_DIR) / "tests/ui/screens/terminal/snapshots" /
           (std::string(name) + ".txt");
}

class LayoutSnapshotTest : public testing::TestWithParam<DialogCase> {};

TEST_P(LayoutSnapshotTest, DrawsAsTheSnapshotShows) {
    const DialogCase& entry = GetParam();
    std::optional<AnswersFolder> folder;
    if (entry.withAnswersFile)
        folder.emplace();
    ui::ToolkitScript screen({80, 24});
    dialog_viewer::ViewerApplication app(
        screen, {.templateNumber = entry.templateNumber, .threeD = entry.threeD});
    app.setTitle("navisift-dialog-viewer");
    std::string drawn;
    entry.prepare(screen);
    screen
        .then([&] {
            drawn =
                snapshot::format(screen.lastScreenful(),
                                 "template " + std::to_string(entry.templateNumber) +
                                     (entry.threeD ? ", three-dimensional look" : ", plain look"));
        })
        .key(ui::Key::escape)
        .key(ui::Key::escape)
        .key(ui::Key::escape);
    try {
        app.run();
    } catch (const ui::ScriptExhausted&) {
        // Esc ended every dialog before the script did: nothing is left waiting.
    }
    ASSERT_FALSE(drawn.empty()) << "no dialog waited for input";

    const fs::path path = snapshotPath(entry.name);
    if (std::getenv("NAVISIFT_UPDATE_SNAPSHOTS") != nullptr) {
        std::ofstream(path, std::ios::binary) << drawn;
        GTEST_SKIP() << "snapshot written: " << path;
    }
    ASSERT_TRUE(fs::exists(path)) << "no snapshot " << path << "; drawn:\n" << drawn;
    const std::vector<std::string> found = snapshot::differences(readFile(path), drawn);
    std::string report;
    for (std::size_t i = 0; i < found.size() && i < 20; ++i)
        report += found[i] + "\n";
    EXPECT_TRUE(found.empty()) << found.size() << " cells differ:\n"
                               << report << "drawn:\n"
                               << drawn;
}

INSTANTIATE_TEST_SUITE_P(Templates, LayoutSnapshotTest,
                         testing::ValuesIn(navisift_testing::everyTemplate()),
                         [](const testing::TestParamInfo<DialogCase>& info) {
                             return navisift_testing::templateCaseName(info.param);
                         });

INSTANTIATE_TEST_SUITE_P(States, LayoutSnapshotTest,
                         testing::ValuesIn(navisift_testing::dialogStates()),
                         [](const testing::TestParamInfo<DialogCase>& info) {
                             return navisift_testing::stateCaseName(info.param);
                         });

}  // namespace
