/*
 * Builds the picture palettes. The sixteen classic colours always come first, so their indices are
 * the same in every palette. fullPalette adds a 6x6x6 colour cube and 24 greys, 256 entries in
 * all.
 */
#include "tools/pictures/palettes.h"

#include "ui/base/color.h"

namespace pictures {

namespace {

using ui::palette::classicSixteen;

constexpr int cubeLevels = 6;
constexpr int greys = 24;

}  // namespace

Palette fullPalette() {
    Palette palette(classicSixteen.begin(), classicSixteen.end());
    for (int red = 0; red < cubeLevels; ++red) {
        for (int green = 0; green < cubeLevels; ++green) {
            for (int blue = 0; blue < cubeLevels; ++blue) {
                // Steps 0 to 5 give 0 up to 5 * 0x33 = 255; blue varies fastest, so (r, g, b) sits
                // at 16 + 36r + 6g + b.
                auto level = [](int step) { return static_cast<std::uint8_t>(step * 0x33); };
                palette.push_back({level(red), level(green), level(blue)});
            }
        }
    }
    for (int i = 0; i < greys; ++i) {
        // The greys run 8, 18, ..., 238.
        const auto grey = static_cast<std::uint8_t>(8 + i * 10);
        palette.push_back({grey, grey, grey});
    }
    return palette;
}

Palette sixteenColours() {
    return Palette(classicSixteen.begin(), classicSixteen.end());
}

Palette twoColours() {
    // Index 0 is black and index 1 is white.
    return {classicSixteen[classic::black], classicSixteen[classic::white]};
}

}  // namespace pictures
