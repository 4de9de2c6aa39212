/*
 * Holds the system menu's items, its open flag and its highlighted index, and turns keys and
 * clicks into the id of the chosen command. Opening resets the highlight to -1 and steps forward,
 * so it lands on the first enabled item that is not a separator. Each way of choosing closes the
 * menu before it returns the id, while Esc closes it without one.
 */
#include "ui/dialog/system_menu.h"

#include <algorithm>
#include <cctype>

#include "ui/text/text_layout.h"

namespace ui {

void SystemMenu::setEnabled(unsigned id, bool enabled) {
    for (MenuItem& item : items_)
        if (item.id == id)
            item.enabled = enabled;
}

void SystemMenu::open() {
    if (items_.empty())
        return;
    open_ = true;
    highlighted_ = -1;
    step(1);
}

void SystemMenu::step(int direction) {
    const auto count = static_cast<int>(items_.size());
    // Tries at most count positions, so when no item can be chosen the highlight stays where it
    // was.
    for (int i = 1; i <= count; ++i) {
        // The double modulo keeps negative steps in range: with 5 items, highlight 0 and direction
        // -1, (0 - 1) % 5 is -1, and (-1 + 5) % 5 gives 4.
        const int index = ((highlighted_ + direction * i) % count + count) % count;
        const MenuItem& item = items_[static_cast<std::size_t>(index)];
        if (!item.isSeparator() && item.enabled) {
            highlighted_ = index;
            return;
        }
    }
}

std::optional<unsigned> SystemMenu::onKey(const KeyEvent& key) {
    switch (key.key) {
        case Key::escape:
            close();
            return std::nullopt;
        case Key::up:
            step(-1);
            return std::nullopt;
        case Key::down:
            step(1);
            return std::nullopt;
        case Key::enter:
            // With nothing highlighted (-1), Enter chooses nothing and leaves the menu open.
            if (highlighted_ < 0)
                return std::nullopt;
            close();
            return items_[static_cast<std::size_t>(highlighted_)].id;
        case Key::character: {
            // The first enabled item whose mnemonicOf result equals the lower-cased byte wins,
            // whatever is highlighted.
            const char wanted = static_cast<char>(std::tolower(key.byte));
            for (const MenuItem& item : items_) {
                if (item.isSeparator() || !item.enabled || mnemonicOf(item.text) != wanted)
                    continue;
                close();
                return item.id;
            }
            return std::nullopt;
        }
        default:
            return std::nullopt;
    }
}

std::optional<unsigned> SystemMenu::choose(int index) {
    if (index < 0 || index >= static_cast<int>(items_.size()))
        return std::nullopt;
    const MenuItem& item = items_[static_cast<std::size_t>(index)];
    if (item.isSeparator() || !item.enabled)
        return std::nullopt;
    close();
    return item.id;
}

std::vector<MenuState::Item> SystemMenu::shownItems() const {
    std::vector<MenuState::Item> shown;
    for (const MenuItem& item : items_)
        shown.push_back({item.isSeparator() ? std::string_view() : item.text, item.enabled});
    return shown;
}

}  // namespace ui
