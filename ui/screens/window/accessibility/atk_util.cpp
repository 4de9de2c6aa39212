#include "ui/screens/window/accessibility/atk_util.h"

#include <map>
#include <utility>

namespace ui::window {
namespace {

AtkObject* rootObject = nullptr;

struct KeyListener {
    AtkKeySnoopFunc function;
    gpointer data;
};
// Built on first use: the program's dialogs may run while static objects are
// still being constructed.
std::map<guint, KeyListener>& keyListeners() {
    static std::map<guint, KeyListener> listeners;
    return listeners;
}
guint lastListenerId = 0;

AtkObject* root() {
    return rootObject;
}

const gchar* toolkitName() {
    return "navisift";
}

const gchar* toolkitVersion() {
    return "1.0";
}

guint addKeyListener(AtkKeySnoopFunc function, gpointer data) {
    keyListeners().emplace(++lastListenerId, KeyListener{function, data});
    return lastListenerId;
}

void removeKeyListener(guint id) {
    keyListeners().erase(id);
}

}  // namespace

void installAtkUtil(AtkObject* root) {
    rootObject = root;
    // ATK asks its one AtkUtil class, kept for the program's life; the toolkit
    // fills in what it provides.
    auto* util = static_cast<AtkUtilClass*>(g_type_class_ref(ATK_TYPE_UTIL));
    util->get_root = ui::window::root;
    util->get_toolkit_name = toolkitName;
    util->get_toolkit_version = toolkitVersion;
    util->add_key_event_listener = addKeyListener;
    util->remove_key_event_listener = removeKeyListener;
}

void uninstallAtkUtil() {
    rootObject = nullptr;
    keyListeners().clear();
}

bool offerKeyToListeners(AtkKeyEventStruct& key) {
    // A listener may remove itself (or others) while it runs.
    const std::map<guint, KeyListener> listeners = keyListeners();
    bool taken = false;
    for (const auto& [id, listener] : listeners)
        if (keyListeners().contains(id))
            taken = listener.function(&key, listener.data) != 0 || taken;
    return taken;
}

}  // namespace ui::window
