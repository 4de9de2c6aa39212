/*
 * Builds the two constant edge styles, bevelled and single-line, out of rings, rules and ink
 * layers named by colour role, and picks among them. frame maps a FrameShape to one of the style's
 * edges, and current asks the toolkit's appearance at every call which style applies.
 */
#include "ui/looks/pixels/edge_style.h"

#include <array>

#include "ui/paint/appearance.h"

namespace ui {

namespace {

using enum ColorRole;

namespace bevels {
// Ring 0 is the outermost. Raised puts buttonLight outside and the highlight inside; button swaps
// them so the highlight is outermost.
constexpr std::array<Ring, 2> raised{
    {{0, buttonLight, buttonDarkShadow}, {1, buttonHighlight, buttonShadow}}};
constexpr std::array<Ring, 2> button{
    {{0, buttonHighlight, buttonDarkShadow}, {1, buttonLight, buttonShadow}}};
// The mirror of a bevel: shadows on the top-left, lights on the bottom-right, darkest just inside.
constexpr std::array<Ring, 2> sunken{
    {{0, buttonShadow, buttonHighlight}, {1, buttonDarkShadow, buttonLight}}};
// Two rings with their roles crossed give a groove: shadow then highlight on every side.
constexpr std::array<Ring, 2> etched{
    {{0, buttonShadow, buttonHighlight}, {1, buttonHighlight, buttonShadow}}};
constexpr std::array<Ring, 1> thin{{{0, buttonShadow, buttonHighlight}}};
constexpr std::array<Ring, 1> line{{{0, windowFrame, windowFrame}}};
// A shadow row with a highlight row under it, both stopping one pixel short of each end.
constexpr std::array<Rule, 2> separator{{{1, 0, buttonShadow}, {1, 1, buttonHighlight}}};
// Etched: a highlight a pixel down and right under the grey.
constexpr std::array<InkLayer, 2> greyedInk{{{{1, 1}, buttonHighlight}, {{0, 0}, grayText}}};
// Pressed: flat in a shadow line, the label a pixel down and right.
constexpr std::array<Ring, 1> pressedEdge{{{0, buttonShadow, buttonShadow}}};

// A dialog's edge reuses the raised rings.
constexpr EdgeStyle style{
    .face = buttonFace,
    .raised = raised,
    .button = button,
    .sunken = sunken,
    .etched = etched,
    .thin = thin,
    .line = line,
    .dialog = raised,
    .separator = separator,
    .greyedInk = greyedInk,
    .trackEven = buttonHighlight,
    .trackOdd = buttonFace,
    .checkMark = {{3, 3}, glyphs::checkMark},
    .pressed = {.outlined = true, .edge = pressedEdge, .labelShift = 1},
};
}  // namespace bevels

namespace lines {
// Every shape in the flat style resolves to this one windowFrame ring.
constexpr std::array<Ring, 1> line{{{0, windowFrame, windowFrame}}};
// A captioned window: two lines with a pixel of face between them.
constexpr std::array<Ring, 2> dialog{
    {{0, windowFrame, windowFrame}, {2, windowFrame, windowFrame}}};
constexpr std::array<Rule, 1> separator{{{0, 0, windowFrame}}};
constexpr std::array<InkLayer, 1> greyedInk{{{{0, 0}, grayText}}};

// The face uses the window role, which classicColors maps to white.
constexpr EdgeStyle style{
    .face = window,
    .raised = line,
    .button = line,
    .sunken = line,
    .etched = line,
    .thin = line,
    .line = line,
    .dialog = dialog,
    .separator = separator,
    .greyedInk = greyedInk,
    .trackEven = window,
    .trackOdd = window,
    .checkMark = {{2, 2}, glyphs::cross},
    // Pressed: inverted.
    .pressed = {.body = windowText, .ink = window},
};
}  // namespace lines

}  // namespace

// FrameShape::flat, and any value the switch does not list, gets the single line.
Edge EdgeStyle::frame(FrameShape shape) const {
    switch (shape) {
        case FrameShape::raised:
            return raised;
        case FrameShape::sunken:
            return sunken;
        case FrameShape::etched:
            return etched;
        case FrameShape::flat:
            break;
    }
    return line;
}

const EdgeStyle& EdgeStyle::threeD() {
    return bevels::style;
}

const EdgeStyle& EdgeStyle::flat() {
    return lines::style;
}

const EdgeStyle& EdgeStyle::current() {
    return appearance().threeD ? threeD() : flat();
}

}  // namespace ui
