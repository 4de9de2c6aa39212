/*
 * Defines a family of GObject types for ATK objects that store nothing but an owner and a place (a
 * control index and an item index) and compute every answer on demand from the owner's current
 * description. baseType() registers a base type that overrides the AtkObject methods and carries
 * AtkComponent. typeOf() registers six subtypes on first use, each adding the interfaces its role
 * needs; kindOf() picks the subtype from an ATK role. makeAccessibleObject() creates an instance
 * and binds its owner and place. markDefunct() cuts the owner off, after which the object reports
 * itself defunct, with no parent and no children. viewOf() and ObjectView hand owner and place to
 * the interface implementations.
 */
#include "ui/screens/window/accessibility/accessible_object.h"

#include <array>
#include <initializer_list>
#include <string>

#include "ui/text/cp1252.h"

namespace ui::window {
namespace {

// The parent struct comes first so that GObject casts between AtkObject and Instance work. A null
// owner marks a defunct object.
struct Instance {
    AtkObject parent;
    AccessibleOwner* owner;
    AccessiblePlace place;
    // The string is freed and replaced on every getName call, so a returned name stays valid only
    // until the next call or until finalize.
    gchar* name;  // the UTF-8 name last handed out, kept while the object lives
};

struct Class {
    AtkObjectClass parent;
};

GType baseType();

// Gives null for objects outside this type family. The vfuncs below dereference it unchecked
// because they are installed only on these types.
Instance* instanceOf(gpointer object) {
    return G_TYPE_CHECK_INSTANCE_TYPE(object, baseType()) ? static_cast<Instance*>(object)
                                                          : nullptr;
}

// A negative control index means the window itself. An index past the end gives null; for example
// place.control 5 after the description shrank to three controls.
const AccessibleControl* controlAt(const Instance& self) {
    if (self.owner == nullptr || self.place.control < 0)
        return nullptr;
    const AccessibleWindow* window = self.owner->description();
    if (window == nullptr || self.place.control >= static_cast<int>(window->controls.size()))
        return nullptr;
    return &window->controls[static_cast<std::size_t>(self.place.control)];
}

// The window is named by its caption, an item by its text and a control by its name, each
// converted from cp1252 to UTF-8. An item index past the end gives an empty name.
std::string utf8Name(const Instance& self) {
    if (self.owner == nullptr)
        return {};
    const AccessibleWindow* window = self.owner->description();
    if (window == nullptr)
        return {};
    if (self.place.control < 0)
        return cp1252::toUtf8(cp1252::toUnicode(window->caption));
    const AccessibleControl* control = controlAt(self);
    if (control == nullptr)
        return {};
    if (self.place.item >= 0)
        return self.place.item < static_cast<int>(control->items.size())
                   ? cp1252::toUtf8(cp1252::toUnicode(
                         control->items[static_cast<std::size_t>(self.place.item)]))
                   : std::string();
    // A field is named by its prompt, through its relation.
    return cp1252::toUtf8(cp1252::toUnicode(control->name));
}

// Set in initClass. It is AtkObject's class, because every subtype inherits initClass's overrides
// from the base type.
GObjectClass* parentClass = nullptr;

const gchar* getName(AtkObject* object) {
    Instance* self = instanceOf(object);
    // The application object's owner has no description, so this fallback returns the name set
    // with atk_object_set_name.
    if (self->owner == nullptr || self->owner->description() == nullptr)
        return ATK_OBJECT_CLASS(parentClass)->get_name(object);
    g_free(self->name);
    self->name = g_strdup(utf8Name(*self).c_str());
    return self->name;
}

AtkObject* getParent(AtkObject* object) {
    Instance* self = instanceOf(object);
    if (self->owner == nullptr)
        return nullptr;
    return self->owner->parentOf(self->place);
}

gint childCount(AtkObject* object) {
    Instance* self = instanceOf(object);
    return self->owner == nullptr ? 0 : self->owner->childCount(self->place);
}

AtkObject* refChild(AtkObject* object, gint index) {
    Instance* self = instanceOf(object);
    if (self->owner == nullptr)
        return nullptr;
    AtkObject* child = self->owner->childOf(self->place, index);
    // ref_child must hand back a new reference, which the caller then owns.
    return child == nullptr ? nullptr : static_cast<AtkObject*>(g_object_ref(child));
}

gint indexInParent(AtkObject* object) {
    Instance* self = instanceOf(object);
    return self->owner == nullptr ? -1 : self->owner->indexInParent(self->place);
}

void addStates(AtkStateSet* set, std::initializer_list<AtkStateType> states) {
    for (const AtkStateType state : states)
        atk_state_set_add_state(set, state);
}

// A defunct object reports only DEFUNCT; every live object is visible and showing.
AtkStateSet* refStateSet(AtkObject* object) {
    AtkStateSet* set = atk_state_set_new();
    Instance* self = instanceOf(object);
    if (self->owner == nullptr) {
        atk_state_set_add_state(set, ATK_STATE_DEFUNCT);
        return set;
    }
    addStates(set, {ATK_STATE_VISIBLE, ATK_STATE_SHOWING});
    const AccessibleWindow* window = self->owner->description();
    if (window == nullptr)
        return set;
    const bool active = self->owner->isActive();
    // This branch is the window object itself.
    if (self->place.control < 0) {
        if (active)
            atk_state_set_add_state(set, ATK_STATE_ACTIVE);
        if (window->modal)
            atk_state_set_add_state(set, ATK_STATE_MODAL);
        addStates(set, {ATK_STATE_ENABLED, ATK_STATE_SENSITIVE});
        return set;
    }
    const AccessibleControl* control = controlAt(*self);
    if (control == nullptr)
        return set;
    const AccessibleStates& states = control->states;
    // List items are always enabled and transient, whatever the control's own states.
    if (self->place.item >= 0) {
        addStates(set, {ATK_STATE_ENABLED, ATK_STATE_SENSITIVE, ATK_STATE_TRANSIENT});
        return set;
    }
    if (states.enabled)
        addStates(set, {ATK_STATE_ENABLED, ATK_STATE_SENSITIVE});
    if (states.focusable)
        atk_state_set_add_state(set, ATK_STATE_FOCUSABLE);
    // Focus is reported only inside the active window, except in a menu, which may not be active
    // while its item holds the focus.
    if (states.focused && (active || window->role == AccessibleRole::menu))
        atk_state_set_add_state(set, ATK_STATE_FOCUSED);
    if (states.isDefault)
        atk_state_set_add_state(set, ATK_STATE_DEFAULT);
    if (control->role == AccessibleRole::checkBox)
        atk_state_set_add_state(set, ATK_STATE_CHECKABLE);
    if (states.checked)
        atk_state_set_add_state(set, ATK_STATE_CHECKED);
    if (states.editable)
        addStates(set, {ATK_STATE_EDITABLE, ATK_STATE_SINGLE_LINE, ATK_STATE_SELECTABLE_TEXT});
    if (control->role == AccessibleRole::label)
        atk_state_set_add_state(set, ATK_STATE_MULTI_LINE);
    return set;
}

// The set keeps its own reference to the relation, so the one from atk_relation_new is dropped
// straight away.
void addRelation(AtkRelationSet* set, AtkRelationType type, AtkObject* target) {
    if (target == nullptr)
        return;
    std::array<AtkObject*, 1> targets{target};
    AtkRelation* relation = atk_relation_new(targets.data(), 1, type);
    atk_relation_set_add(set, relation);
    g_object_unref(relation);
}

AtkRelationSet* refRelationSet(AtkObject* object) {
    AtkRelationSet* set = atk_relation_set_new();
    Instance* self = instanceOf(object);
    const AccessibleControl* control = controlAt(*self);
    // A null control covers the window object and defunct objects; items carry no relations. Past
    // this check the owner is known to be non-null.
    if (control == nullptr || self->place.item >= 0)
        return set;
    if (control->labelledBy)
        addRelation(set, ATK_RELATION_LABELLED_BY,
                    self->owner->objectOfControl(*control->labelledBy));
    // The other side: the prompt labels the control that names itself by it.
    for (const AccessibleControl& other : self->owner->description()->controls)
        if (other.labelledBy == control->id)
            addRelation(set, ATK_RELATION_LABEL_FOR, self->owner->objectOfControl(other.id));
    return set;
}

// A new list is built on each call; the caller frees it.
AtkAttributeSet* getAttributes(AtkObject* /*object*/) {
    auto* attribute = static_cast<AtkAttribute*>(g_malloc(sizeof(AtkAttribute)));
    attribute->name = g_strdup("toolkit");
    attribute->value = g_strdup("navisift");
    return g_slist_append(nullptr, attribute);
}

// The cached name is freed before the parent finalize releases the instance.
void finalize(GObject* object) {
    g_free(instanceOf(object)->name);
    parentClass->finalize(object);
}

// The subtypes are registered without a class init of their own, so every kind inherits these
// overrides.
void initClass(gpointer klass, gpointer /*data*/) {
    parentClass = static_cast<GObjectClass*>(g_type_class_peek_parent(klass));
    G_OBJECT_CLASS(klass)->finalize = finalize;
    auto* atk = static_cast<AtkObjectClass*>(klass);
    atk->get_name = getName;
    atk->get_parent = getParent;
    atk->get_n_children = childCount;
    atk->ref_child = refChild;
    atk->get_index_in_parent = indexInParent;
    atk->ref_state_set = refStateSet;
    atk->ref_relation_set = refRelationSet;
    atk->get_attributes = getAttributes;
}

void initWindowInterface(gpointer /*iface*/, gpointer /*data*/) {
    // AtkWindow only carries the signals create, activate, deactivate and destroy.
}

// The instance size is that of Instance, so every subtype has owner, place and name. GObject
// zero-fills instance memory, so owner is null until makeAccessibleObject sets it.
GType registerType(GType parent, const char* name, GClassInitFunc initClassFunction) {
    const GTypeInfo info{sizeof(Class), nullptr,          nullptr, initClassFunction, nullptr,
                         nullptr,       sizeof(Instance), 0,       nullptr,           nullptr};
    return g_type_register_static(parent, name, &info, GTypeFlags{});
}

void addInterface(GType type, GType iface, GInterfaceInitFunc init) {
    const GInterfaceInfo info{init, nullptr, nullptr};
    g_type_add_interface_static(type, iface, &info);
}

// Registered once by the static initialiser. The base type adds AtkComponent, so every kind
// carries it.
GType baseType() {
    static const GType type = [] {
        const GType registered = registerType(ATK_TYPE_OBJECT, "NavisiftAccessible", initClass);
        addInterface(registered, ATK_TYPE_COMPONENT, initComponentInterface);
        return registered;
    }();
    return type;
}

// The kinds of object, by the interfaces they carry beside AtkComponent.
enum class Kind { plain, window, actionable, field, label, bar };

// Kind indexes the array, so the entries must stay in Kind's order.
GType typeOf(Kind kind) {
    struct Entry {
        const char* name;
        std::initializer_list<std::pair<GType, GInterfaceInitFunc>> interfaces;
    };
    static const std::array<GType, 6> types = [] {
        const std::array<Entry, 6> entries{{
            {"NavisiftAccessiblePlain", {}},
            {"NavisiftAccessibleWindow", {{ATK_TYPE_WINDOW, initWindowInterface}}},
            {"NavisiftAccessibleActionable", {{ATK_TYPE_ACTION, initActionInterface}}},
            {"NavisiftAccessibleField",
             {{ATK_TYPE_TEXT, initTextInterface},
              {ATK_TYPE_EDITABLE_TEXT, initEditableTextInterface},
              {ATK_TYPE_ACTION, initActionInterface}}},
            {"NavisiftAccessibleLabel", {{ATK_TYPE_TEXT, initTextInterface}}},
            {"NavisiftAccessibleBar", {{ATK_TYPE_VALUE, initValueInterface}}},
        }};
        std::array<GType, 6> registered{};
        for (std::size_t i = 0; i < entries.size(); ++i) {
            registered[i] = registerType(baseType(), entries[i].name, nullptr);
            for (const auto& [iface, init] : entries[i].interfaces)
                addInterface(registered[i], iface, init);
        }
        return registered;
    }();
    return types[static_cast<std::size_t>(kind)];
}

// Roles not listed, such as list, animation, image and panel, get plain objects with AtkComponent
// only.
Kind kindOf(AtkRole role) {
    switch (role) {
        case ATK_ROLE_DIALOG:
        case ATK_ROLE_ALERT:
        case ATK_ROLE_WINDOW:
        case ATK_ROLE_MENU:
            return Kind::window;
        case ATK_ROLE_PUSH_BUTTON:
        case ATK_ROLE_CHECK_BOX:
        case ATK_ROLE_MENU_ITEM:
            return Kind::actionable;
        case ATK_ROLE_TEXT:
            return Kind::field;
        case ATK_ROLE_LABEL:
            return Kind::label;
        case ATK_ROLE_PROGRESS_BAR:
            return Kind::bar;
        default:
            return Kind::plain;
    }
}

}  // namespace

// A linear search over the table; a role missing from it maps to ATK_ROLE_UNKNOWN.
AtkRole atkRoleOf(AccessibleRole role) {
    static constexpr std::array roles{
        std::pair{AccessibleRole::dialog, ATK_ROLE_DIALOG},
        std::pair{AccessibleRole::alert, ATK_ROLE_ALERT},
        std::pair{AccessibleRole::window, ATK_ROLE_WINDOW},
        std::pair{AccessibleRole::menu, ATK_ROLE_MENU},
        std::pair{AccessibleRole::pushButton, ATK_ROLE_PUSH_BUTTON},
        std::pair{AccessibleRole::checkBox, ATK_ROLE_CHECK_BOX},
        std::pair{AccessibleRole::textField, ATK_ROLE_TEXT},
        std::pair{AccessibleRole::label, ATK_ROLE_LABEL},
        std::pair{AccessibleRole::list, ATK_ROLE_LIST},
        std::pair{AccessibleRole::progressBar, ATK_ROLE_PROGRESS_BAR},
        std::pair{AccessibleRole::animation, ATK_ROLE_ANIMATION},
        std::pair{AccessibleRole::picture, ATK_ROLE_IMAGE},
        std::pair{AccessibleRole::groupBox, ATK_ROLE_PANEL},
        std::pair{AccessibleRole::menuItem, ATK_ROLE_MENU_ITEM},
    };
    for (const auto& [ours, atk] : roles)
        if (ours == role)
            return atk;
    return ATK_ROLE_UNKNOWN;
}

// The role fixes the subtype and so the interfaces, which is why the role is set here at creation
// together with the owner and place.
AtkRef makeAccessibleObject(AtkRole role, AccessibleOwner& owner, AccessiblePlace place) {
    auto* object = static_cast<AtkObject*>(g_object_new(typeOf(kindOf(role)), nullptr));
    Instance* self = instanceOf(object);
    self->owner = &owner;
    self->place = place;
    object->role = role;
    return AtkRef(object);
}

// A second call finds no owner and does nothing, so the DEFUNCT change is announced only once.
void markDefunct(AtkObject* object) {
    Instance* self = instanceOf(object);
    if (self == nullptr || self->owner == nullptr)
        return;
    self->owner = nullptr;
    atk_object_notify_state_change(object, ATK_STATE_DEFUNCT, TRUE);
}

// Makes the same bounds checks as controlAt for the interface implementations.
const AccessibleControl* ObjectView::control() const {
    if (owner == nullptr || place.control < 0)
        return nullptr;
    const AccessibleWindow* window = owner->description();
    if (window == nullptr || place.control >= static_cast<int>(window->controls.size()))
        return nullptr;
    return &window->controls[static_cast<std::size_t>(place.control)];
}

// An object outside this type family gives an empty view with a null owner.
ObjectView viewOf(gpointer object) {
    const Instance* self = instanceOf(object);
    if (self == nullptr)
        return {};
    return {self->owner, self->place};
}

}  // namespace ui::window
