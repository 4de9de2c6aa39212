#pragma once

#include <utility>

#include "ui/dialog/application.h"
#include "ui/dialog/testing/toolkit_script.h"

namespace navisift_testing {

// A scripted screen (the toolkit's script) and the application object on it, titled as the
// program titles itself: what the tests of dialogs run them on. `Screen` is the toolkit script or
// a test's own kind of it; the arguments go to its constructor.
template <typename Screen = ui::ToolkitScript>
struct ScriptedApplication {
    template <typename... ScreenArguments>
    explicit ScriptedApplication(ScreenArguments&&... arguments)
        : screen(std::forward<ScreenArguments>(arguments)...) {
        app.setTitle("navisift");
    }

    Screen screen;
    ui::Application app{screen};
};

}  // namespace navisift_testing
