#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What a Wayland client's own log of its protocol (WAYLAND_DEBUG=client, on its
// standard error) tells of its windows: on Wayland no other program may ask
// which windows a client shows or which one has the keyboard.

namespace navisift_e2e {

struct ClientWindow {
    std::string title;
    int width = 0;  // of the last picture it was given
    int height = 0;
    friend bool operator==(const ClientWindow&, const ClientWindow&) = default;
};

struct ClientWindows {
    std::vector<ClientWindow> shown;     // the windows with a picture, oldest first
    std::optional<std::string> focused;  // the title of the one with the keyboard
};

// The client's windows as the log leaves them. Lines that are not the protocol's are skipped.
ClientWindows windowsFromProtocolLog(std::string_view log);

}  // namespace navisift_e2e
