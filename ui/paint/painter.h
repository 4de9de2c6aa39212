#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "ui/base/dialog_units.h"
#include "ui/base/geometry.h"
#include "ui/base/icon.h"
#include "ui/text/text_layout.h"

// How the classic look draws each kind of thing. Controls and dialogs say what
// they are and in which state; a look decides the cells or the pixels. There
// are two looks: cells for a terminal, pixels for a desktop window. Neither
// leaks into the controls.
//
// A Look measures (it needs no surface: input is hit-tested with it); a
// Painter paints with a look's measures onto one surface. Every rectangle is
// in the look's own units (cells or pixels); templates turn into them through
// `Look::place`. Texts are Windows-1252.

namespace ui {

// A label as written in a template: '&' marks the next letter as the mnemonic
// ("&&" is one ampersand), unless `prefix` is false.
struct Label {
    std::string_view text{};
    bool prefix = true;
};

enum class FrameShape { raised, sunken, etched, flat };  // flat: one line (WS_BORDER)
enum class TextAlign { left, centre };

struct ButtonState {
    bool pressed = false;    // held down by the mouse
    bool isDefault = false;  // Enter would press it: the dark outline
    bool focused = false;    // the dotted focus (bold label in cells)
    bool enabled = true;
};

struct EditFieldState {
    std::string_view text{};     // the whole contents
    std::size_t firstShown = 0;  // the first character scrolled into view
    std::size_t selectionFrom = 0;
    std::size_t selectionTo = 0;         // from == to: nothing selected
    std::optional<std::size_t> caret{};  // where the caret stands, while focused
    bool enabled = true;
};

struct ListState {
    std::span<const std::string> entries{};
    std::size_t top = 0;                     // the first entry shown
    std::optional<std::size_t> selection{};  // the entry drawn selected
    bool scrollBar = true;
    bool focused = false;  // the keys move the list
};

// Where a click in a list landed.
struct ListHit {
    enum class Part { entry, lineUp, lineDown, pageUp, pageDown, none } part = Part::none;
    int row = 0;  // with Part::entry: rows below the top entry
};

struct CaptionState {
    std::string_view caption{};
    bool titleBar = true;  // false: a plain border instead of the caption bar
    bool active = true;
    bool systemMenu = false;  // the box at the left
    bool minimizeBox = false;
    bool closeBox = false;
    Icon icon{};  // the small icon in the system-menu box, if any
};

struct MenuState {
    struct Item {
        std::string_view text{};  // empty: a separator
        bool enabled = true;
    };
    std::span<const Item> items{};
    int highlighted = -1;
};

// A picture at its own size: a bitmap, an icon at a size, or one frame of a clip.
struct PictureRef {
    enum class Kind { bitmap, icon, clipFrame } kind = Kind::bitmap;
    int resource = 0;
    int frame = 0;      // for a clip
    int iconSize = 32;  // for an icon: 16, 32 or 48 pixels
};

// The measures of a window's frame, in the look's units.
struct FrameMetrics {
    int border = 1;         // left, right and bottom
    int captionHeight = 1;  // the top, caption bar included (a border when there is none)
};

// The client size of a minimised dialog's tile, in pixels: an icon and its margin.
inline constexpr int minimizedClientPixels = 36;

class Look : public TextMeasure {
  public:
    virtual ~Look() = default;

    // Templates to the look's units: a control's rectangle in its client
    // area, by its edges (neighbours that touch in units touch here too) or
    // by its own size (push buttons of one height keep one height).
    virtual Rect place(units::UnitRect r) const = 0;
    virtual Rect placeOwnSize(units::UnitRect r) const = 0;
    // A picture of so many pixels standing at a template's point.
    virtual Size pictureSize(units::UnitRect at, Size pixels) const = 0;
    // A picture's size in pixels in the look's units (the icon in a client area).
    virtual Point fromPixels(Point pixels) const = 0;
    // A size in the look's units as dialog units, rounded up: what a template
    // needs to hold it (the message box sizes itself so).
    virtual Size toUnits(Size size) const = 0;

    // Text.
    int textWidth(std::string_view text) const override = 0;
    virtual int lineHeight() const = 0;

    // The window frame around a client area, and its caption boxes (empty
    // where the caption has none), relative to the window's top-left.
    virtual FrameMetrics frameMetrics(bool caption) const = 0;
    virtual Rect systemMenuBox(Size window, const CaptionState& caption) const = 0;
    virtual Rect minimizeBox(Size window, const CaptionState& caption) const = 0;
    virtual Rect closeBox(Size window, const CaptionState& caption) const = 0;
    // The narrowest window whose caption bar shows the whole caption beside its boxes.
    virtual int captionedWidth(const CaptionState& caption) const = 0;
    // A minimised dialog's tile on a desktop of this size, and the part of
    // the tile that its WM_PAINT paints (the icon's place).
    virtual Rect minimizedTile(Size desktop) const = 0;
    virtual Rect minimizedTileClient(Rect tile) const = 0;

    // Controls' insides.
    virtual Rect editTextArea(Rect field) const = 0;  // where an edit field's text goes
    virtual int listRowHeight() const = 0;
    virtual ListHit listHit(Rect list, const ListState& state, Point at) const = 0;
    virtual int checkBoxLabelOffset() const = 0;  // from the box's left to the label's
    // Where a terminal's cursor stands while the control has the focus;
    // nothing where the look shows the focus otherwise.
    virtual std::optional<Point> pushButtonCaret(Rect button, Label label) const = 0;
    virtual std::optional<Point> checkBoxCaret(Rect box, Label label) const = 0;
    // A control that shows an area (a list, a clip): its top-left, where a
    // list shows its top entry.
    virtual std::optional<Point> areaCaret(Rect area) const = 0;

    // The system menu's popup.
    virtual Size menuSize(std::span<const MenuState::Item> items) const = 0;
    virtual int menuItemAt(std::span<const MenuState::Item> items, Point at) const = 0;  // -1: none
};

class Painter {
  public:
    virtual ~Painter() = default;
    virtual const Look& look() const = 0;

    // Everything below is drawn relative to the origin and cut at the clip
    // (both in the surface's coordinates).
    virtual void setOrigin(Point origin) = 0;
    virtual Point origin() const = 0;
    virtual void setClip(Rect clip) = 0;
    virtual Rect clip() const = 0;

    virtual void fillDesktop(Rect area) = 0;
    virtual void fillFace(Rect area) = 0;
    virtual void frame(Rect r, FrameShape shape) = 0;
    virtual void windowFrame(Rect window, const CaptionState& caption) = 0;
    virtual void pushButton(Rect r, Label label, const ButtonState& state) = 0;
    virtual void editField(Rect r, const EditFieldState& state) = 0;
    virtual void checkBox(Rect r, Label label, bool checked, const ButtonState& state) = 0;
    virtual void list(Rect r, const ListState& state) = 0;
    virtual void groupBox(Rect r, Label label) = 0;
    virtual void progressBar(Rect r, int low, int high, int position) = 0;
    // Lines wrapped at words to the width, by the look's measure; with
    // `middle`, centred in the height as well.
    virtual void text(Rect r, Label label, TextAlign align, bool enabled = true,
                      bool middle = false) = 0;
    // False when the picture cannot be painted (draw the placeholder then).
    virtual bool picture(Rect r, const PictureRef& picture) = 0;
    virtual void placeholder(Rect r, std::string_view name) = 0;  // a picture that is missing
    virtual void menu(Rect r, const MenuState& state) = 0;
    // A minimised dialog's tile: its background and the caption below the icon.
    virtual void minimizedTile(Rect tile, std::string_view caption) = 0;
};

}  // namespace ui
