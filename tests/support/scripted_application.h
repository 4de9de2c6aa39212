#pragma once

#include <utility>

#include "ui/dialog/application.h"
#include "ui/screens/scripted/scripted_screen.h"

namespace navisift_testing {

// A scripted screen and the application object on it, titled as the program titles itself: what
// the tests of dialogs run them on. `Screen` is the scripted screen or a test's own kind of it;
// the arguments go to its constructor.
template <typename Screen = ui::ScriptedScreen>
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
