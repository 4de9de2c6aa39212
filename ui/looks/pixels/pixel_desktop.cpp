/*
 * Builds the whole desktop picture in pixels. composeDesktop fills a canvas with the desktop
 * colour and then, in the span's order, asks paintWindow for each window's own canvas and copies
 * it in at the window's origin with paintOver, so later windows cover earlier ones.
 */
#include "ui/looks/pixels/pixel_desktop.h"

#include "ui/looks/pixels/classic_palette.h"

namespace ui {

PixelCanvas paintWindow(const ShownWindow& window, const PixelPainterFactory& painterFor) {
    PixelCanvas canvas(window.rect.size(), classicColor(ColorRole::buttonFace));
    if (window.paint) {
        // The painter is made for this canvas and lives only while the window's paint callback
        // runs.
        const std::unique_ptr<Painter> painter = painterFor(canvas);
        window.paint(*painter);
    }
    return canvas;
}

void paintOver(PixelCanvas& canvas, Point at, const PixelCanvas& picture) {
    const Size size = picture.size();
    // Every pixel is copied, with none left see-through; set drops writes outside the canvas or
    // its clip.
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x)
            canvas.set({at.x + x, at.y + y}, picture.at({x, y}));
}

PixelCanvas composeDesktop(Size desktop, std::span<const ShownWindow> windows,
                           const PixelPainterFactory& painterFor) {
    PixelCanvas canvas(desktop, classicColor(ColorRole::desktop));
    for (const ShownWindow& window : windows)
        paintOver(canvas, window.rect.origin(), paintWindow(window, painterFor));
    return canvas;
}

}  // namespace ui
