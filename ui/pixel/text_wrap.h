#pragma once

#include <string_view>
#include <vector>

#include "ui/pixel/bitmap_font.h"
#include "ui/text_layout.h"

// Labels laid out in pixels, by the same rules as in cells: '&' marks the
// mnemonic unless `prefix` is false, "\n" starts a new line, a tab moves on to
// the next stop of eight average characters, and lines wrap at spaces to fit
// the width (a word wider than the width breaks where it must).

namespace ui::pixel {

std::vector<GlyphLine> wrapToWidth(std::string_view text, int width, const BitmapFont& font,
                                   bool prefix = true);

}  // namespace ui::pixel
