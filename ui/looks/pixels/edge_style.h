#pragma once

#include <optional>
#include <span>

#include "ui/base/geometry.h"
#include "ui/looks/pixels/classic_glyphs.h"
#include "ui/looks/pixels/classic_palette.h"
#include "ui/paint/painter.h"

// How the pixel look draws edges, and what goes with them: the faces, greyed
// ink, a pressed button, the check mark. Three-dimensional, faces are grey and
// edges are bevels: highlights on the top-left, shadows on the bottom-right, as
// raised buttons, sunken fields and etched lines. Flat, faces are white and
// every edge is a single black line. The painter is given one style when it is
// made and asks it, never which style it has.

namespace ui {

// A one-pixel ring `inset` pixels inside the edge's rectangle. Its lit sides
// stop short of the far corners, which belong to the shaded ones.
struct Ring {
    int inset = 0;
    ColorRole topLeft;
    ColorRole bottomRight;
};
using Edge = std::span<const Ring>;

// A horizontal line `inset` pixels in from either end, `below` rows down.
struct Rule {
    int inset = 0;
    int below = 0;
    ColorRole role;
};

// One layer of ink, drawn `offset` away from where the ink goes; later layers on top.
struct InkLayer {
    Point offset;
    ColorRole role;
};

struct CheckMark {
    Point at;  // from the box's top-left
    glyphs::Pattern pattern;
};

// A push button held down.
struct PressedButton {
    bool outlined = false;  // in the window frame, as the default button
    Edge edge{};            // then the body's edge inside it
    std::optional<ColorRole> body{};
    std::optional<ColorRole> ink{};  // the label's, if not as it would be
    int labelShift = 0;              // down and right
};

struct EdgeStyle {
    ColorRole face;
    Edge raised;  // a window's, a menu's, a scroll bar's parts
    Edge button;  // a push button's or a caption box's: its highlight outermost
    Edge sunken;  // a field's, a list's, a check box's
    Edge etched;  // a group box's
    Edge thin;    // a single sunken line, round the progress bar
    Edge line;    // one line in the window frame
    Edge dialog;  // a captioned window's
    std::span<const Rule> separator;
    std::span<const InkLayer> greyedInk;  // a disabled label or arrow
    ColorRole trackEven;                  // the scroll bar's track, in a fine check
    ColorRole trackOdd;
    CheckMark checkMark;
    PressedButton pressed;

    Edge frame(FrameShape shape) const;

    static const EdgeStyle& threeD();
    static const EdgeStyle& flat();
    // As the toolkit's appearance says now.
    static const EdgeStyle& current();
};

}  // namespace ui
