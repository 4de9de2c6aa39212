/*
 * Builds the control class that matches a template row's kind, handing it the host and the row.
 * The caller owns the result. Any kind without its own case becomes static text, so the function
 * never returns null.
 */
#include "ui/controls/control_factory.h"

#include "ui/controls/animation.h"
#include "ui/controls/check_box.h"
#include "ui/controls/edit_box.h"
#include "ui/controls/group_box.h"
#include "ui/controls/list_box.h"
#include "ui/controls/picture.h"
#include "ui/controls/progress_bar.h"
#include "ui/controls/push_button.h"
#include "ui/controls/static_text.h"

namespace ui {

std::unique_ptr<Control> makeControl(ControlHost& host, const ControlTemplate& source) {
    switch (source.kind) {
        case ControlKind::pushButton:
            return std::make_unique<PushButton>(host, source);
        case ControlKind::checkBox:
            return std::make_unique<CheckBox>(host, source);
        case ControlKind::edit:
            return std::make_unique<EditBox>(host, source);
        case ControlKind::listBox:
            return std::make_unique<ListBox>(host, source);
        case ControlKind::progressBar:
            return std::make_unique<ProgressBar>(host, source);
        case ControlKind::groupBox:
            return std::make_unique<GroupBox>(host, source);
        case ControlKind::staticText:
            return std::make_unique<StaticText>(host, source);
        case ControlKind::picture:
        // Picture and icon rows share one class, which tells them apart by their kind.
        case ControlKind::icon:
            return std::make_unique<Picture>(host, source);
        case ControlKind::animation:
            return std::make_unique<Animation>(host, source);
    }
    // Reached only by a kind value that matches none of the cases above.
    return std::make_unique<StaticText>(host, source);
}

}  // namespace ui
