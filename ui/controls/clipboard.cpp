/*
 * Keeps the text, then offers the stored copy to any attached screen.
 */
#include "ui/controls/clipboard.h"

#include "ui/screens/screen.h"

namespace ui {

void Clipboard::setText(std::string text) {
    text_ = std::move(text);
    if (screen_)
        screen_->offerToClipboard(text_);
}

}  // namespace ui
