#include "app/desktop_screen.h"

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "app/command_line.h"
#include "generator/answers.h"
#include "res/pictures/built_in_pictures.h"
#include "ui/paint/appearance.h"
#include "ui/paint/picture_source.h"
#include "ui/screens/window_module.h"

namespace app {
namespace {

// What the user is told of the work so far when the windows must end under the program.
std::string whereTheAnswersAre() {
    std::error_code error;
    const std::filesystem::path answers =
        std::filesystem::absolute(generator::answersFileName, error);
    if (!error && std::filesystem::exists(answers, error))
        return "the answers so far are in " + answers.string();
    return "no answers had been given yet";
}

}  // namespace

std::unique_ptr<ui::Screen> openDesktopScreen(std::optional<int> scale) {
    // The module draws the icons of captions and of the taskbar from the program's pictures,
    // so they are in place before it opens.
    res::installBuiltInPictures();
    ui::WindowScreenRequest request;
    request.scale = scale;
    request.pictures = &ui::pictureSource();
    request.appearance = &ui::appearance();
    const std::vector<std::string> commandLine = ownCommandLine();
    request.programName = applicationTitle(commandLine.empty() ? "navisift" : commandLine[0]);
    request.whereWorkIs = whereTheAnswersAre;
    return ui::openWindowScreen(request);
}

}  // namespace app
