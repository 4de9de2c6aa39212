#pragma once

#include <string_view>

// What the display server lets a program do with its windows. An X server does
// what the program asks (its window manager may still refuse); a Wayland
// compositor decides where windows stand and which one has the keyboard, and
// tells the program little of either. The window screen asks these rules
// instead of the driver's name.

namespace ui::window {

// How a window's pixels reach the screen.
enum class Presenter {
    renderer,      // SDL's software renderer into the window's own X image
    sharedMemory,  // a buffer shared with the compositor, attached to the window's surface
};

struct DesktopRules {
    // The program puts its windows where it likes, and hears where the user dragged them.
    bool placesWindows = true;
    // A system menu may be a popup window of its own; else it is drawn inside its dialog.
    bool menusInOwnWindows = true;
    // Raising a window gives it the keyboard; else the keys that a window beneath a modal
    // one receives go to the modal one.
    bool raisingGivesKeyboard = true;
    // The server says when a minimised window comes back; else its next focus is the restore.
    bool reportsRestore = true;
    // A window that opens over another is tied to it, so that the compositor shows it there.
    bool tiesWindowsToOwners = false;
    Presenter presenter = Presenter::renderer;
};

// The rules for an SDL video driver by its name ("x11", "wayland"); any other is taken as X's.
DesktopRules rulesOfDriver(std::string_view driver);

}  // namespace ui::window
