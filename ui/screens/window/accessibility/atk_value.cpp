// AtkValue: the progress bar's position, from 0 to 100.

#include <string>

#include "ui/screens/window/accessibility/accessible_object.h"

namespace ui::window {
namespace {

constexpr double lowest = 0;
constexpr double highest = 100;

double positionOf(AtkValue* value) {
    const AccessibleControl* control = viewOf(value).control();
    return control != nullptr && control->value ? *control->value : lowest;
}

void valueAndText(AtkValue* value, gdouble* current, gchar** text) {
    const double position = positionOf(value);
    if (current != nullptr)
        *current = position;
    if (text != nullptr)
        *text = g_strdup((std::to_string(static_cast<int>(position)) + "%").c_str());
}

AtkRange* range(AtkValue* /*value*/) {
    return atk_range_new(lowest, highest, nullptr);
}

void setGValue(GValue* out, double number) {
    g_value_init(out, G_TYPE_DOUBLE);
    g_value_set_double(out, number);
}

void currentValue(AtkValue* value, GValue* out) {
    setGValue(out, positionOf(value));
}
void minimumValue(AtkValue* /*value*/, GValue* out) {
    setGValue(out, lowest);
}
void maximumValue(AtkValue* /*value*/, GValue* out) {
    setGValue(out, highest);
}

}  // namespace

void initValueInterface(gpointer iface, gpointer /*data*/) {
    auto* value = static_cast<AtkValueIface*>(iface);
    value->get_value_and_text = valueAndText;
    value->get_range = range;
    value->get_current_value = currentValue;
    value->get_minimum_value = minimumValue;
    value->get_maximum_value = maximumValue;
}

}  // namespace ui::window
