#pragma once

// SDL 2.26 gives every Wayland window OpenGL (and so Mesa and LLVM, some 60 MB)
// unless the window is made for Vulkan. Our windows draw through neither: their
// pixels go to the compositor as shared memory. So SDL is handed, as its Vulkan
// library, a small library of ours (vulkan_stand_in.cpp) whose one Vulkan
// function says that the two surface extensions SDL asks for are there. SDL
// calls nothing else of it unless a program asks for a Vulkan surface, which
// this one never does.

namespace ui::window {

// The library's file name, as the build and the install put it beside the window module.
inline constexpr const char* graphicsStandInName = "navisift-vulkan-stand-in.so";

// Lends SDL the stand-in; false where it cannot (the library is not found, or SDL refused
// it), and windows then come with OpenGL as SDL wishes.
bool lendGraphicsStandIn();

}  // namespace ui::window
