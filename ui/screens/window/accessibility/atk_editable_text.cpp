// AtkEditableText: a screen reader may set a field's text, or insert into it
// and delete from it. Each is one request to the toolkit to replace the text,
// which keeps the field's limits as a paste does.

#include <algorithm>
#include <string>
#include <utility>

#include "ui/screens/window/accessibility/accessible_object.h"
#include "ui/text/cp1252.h"

namespace ui::window {
namespace {

// The text as the toolkit holds it: Windows-1252, without what it has no byte for.
std::string windows1252Of(const gchar* utf8, gint length = -1) {
    const std::string text = length < 0 ? std::string(utf8) : std::string(utf8, length);
    return cp1252::fromUtf8(text);
}

void replaceText(AtkEditableText* editable, std::string text) {
    const ObjectView view = viewOf(editable);
    const AccessibleControl* control = view.control();
    if (control == nullptr || !control->states.editable)
        return;
    view.owner->request(AccessibleRequest::Action::setText, view.place, std::move(text));
}

void setContents(AtkEditableText* editable, const gchar* text) {
    replaceText(editable, windows1252Of(text));
}

void insertText(AtkEditableText* editable, const gchar* text, gint length, gint* position) {
    const AccessibleControl* control = viewOf(editable).control();
    if (control == nullptr)
        return;
    std::string contents = control->text;
    const auto at =
        static_cast<std::size_t>(std::clamp(*position, 0, static_cast<int>(contents.size())));
    const std::string inserted = windows1252Of(text, length);
    contents.insert(at, inserted);
    *position = static_cast<gint>(at + inserted.size());
    replaceText(editable, std::move(contents));
}

void deleteText(AtkEditableText* editable, gint start, gint end) {
    const AccessibleControl* control = viewOf(editable).control();
    if (control == nullptr)
        return;
    std::string contents = control->text;
    const int size = static_cast<int>(contents.size());
    const int from = std::clamp(start, 0, size);
    const int to = end < 0 ? size : std::clamp(end, from, size);
    contents.erase(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
    replaceText(editable, std::move(contents));
}

}  // namespace

void initEditableTextInterface(gpointer iface, gpointer /*data*/) {
    auto* editable = static_cast<AtkEditableTextIface*>(iface);
    editable->set_text_contents = setContents;
    editable->insert_text = insertText;
    editable->delete_text = deleteText;
}

}  // namespace ui::window
