#include "ui/screens/cell_screen.h"

#include "ui/looks/cells/cell_painter.h"

namespace ui {

CellScreen::CellScreen() : look_([this](std::string_view text) { return textWidth(text); }) {}

void CellScreen::present(std::span<const ShownWindow> windows) {
    present(compose(size(), windows, look_));
}

Frame CellScreen::compose(Size size, std::span<const ShownWindow> windows, const CellLook& look) {
    Frame frame{Canvas(size), std::nullopt, Rect{}};
    CellPainter painter(frame.canvas, look);
    painter.fillDesktop(frame.canvas.bounds());
    for (const ShownWindow& window : windows) {
        painter.setOrigin(window.rect.origin());
        painter.setClip(window.rect.intersected(frame.canvas.bounds()));
        if (window.paint)
            window.paint(painter);
        frame.windows = frame.windows.united(window.rect);
        if (window.takesInput && window.caret)
            frame.caret = Point{window.rect.x + window.caret->x, window.rect.y + window.caret->y};
    }
    return frame;
}

}  // namespace ui
