#pragma once

// Whether controls are drawn in the three-dimensional look, for all dialogs at
// once. Every look reads it when it draws.

namespace ui {

struct Appearance {
    bool threeD = false;  // raised buttons and shadowed frames; flat otherwise
};

Appearance& appearance();
// Draws with another program image's appearance from now on (the window module's, with
// the program's that loaded it).
void shareAppearance(Appearance& appearance);

}  // namespace ui
