/*
 * Paints into a dialog's paint target in pixel coordinates, which the painter's look turns into
 * its own units. The constructor copies the painter, the client rectangle and the pixel size from
 * the dialog's paint target. drawIcon records each call in a static slot before it checks for a
 * painter, so tests see the last icon even when nothing is drawn.
 */
#include "ui/dialog/paint_context.h"

#include "ui/dialog/dialog_window.h"
#include "ui/paint/painter.h"

namespace ui {

namespace {

std::optional<PaintContext::DrawnIcon>& drawnIcon() {
    static std::optional<PaintContext::DrawnIcon> last;
    return last;
}

}  // namespace

PaintContext::PaintContext(DialogWindow& dialog)
    : painter_(dialog.paintTarget().painter),
      client_(dialog.paintTarget().client),
      width_(dialog.paintTarget().pixels.width),
      height_(dialog.paintTarget().pixels.height) {}

PaintContext::~PaintContext() = default;

void PaintContext::drawIcon(int x, int y, Icon icon) {
    drawnIcon() = DrawnIcon{x, y, icon};
    if (!painter_ || !icon)
        return;
    const Look& look = painter_->look();
    const Point from = look.fromPixels({x, y});
    const Point size = look.fromPixels({getSystemMetrics(SM_CXICON), getSystemMetrics(SM_CYICON)});
    const Rect at{client_.x + from.x, client_.y + from.y, size.x, size.y};
    const Rect saved = painter_->clip();
    const Point origin = painter_->origin();
    // The clip is narrowed to the client area, moved by the painter's origin, for this icon alone
    // and restored afterwards, so later painting keeps the caller's clip.
    painter_->setClip(client_.translated(origin.x, origin.y).intersected(saved));
    if (!painter_->picture(
            at, PictureRef{PictureRef::Kind::icon, icon.resource, 0, getSystemMetrics(SM_CXICON)}))
        painter_->placeholder(at, {});
    painter_->setClip(saved);
}

void PaintContext::eraseBackground() {
    if (painter_)
        painter_->fillDesktop(client_);
}

const std::optional<PaintContext::DrawnIcon>& PaintContext::lastDrawnIcon() {
    return drawnIcon();
}

}  // namespace ui
