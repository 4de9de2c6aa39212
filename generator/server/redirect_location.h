#pragma once

#include <string>
#include <string_view>

namespace generator::server {

// The Location header that sends a visitor where `open` would have sent them. A browser's URL
// parser first drops every tab, CR and LF of the address, and controls and spaces at either end,
// then writes a space, a double quote, "<", ">", a control and every character beyond ASCII as %XX
// of its UTF-8 bytes, wherever in the address it stands. The Location is the address (8-bit text,
// Windows-1252 like the answers) after that same treatment: the same place for the browser, and
// printable ASCII alone for the server, so that no answer can end the header or start another.
std::string redirectLocation(std::string_view address);

}  // namespace generator::server
