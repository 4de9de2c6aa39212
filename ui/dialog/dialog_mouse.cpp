/*
 * Routes the screen's mouse events for one dialog. Positions become client-relative points, wheel
 * events go to the first visible control under the pointer, and button 1 is sorted by the dialog's
 * state (open system menu, minimised, normal) and then into press, drag and release. A press that
 * a control accepts captures it in captured_ until the release, so drags and the release reach
 * that control even off its rectangle. Presses on the caption do nothing; the caption acts on the
 * release.
 */
#include "ui/dialog/dialog_mouse.h"

#include "ui/dialog/application.h"
#include "ui/dialog/dialog_window.h"

namespace ui {

namespace {

Point relativeTo(Rect r, Point p) {
    return {p.x - r.x, p.y - r.y};
}

Size desktopSize() {
    return Application::instance().screen().size();
}

}  // namespace

void DialogMouse::handle(DialogWindow& dialog, const MouseEvent& mouse) {
    // Controls' rectangles are in client coordinates, so every control hit test below uses this
    // point, not mouse.at.
    const Point local = relativeTo(dialog.clientRect(), mouse.at);

    if (mouse.button == wheelUpButton || mouse.button == wheelDownButton) {  // to the list under it
        if (dialog.isMinimized() || dialog.isSystemMenuOpen())
            return;
        for (const auto& c : dialog.controls()) {
            if (!c->isVisible() || !c->rect().contains(local))
                continue;
            c->onMouse(mouse, relativeTo(c->rect(), local));
            return;
        }
        return;
    }
    if (mouse.button != 1)
        return;

    if (dialog.isSystemMenuOpen()) {
        // With the menu open, drags and releases are dropped.
        if (mouse.action == MouseAction::press)
            onSystemMenu(dialog, mouse.at);
        return;
    }
    if (dialog.isMinimized()) {
        const Rect tile = dialog.windowFrame().tile(dialog.look(), desktopSize());
        if (mouse.action == MouseAction::release && tile.contains(mouse.at))
            dialog.restore();
        return;
    }
    switch (mouse.action) {
        case MouseAction::press:
            press(dialog, mouse, local);
            return;
        case MouseAction::drag:
            // Only the control the button went down on follows the pointer.
            if (captured_)
                captured_->onMouse(mouse, relativeTo(captured_->rect(), local));
            return;
        case MouseAction::release:
            releaseButton(dialog, mouse, local);
            return;
    }
}

// A press in the open menu chooses; anywhere else it closes the menu.
void DialogMouse::onSystemMenu(DialogWindow& dialog, Point at) {
    const WindowFrame& frame = dialog.windowFrame();
    if (!frame.systemMenuArea(dialog.look(), desktopSize()).contains(at)) {
        dialog.systemMenu().close();
        return;
    }
    const int item = frame.systemMenuItemAt(dialog.look(), desktopSize(), at);
    if (const std::optional<unsigned> chosen = dialog.systemMenu().choose(item))
        dialog.systemCommand(*chosen);
}

void DialogMouse::press(DialogWindow& dialog, const MouseEvent& mouse, Point local) {
    // Each press drops an earlier capture first, so a capture never outlives a new press.
    captured_ = nullptr;
    if (!dialog.windowRect().contains(mouse.at))
        return;
    if (dialog.windowFrame().captionPartAt(dialog.look(), mouse.at) != CaptionPart::none)
        return;  // the caption acts on release
    for (const auto& c : dialog.controls()) {
        if (!c->isVisible() || !c->isEnabled() || !c->rect().contains(local))
            continue;
        // A control that ignores the press lets the search go on to a later control under the same
        // point.
        if (!c->onMouse(mouse, relativeTo(c->rect(), local)))
            continue;
        captured_ = c.get();
        captureInside_ = true;
        // setFocus may refuse a control that cannot take focus, yet the capture stays.
        dialog.setFocus(c.get());
        return;
    }
}

void DialogMouse::releaseButton(DialogWindow& dialog, const MouseEvent& mouse, Point local) {
    if (Control* pressed = captured_) {
        captured_ = nullptr;
        pressed->onMouse(mouse, relativeTo(pressed->rect(), local));
        // The click counts only when the release is still inside the pressed control: pressing a
        // button, dragging off and releasing does nothing.
        if (pressed->rect().contains(local))
            pressed->activate();
        return;
    }
    if (!dialog.windowRect().contains(mouse.at))
        return;
    switch (dialog.windowFrame().captionPartAt(dialog.look(), mouse.at)) {
        case CaptionPart::closeBox:
            dialog.systemCommand(SC_CLOSE);
            return;
        case CaptionPart::minimizeBox:
            dialog.systemCommand(SC_MINIMIZE);
            return;
        case CaptionPart::systemMenuBox:
            dialog.systemMenu().open();
            return;
        case CaptionPart::bar:
            return;
        case CaptionPart::none:
            break;
    }
    // A visible control that takes the mouse under the pointer keeps the release from the dialog
    // even when it did not capture the press.
    for (const auto& c : dialog.controls())
        if (c->isVisible() && c->takesMouse() && c->rect().contains(local))
            return;  // the control had the click, not the dialog
    dialog.sendMessage(WM_LBUTTONUP, 0,
                       makeLong(static_cast<unsigned>(local.x), static_cast<unsigned>(local.y)));
}

}  // namespace ui
