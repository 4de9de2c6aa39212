/*
 * Lays out and paints a static label. `lines()` wraps the text to the control's width through
 * `paragraphLines`, with prefix handling unless SS_NOPREFIX is set. `fits()` checks those wrapped
 * lines against the rect's height and width.
 */
#include "ui/controls/static_text.h"

#include "ui/text/text_layout.h"

namespace ui {

namespace {

// The label's prefix flag is off exactly when SS_NOPREFIX is set.
Label labelOf(const Control& control) {
    return {control.text(), !control.hasStyle(SS_NOPREFIX)};
}

}  // namespace

std::vector<std::string> StaticText::lines() const {
    std::vector<std::string> out;
    for (const GlyphLine& line :
         paragraphLines(look(), text(), rect().width, labelOf(*this).prefix))
        out.push_back(plainText(line));
    return out;
}

bool StaticText::fits() const {
    const std::vector<std::string> shown = lines();
    // Three lines at a line height of 8 need 24, so a rect 20 high does not fit.
    if (static_cast<int>(shown.size()) * look().lineHeight() > rect().height)
        return false;
    for (const std::string& line : shown)
        if (look().textWidth(line) > rect().width)
            return false;
    return true;
}

void StaticText::paint(Painter& painter, const PaintState&) const {
    // Alignment comes from the low four style bits: SS_CENTER centres, and every other value
    // aligns left.
    const bool centred = (style() & 0x0F) == SS_CENTER;
    painter.text(rect(), labelOf(*this), centred ? TextAlign::centre : TextAlign::left, isEnabled(),
                 hasStyle(SS_CENTERIMAGE));
}

void StaticText::describe(AccessibleControl& accessible) const {
    accessible.role = AccessibleRole::label;
}

}  // namespace ui
