// AtkText: an answer field's contents, its caret and selection, and a label's
// text. The toolkit's text is Windows-1252, one byte a character, so offsets
// are the same on both sides; what leaves goes out as UTF-8.

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

#include "ui/screens/window/accessibility/accessible_object.h"
#include "ui/text/cp1252.h"

namespace ui::window {
namespace {

std::string_view textOf(AtkText* text) {
    const AccessibleControl* control = viewOf(text).control();
    if (control == nullptr)
        return {};
    return control->role == AccessibleRole::textField ? std::string_view(control->text)
                                                      : std::string_view(control->name);
}

gchar* utf8Copy(std::string_view windows1252) {
    return g_strdup(cp1252::toUtf8(cp1252::toUnicode(windows1252)).c_str());
}

int clampOffset(int offset, std::string_view text) {
    return std::clamp(offset, 0, static_cast<int>(text.size()));
}

gchar* textBetween(AtkText* text, gint start, gint end) {
    const std::string_view all = textOf(text);
    const int from = clampOffset(start, all);
    const int to = end < 0 ? static_cast<int>(all.size()) : clampOffset(end, all);
    return utf8Copy(to > from ? all.substr(from, to - from) : std::string_view());
}

gunichar characterAt(AtkText* text, gint offset) {
    const std::string_view all = textOf(text);
    if (offset < 0 || offset >= static_cast<int>(all.size()))
        return 0;
    return cp1252::toUnicode(static_cast<unsigned char>(all[static_cast<std::size_t>(offset)]));
}

gint characterCount(AtkText* text) {
    return static_cast<gint>(textOf(text).size());
}

gint caretOffset(AtkText* text) {
    const AccessibleControl* control = viewOf(text).control();
    return control != nullptr && control->role == AccessibleRole::textField ? control->caret : 0;
}

// Letters, digits and '_' make words, as Ctrl+Left and Ctrl+Right see them.
bool inWord(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' ||
           static_cast<unsigned char>(c) >= 0xC0;
}

// The word around the offset with what follows it up to the next word: the
// span a screen reader reads as one word.
std::pair<int, int> wordAround(std::string_view all, int offset) {
    const auto size = static_cast<int>(all.size());
    int start = std::min(offset, size);
    while (start > 0 && inWord(all[start - 1]))
        --start;
    int end = start;
    while (end < size && inWord(all[end]))
        ++end;
    while (end < size && !inWord(all[end]))
        ++end;
    return {start, end};
}

gchar* stringAt(AtkText* text, gint offset, AtkTextGranularity granularity, gint* start,
                gint* end) {
    const std::string_view all = textOf(text);
    const int at = clampOffset(offset, all);
    std::pair<int, int> span{0, static_cast<int>(all.size())};  // a line, a sentence, a paragraph
    if (granularity == ATK_TEXT_GRANULARITY_CHAR)
        span = {at, std::min(at + 1, static_cast<int>(all.size()))};
    else if (granularity == ATK_TEXT_GRANULARITY_WORD)
        span = wordAround(all, at);
    *start = span.first;
    *end = span.second;
    return utf8Copy(all.substr(span.first, span.second - span.first));
}

// The older way of asking, by boundary; the answers are the same spans.
gchar* textAt(AtkText* text, gint offset, AtkTextBoundary boundary, gint* start, gint* end) {
    AtkTextGranularity granularity = ATK_TEXT_GRANULARITY_LINE;
    if (boundary == ATK_TEXT_BOUNDARY_CHAR)
        granularity = ATK_TEXT_GRANULARITY_CHAR;
    else if (boundary == ATK_TEXT_BOUNDARY_WORD_START || boundary == ATK_TEXT_BOUNDARY_WORD_END)
        granularity = ATK_TEXT_GRANULARITY_WORD;
    return stringAt(text, offset, granularity, start, end);
}

gint selectionCount(AtkText* text) {
    const AccessibleControl* control = viewOf(text).control();
    return control != nullptr && control->selectionEnd > control->selectionStart ? 1 : 0;
}

gchar* selection(AtkText* text, gint index, gint* start, gint* end) {
    const AccessibleControl* control = viewOf(text).control();
    if (control == nullptr || index != 0 || selectionCount(text) == 0) {
        *start = *end = 0;
        return nullptr;
    }
    *start = control->selectionStart;
    *end = control->selectionEnd;
    return textBetween(text, *start, *end);
}

// One run of attributes over the whole text: the field has one font and colour.
// A screen reader reads nothing of a field whose run is empty.
AtkAttributeSet* runAttributes(AtkText* text, gint offset, gint* start, gint* end) {
    *start = 0;
    *end = characterCount(text);
    (void)offset;
    return nullptr;
}

AtkAttributeSet* defaultAttributes(AtkText* /*text*/) {
    return nullptr;
}

}  // namespace

void initTextInterface(gpointer iface, gpointer /*data*/) {
    auto* text = static_cast<AtkTextIface*>(iface);
    text->get_text = textBetween;
    text->get_character_at_offset = characterAt;
    text->get_character_count = characterCount;
    text->get_caret_offset = caretOffset;
    text->get_string_at_offset = stringAt;
    text->get_text_at_offset = textAt;
    text->get_n_selections = selectionCount;
    text->get_selection = selection;
    text->get_run_attributes = runAttributes;
    text->get_default_attributes = defaultAttributes;
}

}  // namespace ui::window
