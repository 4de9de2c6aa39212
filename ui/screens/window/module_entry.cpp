// The window module's one exported function: the desktop's screen, drawn by the pixel look in
// the dialog font, with the loading program's pictures and appearance.

#include <exception>
#include <memory>
#include <string>

#include "ui/looks/pixels/pixel_look.h"
#include "ui/looks/pixels/pixel_painter.h"
#include "ui/paint/appearance.h"
#include "ui/paint/picture_source.h"
#include "ui/screens/window/window_screen.h"
#include "ui/screens/window_module.h"

namespace {

// Installs the request's picture source and appearance for the whole process before anything is
// drawn, then builds the screen; the caller owns the returned pointer.
ui::Screen* openScreen(const ui::WindowScreenRequest& request) {
    ui::setPictureSource(request.pictures);
    if (request.appearance)
        ui::shareAppearance(*request.appearance);
    // If loading throws, the static stays unmade and the next call tries again.
    static const ui::PixelLook look;  // loads the dialog font once, or throws
    ui::window::WindowScreen::Options options;
    options.scale = request.scale;
    options.programName = request.programName;
    options.whereWorkIs = request.whereWorkIs;
    // The icon is copied out of the picture source at 32 pixels; with no such picture the window
    // gets none.
    options.iconPictures = [](ui::Icon icon) -> std::optional<ui::image::Image> {
        if (const ui::image::Image* picture = ui::pictureSource().iconImage(icon.resource, 32))
            return *picture;
        return std::nullopt;
    };
    return new ui::window::WindowScreen(
        look,
        [](ui::PixelCanvas& canvas) -> std::unique_ptr<ui::Painter> {
            // The look is static, so the lambda refers to it without capturing anything.
            return std::make_unique<ui::PixelPainter>(canvas, look);
        },
        std::move(options));
}

}  // namespace

extern "C" [[gnu::visibility("default")]] ui::Screen* navisift_open_window_screen(
    const ui::WindowScreenRequest& request, std::string& error) {
    // Checked before any other field is read, since a request from another version may be laid out
    // differently.
    if (request.version != ui::windowModuleVersion) {
        error = "the window module was built for another version of this program";
        return nullptr;
    }
    // No exception crosses the module's C boundary: each becomes the error text and a null screen.
    try {
        return openScreen(request);
    } catch (const std::exception& failure) {
        error = failure.what();
        return nullptr;
    }
}
