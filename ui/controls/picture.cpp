/*
 * Decides where a static picture goes and draws it. An icon is a 32-pixel square converted by the
 * look. A bitmap takes its own pixel size as the look scales it. A bitmap the picture source does
 * not know fills the whole control. When the painter cannot draw the picture, a placeholder naming
 * the resource is drawn instead.
 */
#include "ui/controls/picture.h"

#include <string>

#include "ui/paint/picture_source.h"

namespace ui {

namespace {

// Icons in a dialog are of the system's standard size.
constexpr int iconPixels = 32;

}  // namespace

Rect Picture::pictureRect() const {
    // Only the size changes; the control's top-left corner is kept.
    if (isIcon()) {
        const Point own = look().fromPixels({iconPixels, iconPixels});
        return {rect().x, rect().y, own.x, own.y};
    }
    // The look sizes the bitmap from the template's rect and the bitmap's pixel size.
    if (const std::optional<Size> pixels = pictureSource().bitmapPixels(resource())) {
        const Size own = look().pictureSize(source().rect, *pixels);
        return {rect().x, rect().y, own.width, own.height};
    }
    return rect();
}

void Picture::paint(Painter& painter, const PaintState&) const {
    const Rect r = pictureRect();
    const PictureRef picture{isIcon() ? PictureRef::Kind::icon : PictureRef::Kind::bitmap,
                             resource(), 0, iconPixels};
    // If the painter reports failure, resource 130 shows as "bitmap 130".
    if (!painter.picture(r, picture))
        painter.placeholder(r, (isIcon() ? "icon " : "bitmap ") + std::to_string(resource()));
}

void Picture::describe(AccessibleControl& accessible) const {
    accessible.role = AccessibleRole::picture;
}

}  // namespace ui
