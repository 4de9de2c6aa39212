#include "app/desktop_screen.h"

#include <filesystem>
#include <system_error>

#include "app/command_line.h"
#include "generator/answers.h"

#include "ui/looks/pixels/pixel_look.h"
#include "ui/looks/pixels/pixel_painter.h"
#include "ui/paint/picture_source.h"
#include "ui/screens/window/window_screen.h"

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

// The window screen with the look it measures by: the look must outlive every use of it.
class DesktopScreen {
  public:
    static std::unique_ptr<ui::Screen> open(std::optional<int> scale) {
        static const ui::PixelLook look;  // loads the dialog font once, or throws
        ui::window::WindowScreen::Options options;
        options.scale = scale;
        const std::vector<std::string> commandLine = ownCommandLine();
        options.programName = applicationTitle(commandLine.empty() ? "navisift" : commandLine[0]);
        options.whereWorkIs = whereTheAnswersAre;
        options.iconPictures = [](ui::Icon icon) -> std::optional<ui::image::Image> {
            if (const ui::image::Image* picture = ui::pictureSource().iconImage(icon.resource, 32))
                return *picture;
            return std::nullopt;
        };
        return std::make_unique<ui::window::WindowScreen>(
            look,
            [](ui::PixelCanvas& canvas) -> std::unique_ptr<ui::Painter> {
                return std::make_unique<ui::PixelPainter>(canvas, look);
            },
            std::move(options));
    }
};

}  // namespace

std::unique_ptr<ui::Screen> openDesktopScreen(std::optional<int> scale) {
    return DesktopScreen::open(scale);
}

}  // namespace app
