#include "tests/support/dialog_cases.h"

#include <stdlib.h>

#include <chrono>
#include <fstream>
#include <stdexcept>

namespace navisift_testing {

namespace fs = std::filesystem;

std::vector<DialogCase> everyTemplate() {
    std::vector<DialogCase> cases;
    for (const char* name : {"102", "204", "129", "130", "140", "131", "132", "133", "217", "134",
                             "135", "138", "137", "136", "141", "142", "152", "100"})
        cases.push_back(DialogCase{name, std::stoi(name)});
    return cases;
}

std::vector<DialogCase> dialogStates() {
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
                       screen.key(ui::Key::tab).key(ui::Key::tab).key(ui::Key::end);
                   }},
    };
}

AnswersFolder::AnswersFolder() : previous_(fs::current_path()) {
    std::string pattern = (fs::temp_directory_path() / "navisift-snapshot-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("no temporary folder");
    folder_ = pattern;
    std::ofstream answers(folder_ / "questions.txt", std::ios::binary);
    answers << "www.example.com\n/\n_self\n";
    for (int page = 3; page <= 12; ++page)
        answers << "page" << page << ".html\n";
    answers.close();
    fs::current_path(folder_);
}

AnswersFolder::~AnswersFolder() {
    fs::current_path(previous_);
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

std::string templateCaseName(const DialogCase& entry) {
    return std::string("Template") + entry.name;
}

std::string stateCaseName(const DialogCase& entry) {
    std::string name = entry.name;
    for (char& c : name)
        if (c == '-')
            c = '_';
    return "State_" + name;
}

}  // namespace navisift_testing
