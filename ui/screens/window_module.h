#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "ui/screens/screen.h"

// The desktop's window screen is a module of its own, with every library a desktop needs
// (SDL2, FreeType, the dialog font), loaded only when windows open: a program shown in a
// terminal maps none of them. The module exports one function, which makes the screen.

namespace ui {

struct Appearance;
class PictureSource;

// Raised when the two sides were built apart; the module refuses a request of another version.
inline constexpr int windowModuleVersion = 2;

struct WindowScreenRequest {
    int version = windowModuleVersion;
    std::optional<int> scale;  // each pixel as scale x scale; none: the display decides
    // The loading program's settings, which the module draws with: its pictures (the icons
    // of captions and of the taskbar) and its appearance.
    PictureSource* pictures = nullptr;
    Appearance* appearance = nullptr;
    // What the one line says when the windows must end under the program (the display went
    // away): the program's name, and where the user's work so far is, asked only then.
    std::string programName = "navisift";
    std::function<std::string()> whereWorkIs;
};

// The module's one entry point, by name. It returns the screen, or null with `error` saying
// why (no display, no font); it throws nothing.
inline constexpr const char* windowModuleEntryName = "navisift_open_window_screen";
using WindowModuleEntry = Screen* (*)(const WindowScreenRequest& request, std::string& error);

// The module or a library it needs could not be loaded: the program is whole without it,
// but shows no windows.
class WindowModuleMissing : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Where the module is looked for: beside the running program, at the same place relative
// to it in the build tree and once installed.
std::filesystem::path windowModulePath();

// Loads the module (once) and opens its screen. Throws WindowModuleMissing when it cannot be
// loaded, and std::runtime_error when it loaded but cannot show windows.
std::unique_ptr<Screen> openWindowScreen(const WindowScreenRequest& request);

}  // namespace ui
