#include "ui/dialog/message_box.h"

#include <algorithm>

#include "ui/dialog/application.h"
#include "ui/text/text_layout.h"

namespace ui {

namespace {

constexpr int widestLine = 60;   // average letters of text before a box wraps
constexpr int buttonWidth = 10;  // characters
// The box is laid out on a grid of character rooms, in dialog units.
constexpr int column = 3;
constexpr int row = 8;

std::string_view iconGlyphs(MessageBoxIcon icon) {
    switch (icon) {
        case MessageBoxIcon::exclamation:
            return "/!\\";
        case MessageBoxIcon::stop:
            return "(X)";
        case MessageBoxIcon::information:
            return "(i)";
        case MessageBoxIcon::none:
            break;
    }
    return "";
}

// The look of the screen the box will show on.
const Look& screenLook() {
    return Application::instance().screen().look();
}

// As wide as so many letters of average width, as the look measures them:
// in cells that many columns, in pixels about six each.
int widthOfAverageLetters(const Look& look, int letters) {
    constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    return look.textWidth(alphabet) * letters / static_cast<int>(alphabet.size());
}

std::string titleCaption() {
    return Application::instance().title();
}

}  // namespace

// The box is laid out in dialog units on a grid of character rooms, three
// units across and eight down, around its text as the screen's look measures
// it, so that it fits the text in cells and in pixels alike.
MessageBoxLayout::MessageBoxLayout(std::string_view text, MessageBoxIcon icon)
    : text(text), caption(titleCaption()), icon(icon) {
    const Look& look = screenLook();
    // Message boxes show ampersands as typed.
    const int wrapWidth = widthOfAverageLetters(look, widestLine);
    const std::vector<GlyphLine> lines = layoutText(look, this->text, wrapWidth, false);
    int widest = 0;
    for (const GlyphLine& line : lines)
        widest = std::max(widest, look.textWidth(plainText(line)));
    const Size textSize =
        look.toUnits({widest, static_cast<int>(lines.size()) * look.lineHeight()});
    const int textWidth = std::max(textSize.width, column);
    const int textHeight = std::max(textSize.height, row);
    const int iconWidth = icon == MessageBoxIcon::none ? 0 : 5 * column;
    CaptionState captionState;
    captionState.caption = caption;
    captionState.systemMenu = captionState.closeBox = true;
    const int captionWidth = look.toUnits({look.captionedWidth(captionState), 0}).width;
    // Whole columns for the caption, as for the button, which is centred by columns.
    const int width = std::max({textWidth + iconWidth + 4 * column, (buttonWidth + 4) * column,
                                (captionWidth + column - 1) / column * column});
    const int height = textHeight + 4 * row;  // a blank row, the text, a blank row, the button

    const int textLeft = 2 * column + iconWidth;
    rows[0] = ControlTemplate{ControlKind::staticText,
                              IDC_STATIC,
                              this->text,
                              {textLeft, row, width - textLeft - column, textHeight},
                              WS_CHILD | WS_VISIBLE | SS_NOPREFIX};
    rows[1] = ControlTemplate{ControlKind::pushButton,
                              IDOK,
                              "OK",
                              {(width / column - buttonWidth) / 2 * column, textHeight + 2 * row,
                               buttonWidth * column, 2 * row},
                              WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON};
    rows[2] = ControlTemplate{ControlKind::staticText,
                              IDC_STATIC,
                              iconGlyphs(icon),
                              {2 * column, row, 3 * column, row},
                              WS_CHILD | WS_VISIBLE | SS_NOPREFIX};
    layout = DialogTemplate{
        messageBoxTemplateNumber,
        caption,
        {0, 0, width, height},
        WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
        0,
        "MS Sans Serif",
        8,
        std::span<const ControlTemplate>(this->rows.data(), icon == MessageBoxIcon::none ? 2 : 3)};
}

MessageBoxDialog::MessageBoxDialog(std::string_view text, MessageBoxIcon icon, Dialog* owner)
    : MessageBoxLayout(text, icon), Dialog(MessageBoxLayout::layout, owner) {}

// The dialog's message box, the program's, and the application's default help are
// message boxes, which are dialogs themselves: they are made here, above the dialog.

int Dialog::messageBox(std::string_view text, MessageBoxIcon icon) {
    MessageBoxDialog box(text, icon, this);
    return box.runModal();
}

int messageBox(std::string_view text, MessageBoxIcon icon) {
    MessageBoxDialog box(text, icon, Dialog::active());
    return box.runModal();
}

void Application::onHelp() {
    messageBox("No help is available for this program.", MessageBoxIcon::information);
}

}  // namespace ui
