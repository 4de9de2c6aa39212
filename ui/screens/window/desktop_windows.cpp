#include "ui/screens/window/desktop_windows.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <map>

#include "ui/looks/pixels/pixel_desktop.h"

namespace ui::window {

namespace {

// The boxes of a caption that has them all: wherever a dialog has one, a press
// there is the toolkit's, not the window manager's.
std::array<Rect, 3> captionBoxes(const Look& look, Size window) {
    CaptionState every;
    every.systemMenu = every.minimizeBox = every.closeBox = true;
    every.icon = Icon{1};  // any small icon: its box
    return {look.systemMenuBox(window, every), look.minimizeBox(window, every),
            look.closeBox(window, every)};
}

// How long a window manager may take to minimise a window before it counts as refused.
constexpr auto minimizeGrace = std::chrono::seconds(2);

}  // namespace

DesktopWindows::DesktopWindows(const Setting& setting)
    : look_(setting.look),
      makePainter_(setting.makePainter),
      iconPictures_(setting.iconPictures),
      rules_(setting.rules),
      making_(setting.making),
      mapping_(setting.mapping),
      pending_(setting.toToolkit) {}

DesktopWindows::~DesktopWindows() = default;

std::optional<Clock::time_point> DesktopWindows::minimizeCheckDue() const {
    if (!minimizeCheck_)
        return std::nullopt;
    return minimizeCheck_->second;
}

void DesktopWindows::minimized(const void* key) {
    if (minimizeCheck_ && minimizeCheck_->first == key)
        minimizeCheck_.reset();  // done as asked
}

std::vector<SDL_Window*> DesktopWindows::nativeWindows() const {
    std::vector<SDL_Window*> native;
    for (const auto& [key, placed] : windows_)
        native.push_back(placed.native->sdlWindow());
    return native;
}

void DesktopWindows::show(std::span<const ShownWindow> windows) {
    std::vector<const void*> order;
    // Where a menu cannot be a window of its own, it is drawn inside its dialog, which
    // comes just before it.
    std::map<const void*, std::vector<const ShownWindow*>> menusInside;
    const ShownWindow* lastDialog = nullptr;
    minimizedTile_.reset();
    for (const ShownWindow& shown : windows) {
        if (goesToTaskbar(shown)) {
            minimizedTile_ = shown.rect;  // the taskbar's button stands for it
            if (!windows_.contains(shown.key))
                continue;  // never shown, so nothing to minimise
        }
        if (shown.kind == WindowKind::menu && !rules_.menusInOwnWindows) {
            if (lastDialog != nullptr)
                menusInside[lastDialog->key].push_back(&shown);
            continue;
        }
        if (shown.kind == WindowKind::dialog)
            lastDialog = &shown;
        order.push_back(shown.key);
    }
    std::erase_if(windows_, [&](const auto& entry) {
        return std::find(order.begin(), order.end(), entry.first) == order.end();
    });
    // A window that opens over another opens over the other's place on the screen now,
    // which the window manager may have changed without a word.
    if (std::any_of(order.begin(), order.end(),
                    [&](const void* key) { return !windows_.contains(key); }))
        for (auto& [key, placed] : windows_)
            noticePlace(placed);
    // A window the toolkit stacks over one that stays on top (the About box or a
    // message box over a system-modal question) stays on top too: else the window
    // manager keeps it in the lower layer, hidden beneath the window it belongs to.
    bool overOneOnTop = false;
    bool dialogTakesInput = false;
    const Placed* owner = nullptr;
    for (const ShownWindow& shown : windows) {
        if (goesToTaskbar(shown)) {
            if (const auto found = windows_.find(shown.key); found != windows_.end())
                minimizeToTaskbar(found->second);
            continue;
        }
        if (shown.kind == WindowKind::menu && !rules_.menusInOwnWindows)
            continue;
        overOneOnTop = overOneOnTop || shown.staysOnTop;
        const auto menus = menusInside.find(shown.key);
        placeWindow(shown, overOneOnTop, owner,
                    menus == menusInside.end()
                        ? std::span<const ShownWindow* const>{}
                        : std::span<const ShownWindow* const>(menus->second));
        // A system menu's popup leaves the keys with its dialog, which comes just
        // before it, but its items are clicked: it takes the mouse as its dialog does.
        if (shown.kind == WindowKind::menu)
            windows_.at(shown.key).takesMouse = dialogTakesInput;
        else
            dialogTakesInput = shown.takesInput;
        if (shown.kind == WindowKind::dialog)
            owner = &windows_.at(shown.key);
    }
    restack(order);
}

void DesktopWindows::placeWindow(const ShownWindow& shown, bool staysOnTop, const Placed* owner,
                                 std::span<const ShownWindow* const> menusInside) {
    auto found = windows_.find(shown.key);
    if (found == windows_.end()) {
        // Over an owner that stands elsewhere than the toolkit knew yet: as far from it as
        // the toolkit meant, and the toolkit is told.
        Rect where = shown.rect;
        if (owner != nullptr && owner->rect.origin() != owner->given.origin()) {
            where.x += owner->rect.x - owner->given.x;
            where.y += owner->rect.y - owner->given.y;
            pending_.push_back(MoveEvent{shown.key, where.origin()});
        }
        Placed placed;
        placed.key = shown.key;
        placed.native =
            std::make_unique<NativeWindow>(making_, shown.kind, static_cast<bool>(shown.icon),
                                           staysOnTop, mapping_.toReal(where), mapping_.scale);
        if (rules_.tiesWindowsToOwners && owner != nullptr)
            placed.native->tieTo(*owner->native);
        placed.rect = where;
        placed.given = shown.rect;
        placed.staysOnTop = staysOnTop;
        found = windows_.emplace(shown.key, std::move(placed)).first;
    }
    Placed& placed = found->second;
    NativeWindow& native = *placed.native;
    // A window the user dragged stays where it was dragged, until the toolkit
    // gives it another place than where it stands.
    if (shown.rect != placed.given) {
        if (shown.rect != placed.rect && rules_.placesWindows)
            native.moveTo(mapping_.toReal(shown.rect));
        placed.rect = placed.given = shown.rect;
    }
    placed.kind = shown.kind;
    placed.takesInput = placed.takesMouse = shown.takesInput;
    // Each change costs the window manager a message: only changes are sent.
    if (placed.caption != shown.caption) {
        placed.caption = shown.caption;
        native.setTitle(shown.caption);
    }
    if (placed.staysOnTop != staysOnTop) {
        placed.staysOnTop = staysOnTop;
        native.setStaysOnTop(staysOnTop);
    }
    if (shown.icon && shown.icon != placed.icon && iconPictures_)
        if (const std::optional<image::Image> picture = iconPictures_(shown.icon))
            native.setIcon(*picture);
    placed.icon = shown.icon;

    const bool hasCaption = shown.kind == WindowKind::dialog && !shown.caption.empty();
    const Rect caption =
        hasCaption ? Rect{0, 0, shown.rect.width, look_.frameMetrics(true).captionHeight} : Rect{};
    native.setDragArea(caption, captionBoxes(look_, shown.rect.size()));

    // Back from the taskbar: only the toolkit's restoring brings the window back,
    // what the user does with the taskbar meanwhile is left alone.
    if (placed.minimized) {
        placed.minimized = false;
        native.restore();
    }
    showPicture(shown, native, menusInside);
}

// The main window has a taskbar button, and goes there when minimised. Any
// other dialog has none: its tile shows on the desktop as a window of its own,
// and a click on it restores the dialog, as on the classic desktop.
bool DesktopWindows::goesToTaskbar(const ShownWindow& shown) {
    return shown.kind == WindowKind::minimizedTile && shown.icon;
}

void DesktopWindows::minimizeToTaskbar(Placed& placed) {
    if (placed.minimized)
        return;
    placed.minimized = true;
    placed.native->minimize();
    if (rules_.reportsRestore)
        minimizeCheck_.emplace(placed.key, Clock::now() + minimizeGrace);
}

// A window manager may leave a window where it was when asked to minimise it (weston's
// manager of X windows does): the window that still shows is restored in the toolkit too.
void DesktopWindows::checkRefusedMinimize() {
    if (!minimizeCheck_ || Clock::now() < minimizeCheck_->second)
        return;
    const auto found = windows_.find(minimizeCheck_->first);
    minimizeCheck_.reset();
    if (found != windows_.end() && found->second.minimized && found->second.native->showsOnScreen())
        userRestored(found->second);
}

void DesktopWindows::showPicture(const ShownWindow& shown, NativeWindow& native,
                                 std::span<const ShownWindow* const> menusInside) {
    PixelCanvas canvas = paintWindow(shown, makePainter_);
    for (const ShownWindow* menu : menusInside)
        paintOver(canvas, {menu->rect.x - shown.rect.x, menu->rect.y - shown.rect.y},
                  paintWindow(*menu, makePainter_));
    native.show(canvas);
}

void DesktopWindows::restack(const std::vector<const void*>& order) {
    // Windows keep their order below the first one whose place changed; from
    // there up they are raised bottom first, the topmost last: it also takes
    // the keyboard. Where the top one went, the one now on top takes it.
    auto changed =
        std::mismatch(order.begin(), order.end(), stacking_.begin(), stacking_.end()).first;
    if (changed == order.end() && !order.empty() && order.size() < stacking_.size())
        changed = order.end() - 1;
    for (auto key = changed; key != order.end(); ++key)
        if (const Placed& placed = windows_.at(*key); !placed.minimized)
            placed.native->raise();  // raising would bring a minimised one back
    stacking_ = order;
}

void DesktopWindows::closeAll() {
    windows_.clear();
    stacking_.clear();
}

Rect DesktopWindows::onDesktop(const void* key, std::optional<Rect> inWindow) const {
    const auto found = windows_.find(key);
    if (found == windows_.end())
        return {};
    const Point origin = found->second.native->realOrigin();
    const int scale = mapping_.scale;
    if (!inWindow)
        return {origin.x, origin.y, found->second.rect.width * scale,
                found->second.rect.height * scale};
    return {origin.x + inWindow->x * scale, origin.y + inWindow->y * scale, inWindow->width * scale,
            inWindow->height * scale};
}

// Dragged by its caption, or put elsewhere by the window manager: the toolkit is told, so
// that what opens over the window opens there. The place is the X server's, asked whenever
// the window is shown, uncovered, moved or focused: a window manager that reparents may
// report the window's place inside its frame, or nothing when it moves the frame. Where
// the compositor places windows, no place is ever known.
void DesktopWindows::noticePlace(Placed& placed) {
    if (!rules_.placesWindows || placed.kind != WindowKind::dialog || placed.minimized)
        return;
    const Point at = mapping_.toToolkitPlace(placed.native->realOrigin());
    if (at != placed.rect.origin()) {
        placed.rect = {at.x, at.y, placed.rect.width, placed.rect.height};
        pending_.push_back(MoveEvent{placed.key, at});
    }
}

void DesktopWindows::userRestored(Placed& placed) {
    if (!placed.takesInput) {
        raiseWindowTakingInput();
        return;
    }
    if (minimizedTile_) {
        // The toolkit restores a dialog when its tile is clicked.
        const Point middle{minimizedTile_->x + minimizedTile_->width / 2,
                           minimizedTile_->y + minimizedTile_->height / 2};
        pending_.push_back(MouseEvent{MouseAction::press, middle, 1, {}});
        pending_.push_back(MouseEvent{MouseAction::release, middle, 1, {}});
    } else {
        pending_.push_back(KeyEvent{Key::enter, 0, {}});  // Enter restores a minimised dialog
    }
}

DesktopWindows::Placed* DesktopWindows::placedOf(std::uint32_t windowId) {
    for (auto& [key, placed] : windows_)
        if (placed.native->id() == windowId)
            return &placed;
    return nullptr;
}

DesktopWindows::Placed* DesktopWindows::windowTakingInput() {
    for (auto key = stacking_.rbegin(); key != stacking_.rend(); ++key)
        if (Placed& placed = windows_.at(*key); placed.takesInput)
            return &placed;
    return nullptr;
}

void DesktopWindows::raiseWindowTakingInput() {
    if (Placed* placed = windowTakingInput())
        placed->native->raise();
}

}  // namespace ui::window
