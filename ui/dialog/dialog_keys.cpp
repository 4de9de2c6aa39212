/*
 * Turns a key press into the dialog manager's action by checking rules in a fixed order, so an
 * earlier rule hides a key from the later ones: Ctrl+C, the open system menu, F1, Alt+Space, the
 * minimised state, then Tab, Enter and Esc, Alt mnemonics, Space, the focused control and last a
 * plain-letter mnemonic. Focus moves through tabStopAfter, which scans the dialog's controls in
 * their order and wraps at either end. Mnemonics search the same order, and the first match wins.
 */
#include "ui/dialog/dialog_keys.h"

#include <cctype>

#include "ui/dialog/application.h"
#include "ui/dialog/dialog_window.h"

namespace ui {

namespace {

bool isSpace(const KeyEvent& key) {
    return key.key == Key::space || (key.key == Key::character && key.byte == ' ');
}

bool noModifiers(const KeyEvent& key) {
    return key.modifiers == Modifiers{};
}

void pressMnemonic(DialogWindow& dialog, char letter) {
    // The letter is lower-cased before it is compared, and only the first visible, enabled control
    // in control order with that mnemonic takes it.
    const char wanted = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    for (const auto& c : dialog.controls()) {
        if (!c->isVisible() || !c->isEnabled() || c->mnemonic() != wanted)
            continue;
        if (c->kind() == ControlKind::staticText || c->kind() == ControlKind::groupBox) {
            // A label's mnemonic moves to the next tab stop after it.
            dialog.setFocus(tabStopAfter(dialog.controls(), c.get(), true));
            return;
        }
        // Push buttons are clicked without taking the focus; other controls get the focus and then
        // their activation.
        if (!c->isPushButton())
            dialog.setFocus(c.get());
        c->activate();
        return;
    }
}

void pressDefault(DialogWindow& dialog) {
    const int id = dialog.defaultId();
    // A default button that exists but is disabled swallows Enter; when no control has the default
    // id, the command is still sent.
    if (Control* button = dialog.control(id); button && !button->isEnabled())
        return;
    dialog.command(id);
}

void help() {
    Application& app = Application::instance();
    if (DialogWindow* main = app.mainWindow())
        main->command(ID_HELP);
    else
        app.onCommand(ID_HELP);
}

}  // namespace

Control* tabStopAfter(std::span<const std::unique_ptr<Control>> controls, const Control* from,
                      bool forward) {
    const auto count = static_cast<int>(controls.size());
    if (count == 0)
        return nullptr;
    // Without `from` among the controls, the scan starts just outside the list: before index 0
    // going forward, after the last going back.
    int start = forward ? -1 : count;
    for (int i = 0; i < count; ++i)
        if (controls[static_cast<std::size_t>(i)].get() == from)
            start = i;
    for (int step = 1; step <= count; ++step) {
        // Adding count before the second modulo keeps a backward step in range: with four controls
        // and start 0, one step back gives (-1 % 4 + 4) % 4 = 3, the last control.
        const int index = ((start + (forward ? step : -step)) % count + count) % count;
        Control* candidate = controls[static_cast<std::size_t>(index)].get();
        if (candidate->isTabStop() && candidate->isVisible() && candidate->isEnabled() &&
            candidate->canFocus())
            return candidate;
    }
    return nullptr;
}

void moveFocus(DialogWindow& dialog, bool forward) {
    dialog.setFocus(tabStopAfter(dialog.controls(), dialog.focus(), forward));
}

void handleDialogKey(DialogWindow& dialog, const KeyEvent& key) {
    Control* focus = dialog.focus();
    // Ctrl+C is tested before the system menu and the minimised state, so it is either taken by
    // the focused control or interrupts the screen.
    if (isCtrlLetter(key, 'c')) {
        // Copy in an answer field; anywhere else the terminal's old meaning:
        // the program ends.
        const bool copied =
            focus && !dialog.isMinimized() && !dialog.isSystemMenuOpen() && focus->onKey(key);
        if (!copied)
            Application::instance().screen().interrupt();
        return;
    }
    // While the menu is open it gets every other key, even one that chooses nothing.
    if (dialog.isSystemMenuOpen()) {
        if (const std::optional<unsigned> chosen = dialog.systemMenu().onKey(key))
            dialog.systemCommand(*chosen);
        return;
    }
    if (key.key == Key::f1 && noModifiers(key)) {
        help();
        return;
    }
    if (isSpace(key) && key.modifiers.alt) {
        if (dialog.dialogTemplate().hasSystemMenu())
            dialog.systemMenu().open();
        return;
    }
    if (dialog.isMinimized()) {
        if (key.key == Key::enter)
            dialog.restore();
        return;
    }
    switch (key.key) {
        case Key::tab:
            // Tab with Alt or Ctrl is swallowed without moving the focus.
            if (!key.modifiers.alt && !key.modifiers.ctrl)
                moveFocus(dialog, !key.modifiers.shift);
            return;
        case Key::enter:
            if (focus && focus->isPushButton())
                focus->activate();
            else
                pressDefault(dialog);
            return;
        case Key::escape:
            dialog.command(IDCANCEL);
            return;
        default:
            break;
    }
    if (key.key == Key::character && key.modifiers.alt) {
        pressMnemonic(dialog, static_cast<char>(key.byte));
        return;
    }
    if (isSpace(key) && focus && !focus->wantsCharacters()) {
        focus->activate();
        return;
    }
    if (focus && focus->onKey(key))
        return;
    // A letter without Ctrl falls back to a mnemonic only after the focused control declined it.
    if (key.key == Key::character && !key.modifiers.ctrl && (!focus || !focus->wantsCharacters()))
        pressMnemonic(dialog, static_cast<char>(key.byte));
}

}  // namespace ui
