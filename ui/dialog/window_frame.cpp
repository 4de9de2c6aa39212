/*
 * Works out a dialog window's outer rectangle, its caption boxes and its system menu from the
 * dialog template and a look. place stores the window rectangle that every other geometry method
 * reads, and their results are in desktop units, while the paint methods draw at the origin of the
 * painter they are given. minimize and restore keep the minimised flag and the menu's Restore and
 * Minimize entries in step.
 */
#include "ui/dialog/window_frame.h"

#include <algorithm>

#include "ui/base/messages.h"

namespace ui {

void WindowFrame::reset() {
    minimized_ = false;
    systemMenu_.clear();
    // A template without a system menu gets an empty menu, which SystemMenu::open refuses to open.
    if (!template_.hasSystemMenu())
        return;
    if (template_.hasMinimizeBox()) {
        systemMenu_.appendItem(SC_RESTORE, "&Restore");
        systemMenu_.appendItem(SC_MINIMIZE, "Mi&nimize");
        // A fresh window is not minimised, so Restore starts disabled.
        systemMenu_.setEnabled(SC_RESTORE, false);
    }
    systemMenu_.appendItem(SC_CLOSE, "&Close");
}

void WindowFrame::place(const Look& look, Size desktop, std::optional<Rect> over) {
    const Size client = look.place({0, 0, template_.rect.width, template_.rect.height}).size();
    const FrameMetrics frame = look.frameMetrics(template_.hasCaption());
    const int width = client.width + 2 * frame.border;
    const int height = client.height + frame.captionHeight + frame.border;
    const Rect area = over.value_or(Rect{0, 0, desktop.width, desktop.height});
    // The window is centred over the owner's area or the desktop, then clamped onto the desktop,
    // with the left and top edges winning when it is too big: desktop 80 wide and window 90 wide
    // give min(x, -10), which max then raises to 0.
    const int x = area.x + (area.width - width) / 2;
    const int y = area.y + (area.height - height) / 2;
    window_ = {std::max(0, std::min(x, desktop.width - width)),
               std::max(0, std::min(y, desktop.height - height)), width, height};
}

Rect WindowFrame::clientArea(const Look& look) const {
    const FrameMetrics frame = look.frameMetrics(template_.hasCaption());
    // Relative to the window's top-left: a border on the left, right and bottom, and the caption
    // height at the top.
    return {frame.border, frame.captionHeight, window_.width - 2 * frame.border,
            window_.height - frame.captionHeight - frame.border};
}

Rect WindowFrame::clientRect(const Look& look) const {
    return clientArea(look).translated(window_.x, window_.y);
}

CaptionState WindowFrame::captionState(bool active) const {
    CaptionState state;
    state.caption = template_.caption;
    state.titleBar = template_.hasCaption();
    state.active = active;
    state.systemMenu = template_.hasSystemMenu();
    state.minimizeBox = template_.hasMinimizeBox();
    state.closeBox = template_.hasSystemMenu();
    state.icon = smallIcon_;
    return state;
}

Rect WindowFrame::systemMenuBox(const Look& look) const {
    const Rect box = look.systemMenuBox(window_.size(), captionState(true));
    // An empty box stays an empty Rect instead of moving to the window's position, so isEmpty
    // still means there is no box.
    return box.isEmpty() ? Rect{} : box.translated(window_.x, window_.y);
}

Rect WindowFrame::minimizeBox(const Look& look) const {
    const Rect box = look.minimizeBox(window_.size(), captionState(true));
    return box.isEmpty() ? Rect{} : box.translated(window_.x, window_.y);
}

Rect WindowFrame::closeBox(const Look& look) const {
    const Rect box = look.closeBox(window_.size(), captionState(true));
    return box.isEmpty() ? Rect{} : box.translated(window_.x, window_.y);
}

CaptionPart WindowFrame::captionPartAt(const Look& look, Point at) const {
    if (!template_.hasCaption() || !window_.contains(at))
        return CaptionPart::none;
    // Points at or below the caption height, measured from the window's top, are not part of the
    // caption.
    if (at.y >= window_.y + look.frameMetrics(true).captionHeight)
        return CaptionPart::none;
    // The boxes are tested in the order close, minimise, system menu; the rest of the caption
    // counts as the bar.
    if (closeBox(look).contains(at))
        return CaptionPart::closeBox;
    if (minimizeBox(look).contains(at))
        return CaptionPart::minimizeBox;
    if (systemMenuBox(look).contains(at))
        return CaptionPart::systemMenuBox;
    return CaptionPart::bar;
}

bool WindowFrame::minimize() {
    if (!template_.hasMinimizeBox() || minimized_)
        return false;
    minimized_ = true;
    systemMenu_.setEnabled(SC_RESTORE, true);
    systemMenu_.setEnabled(SC_MINIMIZE, false);
    return true;
}

void WindowFrame::restore() {
    if (!minimized_)
        return;
    minimized_ = false;
    systemMenu_.setEnabled(SC_RESTORE, false);
    systemMenu_.setEnabled(SC_MINIMIZE, true);
}

Rect WindowFrame::tile(const Look& look, Size desktop) const {
    return look.minimizedTile(desktop);
}

Rect WindowFrame::systemMenuArea(const Look& look, Size desktop) const {
    const Size popup = look.menuSize(systemMenu_.shownItems());
    if (minimized_) {
        const Rect below = tile(look, desktop);
        // A minimised window's menu opens upward, with its bottom edge on the tile's top edge.
        return {below.x, below.y - popup.height, popup.width, popup.height};
    }
    const Rect box = look.systemMenuBox(window_.size(), captionState(true));
    if (box.isEmpty()) {  // no box to drop from: from the caption's left end
        const FrameMetrics frame = look.frameMetrics(true);
        return {window_.x + frame.border, window_.y + frame.captionHeight, popup.width,
                popup.height};
    }
    // The menu drops from the system menu box, its left edge aligned with the box and its top at
    // the box's bottom.
    return {window_.x + box.x, window_.y + box.bottom(), popup.width, popup.height};
}

int WindowFrame::systemMenuItemAt(const Look& look, Size desktop, Point at) const {
    const Rect area = systemMenuArea(look, desktop);
    if (!area.contains(at))
        return -1;
    // The point is made relative to the popup before the look finds the item; a point outside the
    // popup gives -1, which SystemMenu::choose takes as no item.
    return look.menuItemAt(systemMenu_.shownItems(), {at.x - area.x, at.y - area.y});
}

void WindowFrame::paint(Painter& painter, bool active) const {
    painter.windowFrame({0, 0, window_.width, window_.height}, captionState(active));
}

void WindowFrame::paintTile(Painter& painter, Size tileSize) const {
    painter.minimizedTile({0, 0, tileSize.width, tileSize.height}, template_.caption);
}

void WindowFrame::paintSystemMenu(Painter& painter) const {
    const std::vector<MenuState::Item> items = systemMenu_.shownItems();
    const Size size = painter.look().menuSize(items);
    painter.menu({0, 0, size.width, size.height}, MenuState{items, systemMenu_.highlighted()});
}

}  // namespace ui
