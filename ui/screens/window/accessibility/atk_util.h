#pragma once

#include <atk/atk.h>

#include <string>

// The application's side of ATK's global services, which GTK would otherwise
// provide: the root object, the toolkit's name, and the listeners that hear
// each key before the program does (a screen reader's key echo and commands).

namespace ui::window {

void installAtkUtil(AtkObject* root);
void uninstallAtkUtil();

// Offers a key to the listeners; true when one of them took it for itself.
bool offerKeyToListeners(AtkKeyEventStruct& key);

}  // namespace ui::window
