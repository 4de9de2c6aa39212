#include "app/desktop_screen.h"

#include "res/pictures/built_in_pictures.h"
#include "ui/paint/appearance.h"
#include "ui/paint/picture_source.h"
#include "ui/screens/window_module.h"

namespace app {

std::unique_ptr<ui::Screen> openDesktopScreen(std::optional<int> scale) {
    // The module draws the icons of captions and of the taskbar from the program's pictures,
    // so they are in place before it opens.
    res::installBuiltInPictures();
    ui::WindowScreenRequest request;
    request.scale = scale;
    request.pictures = &ui::pictureSource();
    request.appearance = &ui::appearance();
    return ui::openWindowScreen(request);
}

}  // namespace app
