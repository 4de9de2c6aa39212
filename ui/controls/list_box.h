#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "ui/controls/control.h"

// A list box: LB_ADDSTRING appends entries in order (this toolkit's lists are
// never sorted); with LBS_NOSEL nothing can be selected. It scrolls
// vertically by keys while it has the focus (Up and Down a row, Page Up and
// Page Down a page, Home and End to the ends), by the wheel and by its scroll
// bar, which also shows the focus. An entry beyond its capacity is refused
// with LB_ERRSPACE and LBN_ERRSPACE to the dialog.

namespace ui {

class ListBox : public Control {
  public:
    ListBox(ControlHost& host, const ControlTemplate& source);

    bool canFocus() const override { return isEnabled(); }

    const std::vector<std::string>& entries() const { return entries_; }
    std::optional<std::size_t> selection() const { return selection_; }
    std::size_t topIndex() const { return top_; }
    std::size_t capacity() const { return capacity_; }
    void setCapacity(std::size_t capacity) { capacity_ = capacity; }
    // The capacity new list boxes get; tests lower it to provoke LBN_ERRSPACE.
    static std::size_t& defaultCapacity();

    // Rows of entries shown at once.
    int visibleRows() const;
    void scrollBy(int rows);

    MessageResult onMessage(MessageId message, WParam wParam, LParam lParam) override;
    bool onKey(const KeyEvent& key) override;
    bool onMouse(const MouseEvent& mouse, Point at) override;
    bool takesMouse() const override { return isEnabled(); }
    void paint(Painter& painter, const PaintState& state) const override;
    std::optional<Point> caret() const override;

  protected:
    void describe(AccessibleControl& accessible) const override;

  private:
    bool hasScrollBar() const { return hasStyle(WS_VSCROLL); }
    // What a look draws and hit-tests.
    ListState state(bool focused) const;
    std::size_t maxTop() const;

    std::vector<std::string> entries_;
    std::optional<std::size_t> selection_;
    std::size_t top_ = 0;
    std::size_t capacity_;
};

}  // namespace ui
