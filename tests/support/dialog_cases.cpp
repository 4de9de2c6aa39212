/*
 * Lists the dialog cases that snapshots and tests are built from. Each template comes as it opens,
 * and a set of states is reached by scripted steps. `AnswersFolder` gives the save dialog a
 * working folder with a full answers file. Two naming functions turn each case into a test name.
 */
#include "tests/support/dialog_cases.h"

#include <chrono>
#include <string>

#include "tests/support/files.h"

namespace navisift_testing {

std::vector<DialogCase> everyTemplate() {
    // Each name is also parsed into the template number with std::stoi, so name and number cannot
    // disagree. The cases keep the defaults: 3D look, no steps, no answers file.
    std::vector<DialogCase> cases;
    for (const char* name : {"102", "204", "129", "130", "140", "131", "132", "133", "217", "134",
                             "135", "138", "137", "136", "141", "142", "152", "100"})
        cases.push_back(DialogCase{name, std::stoi(name)});
    return cases;
}

std::vector<DialogCase> dialogStates() {
    // Cases with `threeD` false are the plain look; the others prepare their state by keys,
    // typing, a click or a wait on the scripted screen.
    return {
        DialogCase{"129-plain-look", 129, false},
        DialogCase{"142-plain-look", 142, false},
        DialogCase{"129-typed", 129, true,
                   [](ui::ToolkitScript& screen) { screen.type("www.example.org"); }},
        DialogCase{"130-ticked-and-focused", 130, true,
                   [](ui::ToolkitScript& screen) { screen.key(ui::Key::tab).key(ui::Key::space); }},
        DialogCase{"131-text-too-long", 131, true,
                   [](ui::ToolkitScript& screen) { screen.type(std::string(31, 'x')); }},
        DialogCase{"142-file-saved", 142, true,
                   [](ui::ToolkitScript& screen) { screen.key(ui::Key::enter); }, true},
        DialogCase{
            "100-second-frame", 100, true,
            [](ui::ToolkitScript& screen) { screen.advance(std::chrono::milliseconds(500)); }},
        DialogCase{"102-minimised", 102, true,
                   [](ui::ToolkitScript& screen) { screen.clickMinimizeBox(); }},
        DialogCase{"102-system-menu", 102, true,
                   [](ui::ToolkitScript& screen) { screen.key(ui::Key::space, {.alt = true}); }},
        // Without a small icon the caption has no box for the menu to drop from.
        DialogCase{"129-system-menu", 129, true,
                   [](ui::ToolkitScript& screen) { screen.key(ui::Key::space, {.alt = true}); }},
        DialogCase{"152-right-list-at-its-end", 152, true,
                   [](ui::ToolkitScript& screen) {
                       // The name places this case on the right list; the two Tabs come before
                       // End.
                       screen.key(ui::Key::tab).key(ui::Key::tab).key(ui::Key::end);
                   }},
    };
}

AnswersFolder::AnswersFolder() {
    // The file holds site address, base directory and target frame, then `page3.html` to
    // `page12.html`: ten more lines, thirteen in all.
    std::string answers = "www.example.com\n/\n_self\n";
    for (int page = 3; page <= 12; ++page)
        answers += "page" + std::to_string(page) + ".html\n";
    // `folder_` is built first and is already the working directory, so this writes into the fresh
    // folder.
    navisift_testing::writeFile(folder_ / "questions.txt", answers);
}

std::string templateCaseName(const DialogCase& entry) {
    return std::string("Template") + entry.name;
}

std::string stateCaseName(const DialogCase& entry) {
    // Hyphens become underscores, so "129-typed" gives "State_129_typed", since parameterised test
    // names hold only letters, digits and underscores.
    std::string name = entry.name;
    for (char& c : name)
        if (c == '-')
            c = '_';
    return "State_" + name;
}

}  // namespace navisift_testing
