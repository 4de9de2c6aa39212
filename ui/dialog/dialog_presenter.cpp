/*
 * Builds the screen's list of shown windows for one dialog and paints them when the list's
 * callbacks run. addShownWindows pushes the dialog's window or tile and, above it, the open system
 * menu. The paint and describe callbacks keep a pointer to this presenter and references to the
 * dialog and its frame, so both must outlive the list. Painting an open dialog draws the frame,
 * then the controls in order, then sends WM_PAINT while the painter's origin and clip sit on the
 * client area.
 */
#include "ui/dialog/dialog_presenter.h"

#include "ui/base/dialog_units.h"
#include "ui/dialog/application.h"
#include "ui/dialog/dialog_description.h"
#include "ui/paint/painter.h"

namespace ui {

void DialogPresenter::addShownWindows(std::vector<ShownWindow>& windows,
                                      const Standing& standing) const {
    const Screen& screen = Application::instance().screen();
    const WindowFrame& frame = window_.windowFrame();
    const DialogPresenter* self = this;

    ShownWindow window;
    window.key = &window_;
    window.caption = std::string(window_.caption());
    window.takesInput = standing.takesInput;
    // A system-modal dialog and its menu both stay on top.
    window.staysOnTop = hasStyle(window_.dialogTemplate().style, DS_SYSMODAL);
    if (standing.hasTaskbarButton)
        window.icon = window_.icon(true);
    if (window_.isMinimized()) {
        window.kind = WindowKind::minimizedTile;
        window.rect = frame.tile(screen.look(), screen.size());
        window.minimized = true;
        window.paint = [self](Painter& painter) { self->paintTile(painter); };
    } else {
        window.rect = frame.rect();
        // Only the active dialog shows a caret; a minimised tile has none and no description.
        if (standing.takesInput)
            window.caret = caretInWindow();
        window.paint = [self, standing](Painter& painter) { self->paintOpen(painter, standing); };
        window.describe = [&shown = window_] { return describeDialog(shown); };
    }
    windows.push_back(std::move(window));

    if (!window_.isSystemMenuOpen())
        return;
    ShownWindow menu;
    menu.key = &window_.systemMenu();
    menu.kind = WindowKind::menu;
    menu.rect = frame.systemMenuArea(screen.look(), screen.size());
    menu.takesInput = false;
    menu.staysOnTop = hasStyle(window_.dialogTemplate().style, DS_SYSMODAL);
    menu.paint = [&frame](Painter& painter) { frame.paintSystemMenu(painter); };
    menu.describe = [&frame] { return describeSystemMenu(frame.systemMenu()); };
    windows.push_back(std::move(menu));
}

PaintState DialogPresenter::paintStateOf(const Control& c, const Control* pressed) const {
    const Control* focus = window_.focus();
    PaintState state;
    state.focused = focus == &c;
    state.pressed = pressed == &c;
    if (c.isPushButton()) {
        const bool buttonFocused = focus && focus->isPushButton();
        // When a push button has the focus it alone is drawn as default; otherwise the button with
        // the default id is. With OK the default and the focus on Cancel, Cancel is drawn default
        // and OK is not.
        state.isDefault = buttonFocused ? focus == &c : c.id() == window_.defaultId();
    }
    return state;
}

void DialogPresenter::paintOpen(Painter& painter, const Standing& standing) const {
    window_.windowFrame().paint(painter, standing.takesInput);
    const Point windowOrigin = painter.origin();
    const Rect window = window_.windowRect();
    const Rect client = window_.clientRect().translated(-window.x, -window.y);
    const Rect saved = painter.clip();
    painter.setOrigin({windowOrigin.x + client.x, windowOrigin.y + client.y});
    // The clip is intersected with the caller's, so neither the controls nor a WM_PAINT handler
    // paints outside the client area or the caller's clip.
    painter.setClip(client.translated(windowOrigin.x, windowOrigin.y).intersected(saved));
    for (const auto& c : window_.controls())
        if (c->isVisible())
            c->paint(painter, paintStateOf(*c, standing.pressed));
    // Pixels of the client area as the template's units give them.
    const Rect units = {0, 0, window_.dialogTemplate().rect.width,
                        window_.dialogTemplate().rect.height};
    {
        // The paint target lasts only for this block, so the WM_PAINT handler sees the client at
        // the new origin and the template's size in pixels; afterwards the target is empty again.
        const DialogWindow::PaintingAt painting(
            window_,
            {&painter, {0, 0, client.width, client.height}, units::pixelsFromUnits(units.size())});
        window_.sendMessage(WM_PAINT);
    }
    painter.setClip(saved);
    painter.setOrigin(windowOrigin);
}

void DialogPresenter::paintTile(Painter& painter) const {
    const Screen& screen = Application::instance().screen();
    const Rect tile = window_.windowFrame().tile(screen.look(), screen.size());
    window_.windowFrame().paintTile(painter, tile.size());
    const Rect client = screen.look().minimizedTileClient(tile).translated(-tile.x, -tile.y);
    const DialogWindow::PaintingAt painting(
        window_, {&painter, client, {minimizedClientPixels, minimizedClientPixels}});
    window_.sendMessage(WM_PAINT);
}

std::optional<Point> DialogPresenter::caretInWindow() const {
    const Control* focus = window_.focus();
    if (!focus || window_.isMinimized() || window_.isSystemMenuOpen() || !focus->isVisible())
        return std::nullopt;
    const std::optional<Point> at = focus->caret();
    if (!at)
        return std::nullopt;
    const Rect client = window_.clientRect();
    const Rect window = window_.windowRect();
    // The control's caret is client-relative; adding the client's offset in the window gives a
    // window-relative point: client at (10,5), window at (8,3) and caret (4,0) give (6,2).
    return Point{client.x - window.x + at->x, client.y - window.y + at->y};
}

}  // namespace ui
