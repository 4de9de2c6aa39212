#include "ui/screens/window/pointer_routing.h"

#include <SDL.h>

#include <cstdlib>

#include "ui/screens/window/window_keys.h"

namespace ui::window {

namespace {

int toolkitButton(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        case SDL_BUTTON_RIGHT:
            return 3;
        default:
            return 0;
    }
}

}  // namespace

std::vector<MouseEvent> PointerRouting::route(const SDL_Event& event,
                                              const DesktopMapping& mapping) {
    std::uint32_t windowId = 0;
    Point inside;
    MouseEvent mouse;
    mouse.modifiers = modifiersOf(SDL_GetModState());
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            windowId = event.button.windowID;
            inside = {event.button.x, event.button.y};
            mouse.action =
                event.type == SDL_MOUSEBUTTONDOWN ? MouseAction::press : MouseAction::release;
            mouse.button = toolkitButton(event.button.button);
            if (mouse.button == 0)
                return {};
            break;
        case SDL_MOUSEMOTION:
            if ((event.motion.state & SDL_BUTTON_LMASK) == 0)
                return {};  // the toolkit hears of motion only while the button is held
            windowId = event.motion.windowID;
            inside = {event.motion.x, event.motion.y};
            mouse.action = MouseAction::drag;
            break;
        case SDL_MOUSEWHEEL:
            if (event.wheel.y == 0)
                return {};
            windowId = event.wheel.windowID;
            inside = {event.wheel.mouseX, event.wheel.mouseY};
            mouse.action = MouseAction::press;
            mouse.button = event.wheel.y > 0 ? wheelUpButton : wheelDownButton;
            if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED)
                mouse.button = event.wheel.y > 0 ? wheelDownButton : wheelUpButton;
            break;
        default:
            return {};
    }
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        // A new gesture: a release that never came is forgotten.
        pressedIn_.reset();
        ignoringPress_ = false;
    }
    if (ignoringPress_) {
        ignoringPress_ = event.type != SDL_MOUSEBUTTONUP;
        return {};
    }
    // The drag and the release belong to the window the button went down in,
    // though SDL may report them in another one.
    if (pressedIn_ && *pressedIn_ != windowId && event.type != SDL_MOUSEWHEEL) {
        const std::optional<PointerWindow> reported = windowOf_(windowId);
        const std::optional<PointerWindow> pressed = windowOf_(*pressedIn_);
        if (reported && pressed) {
            const Point from = reported->realOrigin;
            const Point to = pressed->realOrigin;
            inside = {inside.x + from.x - to.x, inside.y + from.y - to.y};
        }
        windowId = *pressedIn_;
    }
    if (event.type == SDL_MOUSEBUTTONUP)
        pressedIn_.reset();
    const std::optional<PointerWindow> placed = windowOf_(windowId);
    if (!placed)
        return {};
    if (!placed->takesMouse) {
        // Beneath a modal window nothing happens but that the modal one comes up.
        if (event.type == SDL_MOUSEBUTTONDOWN) {
            ignoringPress_ = true;
            raiseModal_();
        }
        return {};
    }
    if (event.type == SDL_MOUSEBUTTONDOWN)
        pressedIn_ = windowId;
    mouse.at = mapping.toToolkit(placed->rect, inside);
    // SDL reports the pointer again when a press grabs it: a drag that moved nowhere is none.
    if (mouse.action == MouseAction::drag && mouse.at == lastPointer_)
        return {};
    if (mouse.action != MouseAction::release)
        lastPointer_ = mouse.at;
    const int notches = event.type == SDL_MOUSEWHEEL ? std::abs(event.wheel.y) : 1;
    return std::vector<MouseEvent>(static_cast<std::size_t>(notches), mouse);
}

}  // namespace ui::window
