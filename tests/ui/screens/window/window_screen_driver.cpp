// Shows two windows on a window screen and prints every event the screen
// delivers, one a line, for tests that drive it from outside with xdotool.
//
//   --scale N        real pixels per pixel of the look
//   --blocked        the first window lies beneath the second, a modal one
//   --deadline-ms N  waits with a deadline, printing "timeout" when it passes
//
// The first window (the main one, with an icon) is 200 x 120 at (100, 80), a
// grey face under a caption bar; the second is 160 x 100 at (400, 300), teal,
// without a caption. Typing m moves the second window 10 units right and down;
// n minimises the first and o the second (the one without a taskbar button),
// either to its tile at (20, 600), and a click on the tile restores it, as the
// toolkit does; p opens or closes the first window's system menu, 80 x 40 at
// (110, 100); a window the user dragged keeps its new place, as the toolkit
// keeps it; c copies "copied € 5" to the desktop's clipboard; q ends. Each
// line ends with the processor and wall time the wait took.

#include <sys/resource.h>

#include <array>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "tests/ui/screens/window/fake_look.h"
#include "ui/screens/window/window_screen.h"

namespace {

// The windows' keys: two objects, so two addresses.
const char mainKey = 'm';
const char secondKey = 's';

using navisift_testing::FakeLook;
using navisift_testing::SolidPainter;

struct KeyName {
    ui::Key key;
    const char* name;
};
constexpr std::array<KeyName, 17> keyNames{{
    {ui::Key::character, "character"},
    {ui::Key::enter, "enter"},
    {ui::Key::escape, "escape"},
    {ui::Key::tab, "tab"},
    {ui::Key::backspace, "backspace"},
    {ui::Key::del, "del"},
    {ui::Key::left, "left"},
    {ui::Key::right, "right"},
    {ui::Key::up, "up"},
    {ui::Key::down, "down"},
    {ui::Key::home, "home"},
    {ui::Key::end, "end"},
    {ui::Key::pageUp, "pageup"},
    {ui::Key::pageDown, "pagedown"},
    {ui::Key::f1, "f1"},
    {ui::Key::space, "space"},
    {ui::Key::foreignCharacter, "foreign"},
}};

std::string modifiersText(ui::Modifiers m) {
    std::string text;
    text += m.shift ? 'S' : '-';
    text += m.ctrl ? 'C' : '-';
    text += m.alt ? 'A' : '-';
    return text;
}

std::string describe(const ui::Event& event) {
    char line[256];
    if (const auto* key = std::get_if<ui::KeyEvent>(&event)) {
        const char* name = "?";
        for (const KeyName& entry : keyNames)
            if (entry.key == key->key)
                name = entry.name;
        std::snprintf(line, sizeof line, "key %s %d %s", name, key->byte,
                      modifiersText(key->modifiers).c_str());
    } else if (const auto* mouse = std::get_if<ui::MouseEvent>(&event)) {
        constexpr std::array<const char*, 3> actions{"press", "release", "drag"};
        std::snprintf(line, sizeof line, "mouse %s %d %d %d",
                      actions[static_cast<std::size_t>(mouse->action)], mouse->button, mouse->at.x,
                      mouse->at.y);
    } else if (const auto* paste = std::get_if<ui::PasteEvent>(&event)) {
        std::snprintf(line, sizeof line, "paste %d %s", paste->refused, paste->text.c_str());
    } else if (const auto* move = std::get_if<ui::MoveEvent>(&event)) {
        std::snprintf(line, sizeof line, "moved %s %d %d",
                      move->window == &mainKey ? "main" : "second", move->topLeft.x,
                      move->topLeft.y);
    } else {
        const auto& resize = std::get<ui::ResizeEvent>(event);
        std::snprintf(line, sizeof line, "resize %d %d", resize.size.width, resize.size.height);
    }
    return line;
}

long processorMicroseconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1'000'000L + usage.ru_utime.tv_usec +
           usage.ru_stime.tv_usec;
}

int numberAfter(int& i, int argc, char** argv) {
    int value = 0;
    if (i + 1 < argc) {
        const std::string_view text = argv[++i];
        std::from_chars(text.data(), text.data() + text.size(), value);
    }
    return value;
}

ui::image::Image redIcon() {
    ui::image::Image icon{32, 32, {}};
    icon.pixels.assign(32 * 32, ui::image::Pixel{{0xFF, 0, 0}, true});
    icon.at(0, 0).opaque = false;
    return icon;
}

}  // namespace

int main(int argc, char** argv) {
    ui::window::WindowScreen::Options options;
    bool blocked = false;
    std::optional<std::chrono::milliseconds> deadline;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--scale")
            options.scale = numberAfter(i, argc, argv);
        else if (arg == "--blocked")
            blocked = true;
        else if (arg == "--deadline-ms")
            deadline = std::chrono::milliseconds(numberAfter(i, argc, argv));
    }
    options.iconPictures = [](ui::Icon) { return std::optional(redIcon()); };

    const FakeLook look;
    ui::window::WindowScreen screen(
        look, [&](ui::PixelCanvas& canvas) { return std::make_unique<SolidPainter>(look, canvas); },
        options);

    ui::ShownWindow main;
    main.key = &mainKey;
    main.rect = {100, 80, 200, 120};
    main.caption = "Main";
    main.icon = ui::Icon{128};
    main.takesInput = !blocked;
    main.paint = [&](ui::Painter& painter) {
        const ui::Rect whole{0, 0, main.rect.width, main.rect.height};
        painter.fillFace(whole);
        ui::CaptionState caption;
        caption.caption = main.caption;
        caption.active = main.takesInput;
        painter.windowFrame(whole, caption);
    };
    ui::ShownWindow second;
    second.key = &secondKey;
    second.rect = {400, 300, 160, 100};
    second.paint = [&](ui::Painter& painter) {
        painter.fillDesktop({0, 0, second.rect.width, second.rect.height});
    };
    // The first window's system menu, which leaves the keys with it.
    const int menuKey = 0;
    ui::ShownWindow menu;
    menu.key = &menuKey;
    menu.kind = ui::WindowKind::menu;
    menu.rect = {110, 100, 80, 40};
    menu.takesInput = false;
    menu.paint = [&](ui::Painter& painter) {
        painter.fillDesktop({0, 0, menu.rect.width, menu.rect.height});
    };
    bool menuOpen = false;
    bool mainMinimized = false;
    bool secondMinimized = false;
    const ui::Rect tileRect{20, 600, 36, 40};
    // A minimised window is handed over as its tile, under the window's own key.
    const auto asShown = [&](const ui::ShownWindow& window, bool minimized) {
        if (!minimized)
            return window;
        ui::ShownWindow tile = window;
        tile.kind = ui::WindowKind::minimizedTile;
        tile.rect = tileRect;
        tile.minimized = true;
        tile.paint = [](ui::Painter& painter) { painter.fillFace({0, 0, 36, 40}); };
        return tile;
    };

    // The windows, bottom first, as the toolkit hands them over.
    const auto presentAll = [&] {
        std::vector<ui::ShownWindow> windows{asShown(main, mainMinimized)};
        if (menuOpen)
            windows.push_back(menu);
        windows.push_back(asShown(second, secondMinimized));
        screen.present(windows);
    };

    presentAll();
    std::printf("ready scale=%d size=%dx%d\n", screen.scale(), screen.size().width,
                screen.size().height);
    std::fflush(stdout);

    for (;;) {
        const long processorBefore = processorMicroseconds();
        const auto wallBefore = std::chrono::steady_clock::now();
        const std::optional<ui::Event> event =
            screen.waitForEvent(deadline ? std::optional(screen.now() + *deadline) : std::nullopt);
        const long processor = processorMicroseconds() - processorBefore;
        const long wall = std::chrono::duration_cast<std::chrono::milliseconds>(
                              std::chrono::steady_clock::now() - wallBefore)
                              .count();
        std::printf("%s cpu_us=%ld wall_ms=%ld\n", event ? describe(*event).c_str() : "timeout",
                    processor, wall);
        std::fflush(stdout);
        const auto* key = event ? std::get_if<ui::KeyEvent>(&*event) : nullptr;
        if (key && key->key == ui::Key::character && key->modifiers == ui::Modifiers{}) {
            if (key->byte == 'q')
                break;
            if (key->byte == 'm') {
                second.rect = second.rect.translated(10, 10);
                presentAll();
            }
            if (key->byte == 'n' || key->byte == 'o') {
                (key->byte == 'n' ? mainMinimized : secondMinimized) = true;
                presentAll();
            }
            if (key->byte == 'c')
                screen.offerToClipboard("copied \x80 5");  // the euro sign, in Windows-1252
            if (key->byte == 'p') {
                menuOpen = !menuOpen;
                presentAll();
            }
        }
        // The toolkit takes the place the user dragged a window to.
        if (const auto* move = event ? std::get_if<ui::MoveEvent>(&*event) : nullptr) {
            ui::Rect& moved = move->window == &mainKey ? main.rect : second.rect;
            moved = {move->topLeft.x, move->topLeft.y, moved.width, moved.height};
            presentAll();
        }
        const auto* mouse = event ? std::get_if<ui::MouseEvent>(&*event) : nullptr;
        if (mouse && mouse->action == ui::MouseAction::release && tileRect.contains(mouse->at) &&
            (mainMinimized || secondMinimized)) {
            mainMinimized = secondMinimized = false;
            presentAll();
        }
    }
    screen.normalEnd();
    return 0;
}
