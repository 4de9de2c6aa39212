#pragma once

// SDL 2.26 gives every Wayland window OpenGL (and so Mesa and LLVM, some 60 MB)
// unless the window is made for Vulkan. Our windows draw through neither: their
// pixels go to the compositor as shared memory. So SDL is handed, as its Vulkan
// library, this module itself, whose one Vulkan function says that the two
// surface extensions SDL asks for are there. SDL calls nothing else of it unless
// the program asks for a Vulkan surface, which it never does.

namespace ui::window {

// Lends SDL the stand-in; false where it cannot (this code is not in a shared
// module, or SDL refused it), and windows then come with OpenGL as SDL wishes.
bool lendGraphicsStandIn();

}  // namespace ui::window
