/*
 * Keeps the ATK objects of one window in step with its description. The constructor builds the
 * window object, one object per control and one per list entry, and each object points back at
 * this owner with its place. update compares the new description with the last one. When the
 * controls are replaced, every child is torn down and rebuilt between remove and add signals;
 * smaller changes each become one ATK signal or state notice through emit. The owner methods turn
 * a place into objects, indices, desktop rectangles and host requests tagged with the window's
 * key.
 */
#include "ui/screens/window/accessibility/accessible_window_objects.h"

#include <string>
#include <utility>

#include "ui/text/cp1252.h"

namespace ui::window {
namespace {

// The description's text is Windows-1252 while ATK signals carry UTF-8, so it passes through
// Unicode on the way.
std::string utf8Of(std::string_view windows1252) {
    return cp1252::toUtf8(cp1252::toUnicode(windows1252));
}

void notifyState(AtkObject* object, AtkStateType state, bool on) {
    atk_object_notify_state_change(object, state, on ? TRUE : FALSE);
}

// Emits the detailed signal, such as "children-changed::add", with the child's index and object.
void childrenChanged(AtkObject* parent, const char* how, int index, AtkObject* child) {
    const std::string signal = std::string("children-changed::") + how;
    g_signal_emit_by_name(parent, signal.c_str(), index, child);
}

}  // namespace

AccessibleWindowObjects::AccessibleWindowObjects(const void* key, AccessibleWindow description,
                                                 AccessibleWindowHost& host)
    : key_(key), description_(std::move(description)), host_(host) {
    // The window's place is the default {-1, -1}, which every owner method reads as the window
    // itself.
    window_ = makeAccessibleObject(atkRoleOf(description_.role), *this, {});
    buildControls();
}

// Controls and entries are marked defunct first, then the window, all before the AtkRef members
// release them. No object is left answering from a description that is being destroyed.
AccessibleWindowObjects::~AccessibleWindowObjects() {
    dropControls();
    markDefunct(window_.get());
}

// Builds controls_ and items_ side by side, so index i in each matches description_.controls[i].
// controlObject, childOf and emit rely on that match. Entry j of control i gets the place {i, j}.
void AccessibleWindowObjects::buildControls() {
    const auto count = static_cast<int>(description_.controls.size());
    for (int i = 0; i < count; ++i) {
        const AccessibleControl& control = description_.controls[static_cast<std::size_t>(i)];
        controls_.push_back(makeAccessibleObject(atkRoleOf(control.role), *this, {i, -1}));
        std::vector<AtkRef> items;
        for (int item = 0; item < static_cast<int>(control.items.size()); ++item)
            items.push_back(makeAccessibleObject(ATK_ROLE_LIST_ITEM, *this, {i, item}));
        items_.push_back(std::move(items));
    }
}

// The objects go dead before the controls they stood for do.
void AccessibleWindowObjects::dropControls() {
    for (auto& items : items_)
        for (AtkRef& item : items)
            markDefunct(item.get());
    for (AtkRef& control : controls_)
        markDefunct(control.get());
    // The references are released only after every object has been marked defunct.
    items_.clear();
    controls_.clear();
}

void AccessibleWindowObjects::update(AccessibleWindow next) {
    const std::vector<AccessibleChange> changes = changesBetween(description_, next);
    // A controlsReplaced change is acted on only when it comes first in the list. The other
    // changes are then dropped and the whole tree is rebuilt.
    if (!changes.empty() && changes.front().kind == AccessibleChange::Kind::controlsReplaced) {
        // Removals are announced from the last index down, while the old objects and description
        // still exist. With 3 controls the order is 2, 1, 0.
        for (int i = static_cast<int>(controls_.size()) - 1; i >= 0; --i)
            childrenChanged(window_.get(), "remove", i, controlObject(i));
        dropControls();
        description_ = std::move(next);
        // The AtkObject's role field is set directly because the new description may be of another
        // kind of window.
        window_.get()->role = atkRoleOf(description_.role);
        buildControls();
        for (int i = 0; i < static_cast<int>(controls_.size()); ++i)
            childrenChanged(window_.get(), "add", i, controlObject(i));
        g_object_notify(G_OBJECT(window_.get()), "accessible-name");
        // The new control objects carry no focused notice yet, so the focused control is announced
        // again.
        if (focusIsHeard())
            announceFocus();
        return;
    }
    // The description is stored before emitting, so emit's itemsChanged builds entries from the
    // new list.
    description_ = std::move(next);
    for (const AccessibleChange& change : changes)
        emit(change);
}

void AccessibleWindowObjects::emit(const AccessibleChange& change) {
    using Kind = AccessibleChange::Kind;
    // A negative control number means the window itself; an index past controls_ yields nullptr
    // from controlObject.
    AtkObject* object = change.control >= 0 ? controlObject(change.control) : window_.get();
    switch (change.kind) {
        // Only a leading controlsReplaced is acted on, and that happens in update.
        case Kind::controlsReplaced:
            break;
        case Kind::captionChanged:
        case Kind::nameChanged:
            g_object_notify(G_OBJECT(object), "accessible-name");
            break;
        case Kind::focusLost:
        case Kind::focusGained:
            if (focusIsHeard())
                notifyState(object, ATK_STATE_FOCUSED, change.kind == Kind::focusGained);
            break;
        case Kind::textDeleted:
        case Kind::textInserted: {
            const std::string text = utf8Of(change.text);
            // The length passed is the Windows-1252 byte count, which is one per character, not
            // the UTF-8 length. "é" counts as 1 here but takes 2 bytes in text.
            g_signal_emit_by_name(
                object, change.kind == Kind::textInserted ? "text-insert" : "text-remove",
                change.offset, static_cast<gint>(change.text.size()), text.c_str());
            break;
        }
        case Kind::caretMoved:
            g_signal_emit_by_name(object, "text-caret-moved", change.offset);
            break;
        case Kind::selectionChanged:
            g_signal_emit_by_name(object, "text-selection-changed");
            break;
        case Kind::checkedChanged:
            notifyState(object, ATK_STATE_CHECKED, change.on);
            break;
        case Kind::enabledChanged:
            notifyState(object, ATK_STATE_ENABLED, change.on);
            // Both states follow the flag.
            notifyState(object, ATK_STATE_SENSITIVE, change.on);
            break;
        case Kind::valueChanged:
            // Screen readers hear a bar move as a change of its value property.
            g_object_notify(G_OBJECT(object), "accessible-value");
            break;
        case Kind::itemsChanged: {
            // Old entries are announced removed, last first, and marked defunct. New ones are then
            // built from the already updated description_ and announced added in order.
            auto& items = items_[static_cast<std::size_t>(change.control)];
            for (int i = static_cast<int>(items.size()) - 1; i >= 0; --i) {
                childrenChanged(object, "remove", i, items[static_cast<std::size_t>(i)].get());
                markDefunct(items[static_cast<std::size_t>(i)].get());
            }
            items.clear();
            const auto& entries =
                description_.controls[static_cast<std::size_t>(change.control)].items;
            for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
                items.push_back(
                    makeAccessibleObject(ATK_ROLE_LIST_ITEM, *this, {change.control, i}));
                childrenChanged(object, "add", i, items.back().get());
            }
            break;
        }
    }
}

void AccessibleWindowObjects::setActive(bool active) {
    // A repeated call signals nothing. Otherwise the order is the activate or deactivate signal,
    // then the active state, then the focused control.
    if (active == active_)
        return;
    active_ = active;
    g_signal_emit_by_name(window_.get(), active ? "activate" : "deactivate");
    notifyState(window_.get(), ATK_STATE_ACTIVE, active);
    if (active)
        announceFocus();
}

// For a menu window this is true whether or not it is active.
bool AccessibleWindowObjects::focusIsHeard() const {
    return active_ || description_.role == AccessibleRole::menu;
}

// Every control marked focused in the description gets a focused notice; no focus is ever cleared
// here.
void AccessibleWindowObjects::announceFocus() {
    for (int i = 0; i < static_cast<int>(controls_.size()); ++i)
        if (description_.controls[static_cast<std::size_t>(i)].states.focused)
            notifyState(controlObject(i), ATK_STATE_FOCUSED, true);
}

// Returns nullptr for -1 or any index past the end, such as 5 when there are 3 controls.
AtkObject* AccessibleWindowObjects::controlObject(int index) const {
    return index >= 0 && index < static_cast<int>(controls_.size())
               ? controls_[static_cast<std::size_t>(index)].get()
               : nullptr;
}

// A window's parent is the host's application object, an entry's parent is its control, and a
// control's parent is the window.
AtkObject* AccessibleWindowObjects::parentOf(AccessiblePlace place) {
    if (place.control < 0)
        return host_.application();
    if (place.item >= 0)
        return controlObject(place.control);
    return window_.get();
}

// Only the window and the controls have children; an entry place has none.
int AccessibleWindowObjects::childCount(AccessiblePlace place) const {
    if (place.control < 0)
        return static_cast<int>(controls_.size());
    if (place.item < 0 && place.control < static_cast<int>(items_.size()))
        return static_cast<int>(items_[static_cast<std::size_t>(place.control)].size());
    return 0;
}

AtkObject* AccessibleWindowObjects::childOf(AccessiblePlace place, int index) {
    // The range check goes through childCount, so an out-of-range index or an entry place gives
    // nullptr.
    if (index < 0 || index >= childCount(place))
        return nullptr;
    if (place.control < 0)
        return controlObject(index);
    return items_[static_cast<std::size_t>(place.control)][static_cast<std::size_t>(index)].get();
}

int AccessibleWindowObjects::indexInParent(AccessiblePlace place) const {
    // The window's index comes from the host by key; an entry gives its item number and a control
    // its control number.
    if (place.control < 0)
        return host_.indexOfWindow(key_);
    return place.item >= 0 ? place.item : place.control;
}

// Linear search by id, where the first match wins; no match gives nullptr.
AtkObject* AccessibleWindowObjects::objectOfControl(int id) {
    for (int i = 0; i < static_cast<int>(description_.controls.size()); ++i)
        if (description_.controls[static_cast<std::size_t>(i)].id == id)
            return controlObject(i);
    return nullptr;
}

Rect AccessibleWindowObjects::extentsOf(AccessiblePlace place) const {
    // std::nullopt asks the host for the whole window, while a control's rect is in window units.
    if (place.control < 0)
        return host_.onDesktop(key_, std::nullopt);
    const AccessibleControl& control =
        description_.controls[static_cast<std::size_t>(place.control)];
    return host_.onDesktop(key_, control.rect);
}

void AccessibleWindowObjects::request(AccessibleRequest::Action action, AccessiblePlace place,
                                      std::string text) {
    // Requests on the window itself are dropped. A request carries the control's id rather than
    // its index.
    if (place.control < 0)
        return;
    const int id = description_.controls[static_cast<std::size_t>(place.control)].id;
    host_.request({key_, id, action, std::move(text)});
}

}  // namespace ui::window
