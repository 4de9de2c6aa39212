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

// The application as a screen reader lists it: the program file's name
// without its extension, as message boxes are captioned.
std::string applicationName() {
    std::string name = program_invocation_short_name;
    if (const auto dot = name.find('.'); dot != std::string::npos && dot > 0)
        name.erase(dot);
    return name;
}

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
              const DesktopWindows::Placed* placed = desktop_.placedOf(windowId);
              if (placed == nullptr)
                  return std::nullopt;
              return PointerWindow{placed->rect, placed->native->realOrigin(), placed->takesMouse};
          },
          [this] { desktop_.raiseWindowTakingInput(); }) {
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
             return desktop_.onDesktop(key, inWindow);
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
        desktop_.show(windows);
        presentToScreenReader(windows);
    } catch (const std::runtime_error& error) {
        windowCannotShow(error.what());
    }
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

// ---------------------------------------------------------------------------
// Input

// Every modal run waits here. SDL is asked for what it already has; only when
// it has nothing does the program sleep, on the display's connection and the
// accessibility bus at once, so that a screen reader's call is answered at
// once, and neither wakes the program while nothing happens.
std::optional<Event> WindowScreen::waitForEvent(std::optional<Clock::time_point> deadline) {
    for (;;) {
        desktop_.checkRefusedMinimize();
        if (!pending_.empty()) {
            Event event = std::move(pending_.front());
            pending_.pop_front();
            return event;
        }
        // A minimise to check on ends the wait early, as a deadline does.
        std::optional<Clock::time_point> wakeUp = deadline;
        if (const auto check = desktop_.minimizeCheckDue(); check && (!wakeUp || *check < *wakeUp))
            wakeUp = check;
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
        for (SDL_Window* window : desktop_.nativeWindows())
            if ((display_ = DisplayConnection::of(window)))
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
    DesktopWindows::Placed* placed = desktop_.placedOf(event.windowID);
    if (placed == nullptr)
        return;
    switch (event.event) {
        case SDL_WINDOWEVENT_EXPOSED:
            placed->native->redraw();
            desktop_.noticePlace(*placed);
            break;
        case SDL_WINDOWEVENT_MOVED:
        case SDL_WINDOWEVENT_SHOWN:
            desktop_.noticePlace(*placed);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            desktop_.noticePlace(*placed);
            // Where no restore is ever reported, the focus coming back is one.
            if (placed->minimized && !rules_.reportsRestore)
                desktop_.userRestored(*placed);
            // A window beneath a modal one passes the focus up to it.
            else if (!placed->takesInput)
                desktop_.raiseWindowTakingInput();
            break;
        case SDL_WINDOWEVENT_RESTORED:
            if (placed->minimized)
                desktop_.userRestored(*placed);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            desktop_.minimized(placed->key);
            break;
        case SDL_WINDOWEVENT_CLOSE:
            // The window manager's close is the dialog's cancel: Esc, which
            // every dialog answers as its close box does.
            if (placed->takesInput)
                pending_.push_back(KeyEvent{Key::escape, 0, {}});
            else
                desktop_.raiseWindowTakingInput();
            break;
        default:
            break;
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
    const DesktopWindows::Placed* placed = desktop_.placedOf(windowId);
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

// ---------------------------------------------------------------------------
// The rest of the screen

void WindowScreen::bell() {
    if (DesktopWindows::Placed* placed = desktop_.windowTakingInput())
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
    desktop_.closeAll();
    wayland_.reset();
    video_.quit();
}

void WindowScreen::quickExit(int exitCode) {
    normalEnd();
    std::fflush(nullptr);
    std::_Exit(exitCode);
}

}  // namespace ui::window
