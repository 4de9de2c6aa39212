/*
 * Composes the shown windows into one cell grid over a filled desktop, then hands it to the
 * subclass's present. Windows are painted in span order, each at its origin and clipped to itself.
 */
#include "ui/screens/cell_screen.h"

#include "ui/looks/cells/cell_painter.h"

namespace ui {

// The lambda captures this, so the look measures with whatever textWidth a subclass overrides.
CellScreen::CellScreen() : look_([this](std::string_view text) { return textWidth(text); }) {}

void CellScreen::present(std::span<const ShownWindow> windows) {
    present(compose(size(), windows, look_));
}

Screenful CellScreen::compose(Size size, std::span<const ShownWindow> windows,
                              const CellLook& look) {
    Screenful screenful{CellCanvas(size), std::nullopt, Rect{}};
    CellPainter painter(screenful.canvas, look);
    painter.fillDesktop(screenful.canvas.bounds());
    for (const ShownWindow& window : windows) {
        painter.setOrigin(window.rect.origin());
        // Clipping to the window and the canvas keeps each window from painting outside its
        // rectangle.
        painter.setClip(window.rect.intersected(screenful.canvas.bounds()));
        if (window.paint)
            window.paint(painter);
        screenful.windows = screenful.windows.united(window.rect);
        // Later windows overwrite the caret, so the last input-taking window that has one sets it.
        if (window.takesInput && window.caret)
            screenful.caret =
                Point{window.rect.x + window.caret->x, window.rect.y + window.caret->y};
    }
    return screenful;
}

}  // namespace ui
