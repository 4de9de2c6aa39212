#include "ui/screens/window/window_screen.h"

#include <SDL.h>
#include <errno.h>

#include <algorithm>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <utility>

#include "ui/screens/window/display_loss.h"
#include "ui/screens/window/event_wait.h"
#include "ui/screens/window/graphics_stand_in.h"
#include "ui/screens/window/native_window.h"
#include "ui/screens/window/renderer_pixels.h"
#include "ui/screens/window/screen_reader.h"
#include "ui/screens/window/shared_memory_pixels.h"
#include "ui/screens/window/typed_text.h"
#include "ui/screens/window/wayland_connection.h"
#include "ui/screens/window/window_keys.h"
#include "ui/text/cp1252.h"

namespace ui::window {
namespace {

// The display the toolkit's desktop lies on.
constexpr int primaryDisplay = 0;

DesktopMapping mappingOfDisplay(std::optional<int> scale) {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(primaryDisplay, &usable) != 0 &&
        SDL_GetDisplayBounds(primaryDisplay, &usable) != 0)
        throw std::runtime_error(std::string("cannot measure the display: ") + SDL_GetError());
    if (!scale) {
        float diagonal = 0;
        float horizontal = 0;
        float vertical = 0;
        scale = SDL_GetDisplayDPI(primaryDisplay, &diagonal, &horizontal, &vertical) == 0
                    ? scaleForDpi(std::min(horizontal, vertical))
                    : 1;
    }
    return {{usable.x, usable.y, usable.w, usable.h}, std::max(1, *scale)};
}

// The boxes of a caption that has them all: wherever a dialog has one, a press
// there is the toolkit's, not the window manager's.
std::array<Rect, 3> captionBoxes(const Look& look, Size window) {
    CaptionState every;
    every.systemMenu = every.minimizeBox = every.closeBox = true;
    every.icon = Icon{1};  // any small icon: its box
    return {look.systemMenuBox(window, every), look.minimizeBox(window, every),
            look.closeBox(window, every)};
}

// The application as a screen reader lists it: the program file's name
// without its extension, as message boxes are captioned.
std::string applicationName() {
    std::string name = program_invocation_short_name;
    if (const auto dot = name.find('.'); dot != std::string::npos && dot > 0)
        name.erase(dot);
    return name;
}

// How long a window manager may take to minimise a window before it counts as refused.
constexpr auto minimizeGrace = std::chrono::seconds(2);

}  // namespace

WindowScreen::WindowScreen(const Look& look, PainterFactory makePainter, Options options)
    : video_(),
      look_(look),
      makePainter_(std::move(makePainter)),
      iconPictures_(std::move(options.iconPictures)),
      programName_(std::move(options.programName)),
      whereWorkIs_(std::move(options.whereWorkIs)),
      pointer_(
          [this](std::uint32_t windowId) -> std::optional<PointerWindow> {
              const Placed* placed = placedOf(windowId);
              if (placed == nullptr)
                  return std::nullopt;
              return PointerWindow{placed->rect, placed->native->realOrigin(), placed->takesMouse};
          },
          [this] { raiseWindowTakingInput(); }) {
    rules_ = rulesOfDriver(video_.driver());
    try {
        mapping_ = mappingOfDisplay(options.scale);
        chooseWindowMaking();
    } catch (...) {
        wayland_.reset();
        throw;
    }
    setDisplayLossNote(programName_, whereWorkIs_);
    endOnLostXConnection();
    wakeWaitOnPushedEvents();
    screenReader_ = connectScreenReader(
        applicationName(),
        {[this](AccessibleRequest request) { pending_.push_back(std::move(request)); },
         [this](const void* key, std::optional<Rect> inWindow) {
             return onDesktop(key, inWindow);
         }});
}

// Settles how windows are made and painted on this display, and tries it on a window that
// never shows: whatever fails here fails before the first window, where the program can
// still say so and turn to the terminal.
void WindowScreen::chooseWindowMaking() {
    if (rules_.presenter == Presenter::renderer) {
        making_.pixels = [](SDL_Window* window, int scale) -> std::unique_ptr<WindowPixels> {
            return std::make_unique<RendererPixels>(window, scale);
        };
    } else {
        if (lendGraphicsStandIn())
            making_.flags = SDL_WINDOW_VULKAN;
        making_.pixels = [this](SDL_Window* window, int scale) -> std::unique_ptr<WindowPixels> {
            return std::make_unique<SharedMemoryPixels>(*wayland_, window, scale);
        };
    }
    SDL_Window* trial =
        SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN | making_.flags);
    if (trial == nullptr)
        throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    try {
        if (rules_.presenter == Presenter::sharedMemory)
            wayland_ = std::make_unique<WaylandConnection>(trial);
        making_.pixels(trial, 1);
    } catch (...) {
        SDL_DestroyWindow(trial);
        throw;
    }
    SDL_DestroyWindow(trial);
}

WindowScreen::~WindowScreen() {
    normalEnd();
}

// ---------------------------------------------------------------------------
// Showing the windows

void WindowScreen::present(std::span<const ShownWindow> windows) {
    try {
        show(windows);
    } catch (const std::runtime_error& error) {
        windowCannotShow(error.what());
    }
}

void WindowScreen::show(std::span<const ShownWindow> windows) {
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
    presentToScreenReader(windows);
}

void WindowScreen::presentToScreenReader(std::span<const ShownWindow> windows) {
    if (!screenReader_)
        return;
    std::vector<PresentedWindow> presented;
    const void* active = nullptr;
    for (const ShownWindow& shown : windows) {
        if (!shown.describe || shown.kind == WindowKind::minimizedTile)
            continue;
        presented.push_back({shown.key, shown.describe(), false});
        if (shown.kind == WindowKind::dialog && shown.takesInput)
            active = shown.key;
    }
    for (PresentedWindow& window : presented)
        window.active = window.key == active;
    screenReader_->present(std::move(presented));
}

Rect WindowScreen::onDesktop(const void* key, std::optional<Rect> inWindow) const {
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

// The main window has a taskbar button, and goes there when minimised. Any
// other dialog has none: its tile shows on the desktop as a window of its own,
// and a click on it restores the dialog, as on the classic desktop.
bool WindowScreen::goesToTaskbar(const ShownWindow& shown) {
    return shown.kind == WindowKind::minimizedTile && shown.icon;
}

void WindowScreen::minimizeToTaskbar(Placed& placed) {
    if (placed.minimized)
        return;
    placed.minimized = true;
    placed.native->minimize();
    if (rules_.reportsRestore)
        minimizeCheck_.emplace(placed.key, Clock::now() + minimizeGrace);
}

// A window manager may leave a window where it was when asked to minimise it (weston's
// manager of X windows does): the window that still shows is restored in the toolkit too.
void WindowScreen::checkRefusedMinimize() {
    if (!minimizeCheck_ || Clock::now() < minimizeCheck_->second)
        return;
    const auto found = windows_.find(minimizeCheck_->first);
    minimizeCheck_.reset();
    if (found != windows_.end() && found->second.minimized && found->second.native->showsOnScreen())
        userRestored(found->second);
}

void WindowScreen::placeWindow(const ShownWindow& shown, bool staysOnTop, const Placed* owner,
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

void WindowScreen::showPicture(const ShownWindow& shown, NativeWindow& native,
                               std::span<const ShownWindow* const> menusInside) {
    PixelCanvas canvas = paintWindow(shown, makePainter_);
    for (const ShownWindow* menu : menusInside)
        paintOver(canvas, {menu->rect.x - shown.rect.x, menu->rect.y - shown.rect.y},
                  paintWindow(*menu, makePainter_));
    native.show(canvas);
}

void WindowScreen::restack(const std::vector<const void*>& order) {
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

void WindowScreen::closeAll() {
    windows_.clear();
    stacking_.clear();
}

// ---------------------------------------------------------------------------
// Input

// Every modal run waits here. SDL is asked for what it already has; only when
// it has nothing does the program sleep, on the display's connection and the
// accessibility bus at once, so that a screen reader's call is answered at
// once, and neither wakes the program while nothing happens.
std::optional<Event> WindowScreen::waitForEvent(std::optional<Clock::time_point> deadline) {
    for (;;) {
        checkRefusedMinimize();
        if (!pending_.empty()) {
            Event event = std::move(pending_.front());
            pending_.pop_front();
            return event;
        }
        // A minimise to check on ends the wait early, as a deadline does.
        std::optional<Clock::time_point> wakeUp = deadline;
        if (minimizeCheck_ && (!wakeUp || minimizeCheck_->second < *wakeUp))
            wakeUp = minimizeCheck_->second;
        SDL_Event event;
        if (SDL_PollEvent(&event) != 0) {
            checkDisplay(event.type);
            handle(event);
            continue;
        }
        checkDisplay(std::nullopt);
        if (deadline && Clock::now() >= *deadline)
            return std::nullopt;
        const std::optional<int> descriptor = displayDescriptor();
        if (!descriptor) {
            waitWithoutDescriptor(wakeUp);
            continue;
        }
        if (display_->hasQueuedEvents())
            continue;
        // A hang-up or an error on the display's connection: the display went away.
        const WaitOutcome outcome = screenReader_ ? screenReader_->wait(descriptor, wakeUp)
                                                  : waitForDisplay(*descriptor, wakeUp);
        if (outcome == WaitOutcome::displayGone)
            displayWentAway();
    }
}

// Before a window shows where the display's connection is (or with a video
// driver that has none), SDL waits, a short while at a time so that the
// accessibility bus is still answered.
void WindowScreen::waitWithoutDescriptor(std::optional<Clock::time_point> deadline) {
    constexpr auto longest = std::chrono::milliseconds(50);
    const Clock::time_point until =
        deadline ? std::min(*deadline, Clock::now() + longest) : Clock::now() + longest;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count();
    SDL_Event event;
    const int got = SDL_WaitEventTimeout(&event, static_cast<int>(std::max<long long>(left, 0)));
    checkDisplay(got != 0 ? std::optional<std::uint32_t>(event.type) : std::nullopt);
    if (got != 0)
        handle(event);
    if (screenReader_)
        screenReader_->wait(std::nullopt, Clock::now());  // what the bus has ready, at once
}

std::optional<int> WindowScreen::displayDescriptor() {
    if (!display_)
        for (const auto& [key, placed] : windows_)
            if ((display_ = DisplayConnection::of(placed.native->sdlWindow())))
                break;
    if (!display_)
        return std::nullopt;
    return display_->descriptor();
}

bool WindowScreen::screenReaderTakes(const SDL_Event& event) {
    if (!screenReader_)
        return false;
    return screenReader_->offerKey(event, [this](unsigned long keysym) {
        return display_ ? display_->keycodeOf(keysym) : 0U;
    });
}

// SDL says that the connection is lost by a quit event (this program quits by no other
// way of SDL's); a Wayland connection in error says it too, however the wait ended.
void WindowScreen::checkDisplay(std::optional<std::uint32_t> eventType) {
    if (eventType == SDL_QUIT || (wayland_ && wayland_->broken()))
        displayWentAway();
}

void WindowScreen::handle(const SDL_Event& event) {
    const bool swallowText = std::exchange(swallowText_, false);
    switch (event.type) {
        case SDL_WINDOWEVENT:
            handleWindowEvent(event.window);
            break;
        case SDL_KEYDOWN:
            if (screenReaderTakes(event)) {
                swallowText_ = true;  // its character is the screen reader's too
                break;
            }
            handleKey(event.key);
            break;
        case SDL_KEYUP:
            screenReaderTakes(event);
            break;
        case SDL_TEXTINPUT:
            if (swallowText)
                break;
            if (!takesKeysOf(event.text.windowID))
                break;
            for (const KeyEvent& key : typedKeys(event.text.text))
                pending_.push_back(key);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL:
            handleMouse(event);
            break;
        default:
            // SDL_QUIT only follows the close of a window, which is handled there.
            break;
    }
}

void WindowScreen::handleWindowEvent(const SDL_WindowEvent& event) {
    Placed* placed = placedOf(event.windowID);
    if (placed == nullptr)
        return;
    switch (event.event) {
        case SDL_WINDOWEVENT_EXPOSED:
            placed->native->redraw();
            noticePlace(*placed);
            break;
        case SDL_WINDOWEVENT_MOVED:
        case SDL_WINDOWEVENT_SHOWN:
            noticePlace(*placed);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            noticePlace(*placed);
            // Where no restore is ever reported, the focus coming back is one.
            if (placed->minimized && !rules_.reportsRestore)
                userRestored(*placed);
            // A window beneath a modal one passes the focus up to it.
            else if (!placed->takesInput)
                raiseWindowTakingInput();
            break;
        case SDL_WINDOWEVENT_RESTORED:
            if (placed->minimized)
                userRestored(*placed);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            if (minimizeCheck_ && minimizeCheck_->first == placed->key)
                minimizeCheck_.reset();  // done as asked
            break;
        case SDL_WINDOWEVENT_CLOSE:
            // The window manager's close is the dialog's cancel: Esc, which
            // every dialog answers as its close box does.
            if (placed->takesInput)
                pending_.push_back(KeyEvent{Key::escape, 0, {}});
            else
                raiseWindowTakingInput();
            break;
        default:
            break;
    }
}

// Dragged by its caption, or put elsewhere by the window manager: the toolkit is told, so
// that what opens over the window opens there. The place is the X server's, asked whenever
// the window is shown, uncovered, moved or focused: a window manager that reparents may
// report the window's place inside its frame, or nothing when it moves the frame. Where
// the compositor places windows, no place is ever known.
void WindowScreen::noticePlace(Placed& placed) {
    if (!rules_.placesWindows || placed.kind != WindowKind::dialog || placed.minimized)
        return;
    const Point at = mapping_.toToolkitPlace(placed.native->realOrigin());
    if (at != placed.rect.origin()) {
        placed.rect = {at.x, at.y, placed.rect.width, placed.rect.height};
        pending_.push_back(MoveEvent{placed.key, at});
    }
}

void WindowScreen::userRestored(Placed& placed) {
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

void WindowScreen::handleMouse(const SDL_Event& event) {
    for (const MouseEvent& mouse : pointer_.route(event, mapping_))
        pending_.push_back(mouse);
}

// Keys typed in a window beneath a modal one count for nothing where the modal one can be
// given the keyboard; where it cannot, they are the modal one's, as if it had the keyboard.
// A minimised window that the compositor alone can bring back takes none: the user cannot
// see it, and the toolkit must not restore what stays hidden.
bool WindowScreen::takesKeysOf(std::uint32_t windowId) {
    const Placed* placed = placedOf(windowId);
    if (placed == nullptr)
        return true;
    if (placed->minimized && !rules_.reportsRestore)
        return false;
    return placed->takesInput || !rules_.raisingGivesKeyboard;
}

void WindowScreen::handleKey(const SDL_KeyboardEvent& event) {
    if (!takesKeysOf(event.windowID))
        return;
    std::optional<KeyEvent> key = keyEventOf(event.keysym);
    if (!key)
        return;
    // The character of a key pressed with Ctrl or Alt is this key event alone.
    swallowText_ = key->key == Key::character || key->key == Key::space;
    if (isCtrlLetter(*key, 'v') && SDL_HasClipboardText() == SDL_TRUE) {
        // Paste takes what the system's clipboard holds, from any program.
        if (char* text = SDL_GetClipboardText()) {
            pending_.push_back(pasteOf(text));
            SDL_free(text);
            return;
        }
    }
    pending_.push_back(*key);
}

WindowScreen::Placed* WindowScreen::placedOf(std::uint32_t windowId) {
    for (auto& [key, placed] : windows_)
        if (placed.native->id() == windowId)
            return &placed;
    return nullptr;
}

WindowScreen::Placed* WindowScreen::windowTakingInput() {
    for (auto key = stacking_.rbegin(); key != stacking_.rend(); ++key)
        if (Placed& placed = windows_.at(*key); placed.takesInput)
            return &placed;
    return nullptr;
}

void WindowScreen::raiseWindowTakingInput() {
    if (Placed* placed = windowTakingInput())
        placed->native->raise();
}

// ---------------------------------------------------------------------------
// The rest of the screen

void WindowScreen::bell() {
    if (Placed* placed = windowTakingInput())
        placed->native->flash();
}

void WindowScreen::offerToClipboard(std::string_view windows1252) {
    const std::string text = cp1252::toUtf8(cp1252::toUnicode(windows1252));
    SDL_SetClipboardText(text.c_str());
}

void WindowScreen::interrupt() {
    std::raise(SIGINT);
    quickExit(128 + SIGINT);  // SIGINT was blocked or ignored from outside
}

void WindowScreen::normalEnd() {
    if (!open_)
        return;
    open_ = false;
    // The screen reader hears the windows go, then the application.
    if (screenReader_)
        screenReader_->present({});
    screenReader_.reset();
    display_.reset();
    closeAll();
    wayland_.reset();
    video_.quit();
}

void WindowScreen::quickExit(int exitCode) {
    normalEnd();
    std::fflush(nullptr);
    std::_Exit(exitCode);
}

}  // namespace ui::window
