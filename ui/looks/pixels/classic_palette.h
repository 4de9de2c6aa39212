#pragma once

#include <array>
#include <cstddef>

#include "ui/base/color.h"

// The pixel look paints in roles, as a classic style painter does: a bevel's
// light side is the 3-D highlight, a selection is the highlight, a greyed label
// is grey text. Which colour each role has is this table's to say alone.

namespace ui {

enum class ColorRole {
    desktop,
    buttonFace,
    buttonHighlight,   // the 3-D highlight: a bevel's outer lit side
    buttonLight,       // the 3-D light: a bevel's inner lit side
    buttonShadow,      // the 3-D shadow
    buttonDarkShadow,  // the 3-D dark shadow, outermost on the shaded side
    buttonText,        // glyphs on buttons: the caption boxes' and the scroll arrows'
    activeCaption,
    inactiveCaption,
    activeCaptionText,
    inactiveCaptionText,
    window,       // the inside of fields and lists
    windowText,   // labels and what is typed
    windowFrame,  // single-line borders: a default button's, a thin window's
    highlight,    // selections, the lit menu item, the progress blocks
    highlightText,
    grayText,  // what cannot be used now
};

inline constexpr std::size_t colorRoleCount = static_cast<std::size_t>(ColorRole::grayText) + 1;

// The classic colour of each role, in the order of ColorRole.
inline constexpr std::array<Color, colorRoleCount> classicColors{{
    palette::teal,          // desktop
    palette::buttonFace,    // buttonFace
    palette::white,         // buttonHighlight
    palette::buttonFace,    // buttonLight
    palette::buttonShadow,  // buttonShadow
    palette::black,         // buttonDarkShadow
    palette::black,         // buttonText
    palette::navy,          // activeCaption
    palette::buttonShadow,  // inactiveCaption
    palette::white,         // activeCaptionText
    palette::buttonFace,    // inactiveCaptionText
    palette::white,         // window
    palette::black,         // windowText
    palette::black,         // windowFrame
    palette::navy,          // highlight
    palette::white,         // highlightText
    palette::buttonShadow,  // grayText
}};

constexpr Color classicColor(ColorRole role) {
    return classicColors[static_cast<std::size_t>(role)];
}

}  // namespace ui
