#include "ui/controls/control.h"

#include "ui/text/text_layout.h"

namespace ui {

namespace {

// Push buttons of one size look alike wherever they stand; every other
// control has its edges placed, so that controls that touch in units touch
// on the screen as well.
Rect placeOf(const Look& look, const ControlTemplate& source) {
    return source.kind == ControlKind::pushButton ? look.placeOwnSize(source.rect)
                                                  : look.place(source.rect);
}

}  // namespace

Control::Control(ControlHost& host, const ControlTemplate& source)
    : host_(host),
      source_(source),
      id_(source.id),
      kind_(source.kind),
      style_(source.style),
      text_(source.text),
      rect_(placeOf(host.look(), source)),
      visible_(ui::hasStyle(source.style, WS_VISIBLE)),
      enabled_(!ui::hasStyle(source.style, WS_DISABLED)) {}

std::optional<char> Control::mnemonic() const {
    if (kind_ == ControlKind::edit || kind_ == ControlKind::listBox)
        return std::nullopt;
    if (kind_ == ControlKind::staticText && hasStyle(SS_NOPREFIX))
        return std::nullopt;
    return mnemonicOf(text_);
}

AccessibleControl Control::accessible() const {
    AccessibleControl accessible;
    accessible.id = id_;
    const bool prefix = !(kind_ == ControlKind::staticText && hasStyle(SS_NOPREFIX));
    accessible.name = plainText(parseLabel(text_, prefix));
    accessible.mnemonic = mnemonic();
    accessible.rect = rect_;
    accessible.states.enabled = enabled_;
    accessible.states.focusable = canFocus();
    describe(accessible);
    return accessible;
}

}  // namespace ui
