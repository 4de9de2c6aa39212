#pragma once

#include <array>
#include <span>
#include <string_view>

// The small pictures of the classic look drawn by hand, a row per string and
// '#' inked.

namespace ui::glyphs {

using Pattern = std::span<const std::string_view>;

inline constexpr std::array<std::string_view, 7> close{{
    "##....##",
    ".##..##.",
    "..####..",
    "...##...",
    "..####..",
    ".##..##.",
    "##....##",
}};
inline constexpr std::array<std::string_view, 8> minimize{{
    "      ",
    "      ",
    "      ",
    "      ",
    "      ",
    "      ",
    "######",
    "######",
}};
inline constexpr std::array<std::string_view, 4> upArrow{{
    "   #   ",
    "  ###  ",
    " ##### ",
    "#######",
}};
inline constexpr std::array<std::string_view, 4> downArrow{{
    "#######",
    " ##### ",
    "  ###  ",
    "   #   ",
}};
inline constexpr std::array<std::string_view, 7> checkMark{{
    "      #",
    "     ##",
    "#   ###",
    "## ### ",
    "#####  ",
    " ###   ",
    "  #    ",
}};
// The flat look's check mark: a cross over the whole box.
inline constexpr std::array<std::string_view, 9> cross{{
    "#       #",
    " #     # ",
    "  #   #  ",
    "   # #   ",
    "    #    ",
    "   # #   ",
    "  #   #  ",
    " #     # ",
    "#       #",
}};

}  // namespace ui::glyphs
