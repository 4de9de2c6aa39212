#pragma once

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/scratch_folder.h"
#include "ui/dialog/testing/toolkit_script.h"

// Every dialog of the program, and a few of their states, as the dialog viewer
// shows them: the cases that the snapshots of both looks are taken of.

namespace navisift_testing {

struct DialogCase {
    const char* name;  // also the snapshot's file name
    int templateNumber;
    bool threeD = true;
    // Steps before the picture is taken (typing, opening a menu).
    std::function<void(ui::ToolkitScript&)> prepare = [](ui::ToolkitScript&) {};
    // Runs in a folder of its own that holds a full answers file, for the save dialog.
    bool withAnswersFile = false;
};

// A case by its name in test output.
inline void PrintTo(const DialogCase& entry, std::ostream* out) {
    *out << entry.name;
}

// Each template as it opens, and the states worth a look of their own.
std::vector<DialogCase> everyTemplate();
std::vector<DialogCase> dialogStates();

// A fresh working folder with the thirteen answers, for as long as it lives.
class AnswersFolder {
  public:
    AnswersFolder();

  private:
    navisift_testing::ScratchWorkingDirectory folder_;
};

// Names for ctest: "Template102", "State_129_typed".
std::string templateCaseName(const DialogCase& entry);
std::string stateCaseName(const DialogCase& entry);

}  // namespace navisift_testing
