/*
 * The list's state is its entries, the first row shown (`top_`) and an optional selection.
 * LB_ADDSTRING appends entries up to `capacity_`. Keys, the wheel and scroll-bar hits all move
 * `top_` through `scrollBy`, or set it to an end. `state()` bundles these values with the
 * scroll-bar style and focus, for both painting and mouse hit-testing.
 */
#include "ui/controls/list_box.h"

#include <algorithm>

namespace ui {

ListBox::ListBox(ControlHost& host, const ControlTemplate& source)
    : Control(host, source), capacity_(defaultCapacity()) {}

// A function-local static. Each list box copies its value when built, so a change only reaches
// boxes created afterwards.
std::size_t& ListBox::defaultCapacity() {
    static std::size_t capacity = 32767;
    return capacity;
}

std::size_t ListBox::maxTop() const {
    // A box shorter than one row still counts as one row. With 10 entries and 4 rows, the last top
    // is 6. With no rows shown it is 9. With fewer entries than rows it is 0.
    const auto rows = static_cast<std::size_t>(std::max(1, visibleRows()));
    return entries_.size() > rows ? entries_.size() - rows : 0;
}

void ListBox::scrollBy(int rows) {
    // Computed as a signed long so that moving up past the first row cannot wrap the unsigned
    // index. For example, top 2 with rows -5 gives -3, which is clamped to 0.
    const long target = static_cast<long>(top_) + rows;
    top_ = static_cast<std::size_t>(std::clamp<long>(target, 0, static_cast<long>(maxTop())));
}

// Only LB_GETCOUNT and LB_ADDSTRING are answered. Every other message gets 0.
MessageResult ListBox::onMessage(MessageId message, WParam, LParam lParam) {
    if (message == LB_GETCOUNT)
        return static_cast<MessageResult>(entries_.size());
    if (message != LB_ADDSTRING)
        return 0;
    // lParam carries a pointer to a NUL-terminated string; a zero pointer is refused.
    if (lParam == 0)
        return LB_ERR;
    // A full list adds nothing, tells the dialog, and returns the error to the sender.
    if (entries_.size() >= capacity_) {
        notify(LBN_ERRSPACE);
        return LB_ERRSPACE;
    }
    entries_.emplace_back(reinterpret_cast<const char*>(lParam));
    // Entries are appended, so the new one's index is the last.
    return static_cast<MessageResult>(entries_.size() - 1);
}

bool ListBox::onKey(const KeyEvent& key) {
    switch (key.key) {
        case Key::up:
            scrollBy(-1);
            return true;
        case Key::down:
            scrollBy(1);
            return true;
        case Key::pageUp:
            // A page is `visibleRows()`, which is 0 in a box shorter than a row, so paging then
            // does nothing.
            scrollBy(-visibleRows());
            return true;
        case Key::pageDown:
            scrollBy(visibleRows());
            return true;
        case Key::home:
            top_ = 0;
            return true;
        case Key::end:
            top_ = maxTop();
            return true;
        default:
            return false;
    }
}

ListState ListBox::state(bool focused) const {
    return {entries_, top_, selection_, hasScrollBar(), focused};
}

int ListBox::visibleRows() const {
    return rect().height / look().listRowHeight();
}

bool ListBox::onMouse(const MouseEvent& mouse, Point at) {
    // Wheel buttons scroll three rows, whatever the action.
    if (mouse.button == wheelUpButton) {
        scrollBy(-3);
        return true;
    }
    if (mouse.button == wheelDownButton) {
        scrollBy(3);
        return true;
    }
    // Drags and releases are claimed but change nothing.
    if (mouse.action != MouseAction::press)
        return true;
    // The rectangle starts at the origin, so `at` is read relative to the box.
    const ListHit hit = look().listHit({0, 0, rect().width, rect().height}, state(false), at);
    switch (hit.part) {
        case ListHit::Part::lineUp:
            scrollBy(-1);
            break;
        case ListHit::Part::lineDown:
            scrollBy(1);
            break;
        case ListHit::Part::pageUp:
            scrollBy(-visibleRows());
            break;
        case ListHit::Part::pageDown:
            scrollBy(visibleRows());
            break;
        case ListHit::Part::entry:
            // `hit.row` counts from the first row shown. With top 5, row 2 selects entry 7. A
            // negative row or a row past the last entry leaves the selection as it was.
            if (!hasStyle(LBS_NOSEL) && hit.row >= 0) {
                const std::size_t index = top_ + static_cast<std::size_t>(hit.row);
                if (index < entries_.size())
                    selection_ = index;
            }
            break;
        case ListHit::Part::none:
            break;
    }
    return true;
}

void ListBox::paint(Painter& painter, const PaintState& paintState) const {
    painter.list(rect(), state(paintState.focused));
}

std::optional<Point> ListBox::caret() const {
    return look().areaCaret(rect());
}

void ListBox::describe(AccessibleControl& accessible) const {
    accessible.role = AccessibleRole::list;
    accessible.name.clear();  // the legend before it names it
    accessible.items = entries_;
}

}  // namespace ui
