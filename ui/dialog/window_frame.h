#pragma once

#include <optional>
#include <string_view>

#include "ui/base/dialog_template.h"
#include "ui/base/icon.h"
#include "ui/dialog/system_menu.h"
#include "ui/paint/painter.h"

// The frame of a dialog's window: where the window stands on the desktop,
// its caption with the system-menu, minimise and close boxes, the system
// menu and where it drops, and the tile the dialog becomes while minimised.
// Every measure comes from the screen's look; rectangles are on the desktop.

namespace ui {

// What a click in the caption bar landed on.
enum class CaptionPart { none, bar, systemMenuBox, minimizeBox, closeBox };

class WindowFrame {
  public:
    explicit WindowFrame(const DialogTemplate& dialogTemplate) : template_(dialogTemplate) {}

    // A new run: the system menu's items, the window open.
    void reset();
    // Centres the window over `over` (the desktop when none), kept on the desktop.
    void place(const Look& look, Size desktop, std::optional<Rect> over);

    Rect rect() const { return window_; }
    // The user moved the window elsewhere on the desktop.
    void moveTo(Point topLeft) { window_ = {topLeft.x, topLeft.y, window_.width, window_.height}; }
    Rect clientRect(const Look& look) const;
    // The caption's boxes (empty if absent).
    Rect systemMenuBox(const Look& look) const;
    Rect minimizeBox(const Look& look) const;
    Rect closeBox(const Look& look) const;
    CaptionPart captionPartAt(const Look& look, Point at) const;

    // The small icon its caption shows (WM_SETICON); a look may give a caption
    // without one no system-menu box.
    Icon smallIcon() const { return smallIcon_; }
    void setSmallIcon(Icon icon) { smallIcon_ = icon; }

    bool isMinimized() const { return minimized_; }
    // False when the window has no minimise box.
    bool minimize();
    void restore();
    Rect tile(const Look& look, Size desktop) const;

    SystemMenu& systemMenu() { return systemMenu_; }
    const SystemMenu& systemMenu() const { return systemMenu_; }
    // The open system menu drops from its box, or rises above the tile while minimised.
    Rect systemMenuArea(const Look& look, Size desktop) const;
    // The item of the open system menu at a point of the desktop; -1: none.
    int systemMenuItemAt(const Look& look, Size desktop, Point at) const;

    // Each with its own top-left at the painter's origin.
    void paint(Painter& painter, bool active) const;
    void paintTile(Painter& painter, Size tileSize) const;
    void paintSystemMenu(Painter& painter) const;

  private:
    CaptionState captionState(bool active) const;
    // The client area, relative to the window's top-left.
    Rect clientArea(const Look& look) const;

    const DialogTemplate& template_;
    SystemMenu systemMenu_;
    Rect window_;
    Icon smallIcon_;
    bool minimized_ = false;
};

}  // namespace ui
