/*
 * Compares two descriptions of one window and lists the events a screen reader should hear. If the
 * role differs, or the controls differ in count, ids or roles, it returns a single
 * controlsReplaced and nothing else. Otherwise controls are matched by index. Focus losses come
 * first, then each control's changes in index order, then focus gains.
 */
#include "ui/screens/accessible_changes.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace ui {
namespace {

using Kind = AccessibleChange::Kind;

bool sameControls(const AccessibleWindow& before, const AccessibleWindow& after) {
    // Given both ranges, std::equal also checks the counts, so the later loops can index both
    // vectors by after's count.
    return std::equal(before.controls.begin(), before.controls.end(), after.controls.begin(),
                      after.controls.end(), [](const auto& a, const auto& b) {
                          return a.id == b.id && a.role == b.role;
                      });
}

// A change of text as one deletion and one insertion at the first place the
// two texts differ, as an edit field reports a replaced selection.
void addTextChanges(std::vector<AccessibleChange>& changes, int index, std::string_view before,
                    std::string_view after) {
    if (before == after)
        return;
    const std::size_t shorter = std::min(before.size(), after.size());
    std::size_t prefix = 0;
    while (prefix < shorter && before[prefix] == after[prefix])
        ++prefix;
    std::size_t suffix = 0;
    // The suffix is capped at shorter - prefix so the two never overlap; e.g. "aa" to "aaa" gives
    // prefix 2 and suffix 0, an insertion of "a" at offset 2.
    while (suffix < shorter - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    const auto offset = static_cast<int>(prefix);
    // E.g. "abcd" to "axd": prefix 1, suffix 1, so "bc" is deleted and "x" is inserted, both at
    // offset 1, the deletion reported first.
    const std::string_view deleted = before.substr(prefix, before.size() - prefix - suffix);
    const std::string_view inserted = after.substr(prefix, after.size() - prefix - suffix);
    if (!deleted.empty())
        changes.push_back({Kind::textDeleted, index, offset, std::string(deleted), false});
    if (!inserted.empty())
        changes.push_back({Kind::textInserted, index, offset, std::string(inserted), false});
}

void addStateChange(std::vector<AccessibleChange>& changes, Kind kind, int index, bool before,
                    bool after) {
    // The change carries the new value in `on`.
    if (before != after)
        changes.push_back({kind, index, 0, {}, after});
}

void addControlChanges(std::vector<AccessibleChange>& changes, int index,
                       const AccessibleControl& before, const AccessibleControl& after) {
    if (before.name != after.name)
        changes.push_back({Kind::nameChanged, index, 0, {}, false});
    addTextChanges(changes, index, before.text, after.text);
    // The offset carries the caret's new place.
    if (before.caret != after.caret)
        changes.push_back({Kind::caretMoved, index, after.caret, {}, false});
    // An empty selection is no selection, wherever the caret takes it.
    const bool selectedBefore = before.selectionEnd > before.selectionStart;
    const bool selectedAfter = after.selectionEnd > after.selectionStart;
    // E.g. empty selections moving from 3..3 to 5..5 report nothing, while 2..5 becoming 5..5
    // reports the selection cleared.
    if ((selectedBefore || selectedAfter) && (before.selectionStart != after.selectionStart ||
                                              before.selectionEnd != after.selectionEnd))
        changes.push_back({Kind::selectionChanged, index, 0, {}, false});
    addStateChange(changes, Kind::checkedChanged, index, before.states.checked,
                   after.states.checked);
    addStateChange(changes, Kind::enabledChanged, index, before.states.enabled,
                   after.states.enabled);
    if (before.value != after.value)
        changes.push_back({Kind::valueChanged, index, 0, {}, false});
    if (before.items != after.items)
        changes.push_back({Kind::itemsChanged, index, 0, {}, false});
}

}  // namespace

std::vector<AccessibleChange> changesBetween(const AccessibleWindow& before,
                                             const AccessibleWindow& after) {
    std::vector<AccessibleChange> changes;
    // A rebuilt window is reported alone, so no caption change goes with it.
    if (before.role != after.role || !sameControls(before, after)) {
        changes.push_back({Kind::controlsReplaced, -1, 0, {}, false});
        return changes;
    }
    if (before.caption != after.caption)
        changes.push_back({Kind::captionChanged, -1, 0, {}, false});
    const auto count = static_cast<int>(after.controls.size());
    for (int i = 0; i < count; ++i)
        if (before.controls[i].states.focused && !after.controls[i].states.focused)
            changes.push_back({Kind::focusLost, i, 0, {}, false});
    for (int i = 0; i < count; ++i)
        addControlChanges(changes, i, before.controls[i], after.controls[i]);
    // Gains come after every other change, so the newly focused control is announced last.
    for (int i = 0; i < count; ++i)
        if (!before.controls[i].states.focused && after.controls[i].states.focused)
            changes.push_back({Kind::focusGained, i, 0, {}, false});
    return changes;
}

}  // namespace ui
