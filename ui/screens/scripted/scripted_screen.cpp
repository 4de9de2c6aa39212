/*
 * Runs a test screen whose input is a queue of steps. Each builder method wraps an event or an
 * action in a Step closure and appends it; waitForEvent pops the front step, runs it with the
 * toolkit's deadline, and puts it back at the front when the step says it is not done. Every
 * present records the windows first. The cell look then goes through CellScreen, and the pixel
 * look paints a desktop picture; lines() and drawing() read the stored screenful back as text. The
 * virtual clock now_ moves only inside advance steps, so timers fall due exactly where the script
 * says.
 */
#include "ui/screens/scripted/scripted_screen.h"

#include "ui/text/cp1252.h"

namespace ui {

// Starts screenful_ with a canvas of the screen's size, so lines() has rows before anything is
// presented.
ScriptedScreen::ScriptedScreen(Size size)
    : size_(size), screenful_{CellCanvas(size), std::nullopt, Rect{}} {}

// No Screenful is built here: with the pixel look, presents paint picture_ and screenful_ keeps
// its default.
ScriptedScreen::ScriptedScreen(Size size, const Look& look, PixelPainterFactory painterFor)
    : size_(size), pixelLook_(&look), pixelPainterFor_(std::move(painterFor)) {}

ScriptedScreen::ScriptedScreen(const std::optional<PixelLookSetup>& pixels)
    : size_(pixels ? pixels->size : Size{80, 24}),
      pixelLook_(pixels ? pixels->look : nullptr),
      pixelPainterFor_(pixels ? pixels->painterFor : PixelPainterFactory{}) {
    // Testing pixelLook_ rather than the optional also covers a setup whose look is null: that
    // screen uses cells, at the setup's size.
    if (!pixelLook_)
        screenful_ = Screenful{CellCanvas(size_), std::nullopt, Rect{}};
}

ScriptedScreen::~ScriptedScreen() = default;

// ---------------------------------------------------------------------------
// Building the script

ScriptedScreen& ScriptedScreen::push(Step step) {
    steps_.push_back(std::move(step));
    // Returning *this lets steps chain, as in screen.key(...).type(...).
    return *this;
}

ScriptedScreen& ScriptedScreen::pushEvent(Event event) {
    // The event is copied into the closure, and the step finishes on its first run.
    return push([event](std::optional<Clock::time_point>, bool& done) -> std::optional<Event> {
        done = true;
        return event;
    });
}

ScriptedScreen& ScriptedScreen::key(Key key, Modifiers modifiers) {
    KeyEvent event{key, 0, modifiers};
    // Space carries its byte as well as its key, the same event type() pushes for ' '.
    if (key == Key::space)
        event.byte = ' ';
    return pushEvent(event);
}

ScriptedScreen& ScriptedScreen::alt(char letter) {
    // The positional modifiers are shift, ctrl, alt, so only Alt is set here.
    return pushEvent(
        KeyEvent{Key::character, static_cast<unsigned char>(letter), {false, false, true}});
}

ScriptedScreen& ScriptedScreen::ctrl(char letter) {
    return pushEvent(KeyEvent{Key::character, static_cast<unsigned char>(letter), {.ctrl = true}});
}

ScriptedScreen& ScriptedScreen::shiftTab() {
    // Shift alone, in the same positional order.
    return key(Key::tab, {true, false, false});
}

ScriptedScreen& ScriptedScreen::type(std::string_view windows1252) {
    // One step per byte: "a b" becomes three events, the space as Key::space and the others as
    // Key::character with the raw byte.
    for (char c : windows1252) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == ' ')
            pushEvent(KeyEvent{Key::space, ' ', {}});
        else
            pushEvent(KeyEvent{Key::character, byte, {}});
    }
    return *this;
}

ScriptedScreen& ScriptedScreen::paste(std::string_view windows1252) {
    // The whole text arrives as one event with no refused characters, unlike type(), which splits
    // it into keys.
    return pushEvent(PasteEvent{std::string(windows1252), 0});
}

ScriptedScreen& ScriptedScreen::mouse(MouseAction action, Point at, Modifiers modifiers) {
    return pushEvent(MouseEvent{action, at, 1, modifiers});
}

ScriptedScreen& ScriptedScreen::mouse(MouseAction action, std::function<Point()> where,
                                      Modifiers modifiers) {
    // where() is called when the step runs, not when it is pushed, so it can use the position of a
    // dialog that opens later in the script.
    return push([action, where = std::move(where), modifiers](std::optional<Clock::time_point>,
                                                              bool& done) -> std::optional<Event> {
        done = true;
        return MouseEvent{action, where(), 1, modifiers};
    });
}

ScriptedScreen& ScriptedScreen::wheel(bool down, std::function<Point()> where) {
    return push([down, where = std::move(where)](std::optional<Clock::time_point>,
                                                 bool& done) -> std::optional<Event> {
        done = true;
        // A notch is a press with a wheel button number, the same form the terminal decoder
        // produces.
        return MouseEvent{MouseAction::press, where(), down ? wheelDownButton : wheelUpButton, {}};
    });
}

ScriptedScreen& ScriptedScreen::clickAt(Point at) {
    mouse(MouseAction::press, at);
    return mouse(MouseAction::release, at);
}

ScriptedScreen& ScriptedScreen::resize(Size size) {
    // size_ changes before the event is returned, so size() already reports the new size while the
    // toolkit handles the ResizeEvent.
    return push([this, size](std::optional<Clock::time_point>, bool& done) -> std::optional<Event> {
        done = true;
        size_ = size;
        return ResizeEvent{size};
    });
}

ScriptedScreen& ScriptedScreen::advance(std::chrono::milliseconds duration) {
    // The target is shared because the lambda's captures are const. It is set on the first run,
    // not on push, and survives re-asks: advance(100ms) with the clock at 50ms aims at 150ms.
    auto target = std::make_shared<std::optional<Clock::time_point>>();
    return push([this, duration, target](std::optional<Clock::time_point> deadline,
                                         bool& done) -> std::optional<Event> {
        if (!*target)
            *target = now_ + duration;
        // Example: with the clock at 0, advance(100ms), and a timer due at 30, the first run sets
        // now_ to 30 and stays queued. The toolkit fires the timer and waits again, and a later
        // run with no earlier deadline reaches 100.
        if (deadline && *deadline <= **target) {
            // A timer falls due on the way: let it fire, then go on.
            now_ = std::max(now_, *deadline);
            done = false;
            return std::nullopt;
        }
        now_ = **target;
        done = true;
        return std::nullopt;
    });
}

ScriptedScreen& ScriptedScreen::then(std::function<void()> step) {
    return push([step = std::move(step)](std::optional<Clock::time_point>,
                                         bool& done) -> std::optional<Event> {
        // No event is returned, so the modal loop can see whether its dialog ended before it waits
        // again.
        done = true;
        step();
        return std::nullopt;
    });
}

// ---------------------------------------------------------------------------
// The Screen side

void ScriptedScreen::present(std::span<const ShownWindow> windows) {
    // The windows are recorded for both looks before drawing, bottom first as given, without their
    // painting.
    windows_.clear();
    for (const ShownWindow& w : windows)
        windows_.push_back(
            {w.key, w.kind, w.rect, w.caption, w.icon, w.takesInput, w.minimized, w.caret});
    if (!pixelLook_) {
        CellScreen::present(windows);
        return;
    }
    picture_ = composeDesktop(size_, windows, pixelPainterFor_);
    ++presents_;
}

void ScriptedScreen::present(const Screenful& screenful) {
    // On the cell path this is where presents_ counts, since the span overload returns before its
    // own count.
    screenful_ = screenful;
    ++presents_;
}

std::optional<Event> ScriptedScreen::waitForEvent(std::optional<Clock::time_point> deadline) {
    // Returns without using up a step, so steps are not spent on waits that only fire timers.
    if (deadline && *deadline <= now_)
        return std::nullopt;  // a timer is already due
    if (steps_.empty())
        throw ScriptExhausted();
    // A step may run a nested dialog that waits here again, so it leaves the
    // queue before it runs, unless it asks to stay. A step without an event
    // (a check, the clock reaching a timer) hands back to the modal loop, which
    // looks whether the dialog has ended before it waits again.
    Step step = std::move(steps_.front());
    steps_.pop_front();
    // Defaults to true, so a step that leaves it alone runs once.
    bool done = true;
    std::optional<Event> event = step(deadline, done);
    // Back at the front, so the step runs again before any later step.
    if (!done)
        steps_.push_front(std::move(step));
    return event;
}

int ScriptedScreen::textWidth(std::string_view text) const {
    int cells = 0;
    for (char c : text) {
        const auto it = widths_.find(static_cast<unsigned char>(c));
        // Each byte takes one cell unless setCellWidth set it: with 'W' at 2, "Wa" measures 3.
        cells += it == widths_.end() ? 1 : it->second;
    }
    return cells;
}

void ScriptedScreen::quickExit(int exitCode) {
    // Recorded before the throw, so a test that catches QuickExit can still read quickExitCode().
    quickExitCode_ = exitCode;
    throw QuickExit{exitCode};
}

// ---------------------------------------------------------------------------
// Records

std::vector<std::string> ScriptedScreen::lines() const {
    std::vector<std::string> out;
    // With the pixel look this reads the screenful_ left by construction, not the picture.
    const CellCanvas& canvas = screenful_.canvas;
    for (int y = 0; y < canvas.size().height; ++y) {
        std::u32string row;
        for (int x = 0; x < canvas.size().width; ++x)
            row.push_back(canvas.at({x, y}).ch);
        // Trailing spaces are trimmed, so a row "OK  " reads "OK" and a blank row reads empty.
        while (!row.empty() && row.back() == U' ')
            row.pop_back();
        out.push_back(cp1252::toUtf8(row));
    }
    return out;
}

std::string ScriptedScreen::drawing() const {
    std::string out;
    // Every line, the last one included, ends in '\n'.
    for (const std::string& line : lines()) {
        out += line;
        out += '\n';
    }
    return out;
}

}  // namespace ui
