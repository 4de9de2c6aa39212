#pragma once

#include <string_view>

// SDL's video, for as long as the window screen lives: started with the hints
// that make SDL show plain pictures in windows that draw their own frames, on a
// desktop's own drivers only, and ended when the screen ends. One screen at a
// time holds it.

namespace ui::window {

class SdlVideo {
  public:
    // Throws std::logic_error while another screen holds SDL's video, and
    // std::runtime_error where no display can be opened.
    SdlVideo();
    ~SdlVideo();
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;

    // Ends SDL's video now; what is left to end at the destructor is nothing.
    void quit();
    // The video driver in use ("x11", "wayland").
    std::string_view driver() const;

  private:
    bool running_ = false;
};

}  // namespace ui::window
