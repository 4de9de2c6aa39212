#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "ui/looks/pixels/pixel_desktop.h"
#include "ui/screens/cell_screen.h"

// A screen for tests: input comes from a script of steps, on a virtual clock,
// and what was shown is kept, as text or as a picture. It knows nothing of
// dialogs; ui/dialog/testing/toolkit_script.h adds the steps and records that do.
//
// A script that runs out while the toolkit still waits for input throws
// ScriptExhausted instead of hanging; the quick exit throws QuickExit, and an
// interrupt (Ctrl+C outside a field) throws Interrupted.

namespace ui {

struct ScriptExhausted : std::runtime_error {
    ScriptExhausted() : std::runtime_error("the script ran out while a dialog waits for input") {}
};

struct QuickExit {
    int exitCode = 0;
};

struct Interrupted {};

// A window as the toolkit last showed it, without its painting.
struct RecordedWindow {
    const void* key = nullptr;
    WindowKind kind = WindowKind::dialog;
    Rect rect;
    std::string caption;
    Icon icon;
    bool takesInput = false;
    bool minimized = false;
    std::optional<Point> caret;
};

class ScriptedScreen : public CellScreen {
  public:
    explicit ScriptedScreen(Size size = {80, 24});
    // Dialogs measured and drawn by another look, the pixel look: each
    // present paints the windows into one picture of a desktop of `size`
    // pixels, and no screenful of cells is made.
    ScriptedScreen(Size size, const Look& look, PixelPainterFactory painterFor);
    struct PixelLookSetup {
        Size size;
        const Look* look = nullptr;
        PixelPainterFactory painterFor;
    };
    // The pixel look where a setup is given, the cells otherwise.
    explicit ScriptedScreen(const std::optional<PixelLookSetup>& pixels);
    ~ScriptedScreen() override;

    // Steps of the script, each run when a dialog next waits for input.
    ScriptedScreen& event(Event event) { return pushEvent(std::move(event)); }
    ScriptedScreen& key(Key key, Modifiers modifiers = {});
    ScriptedScreen& alt(char letter);
    ScriptedScreen& ctrl(char letter);
    ScriptedScreen& shiftTab();
    ScriptedScreen& type(std::string_view windows1252);
    ScriptedScreen& paste(std::string_view windows1252);
    ScriptedScreen& mouse(MouseAction action, Point at, Modifiers modifiers = {});
    // A mouse event at a cell worked out when the step runs (the dialog's place is known then).
    ScriptedScreen& mouse(MouseAction action, std::function<Point()> where,
                          Modifiers modifiers = {});
    ScriptedScreen& clickAt(Point at);  // press and release on a screen cell
    // One notch of the wheel over a cell worked out when the step runs.
    ScriptedScreen& wheel(bool down, std::function<Point()> where);
    ScriptedScreen& resize(Size size);
    // Moves the virtual clock on; timers that fall due on the way fire.
    ScriptedScreen& advance(std::chrono::milliseconds duration);
    // Runs a check (or anything) at this point of the script.
    ScriptedScreen& then(std::function<void()> step);

    bool scriptDone() const { return steps_.empty(); }

    // The Screen side.
    const Look& look() const override { return pixelLook_ ? *pixelLook_ : CellScreen::look(); }
    Size size() const override { return size_; }
    void present(std::span<const ShownWindow> windows) override;
    void present(const Screenful& screenful) override;
    std::optional<Event> waitForEvent(std::optional<Clock::time_point> deadline) override;
    Clock::time_point now() const override { return now_; }
    int textWidth(std::string_view text) const override;
    void bell() override { ++bells_; }
    void offerToClipboard(std::string_view windows1252) override {
        clipboardOffers_.emplace_back(windows1252);
    }
    [[noreturn]] void interrupt() override { throw Interrupted{}; }
    void normalEnd() override { ++normalEnds_; }
    [[noreturn]] void quickExit(int exitCode) override;

    // Wide characters, for the edit box's width bound: a byte that takes two cells.
    void setCellWidth(unsigned char byte, int cells) { widths_[byte] = cells; }

    // What happened.
    int presentCount() const { return presents_; }
    int normalEnds() const { return normalEnds_; }
    int bells() const { return bells_; }
    // Every text offered to the system's clipboard, in order.
    const std::vector<std::string>& clipboardOffers() const { return clipboardOffers_; }
    std::optional<int> quickExitCode() const { return quickExitCode_; }

    // The last screenful presented, as plain text (UTF-8), one string per row.
    std::vector<std::string> lines() const;
    std::string drawing() const;  // the lines joined with '\n'
    const Screenful& lastScreenful() const { return screenful_; }
    // With the pixel look: the desktop as the last present showed it.
    const PixelCanvas& lastPicture() const { return picture_; }
    // The windows of the last screenful, bottom first.
    const std::vector<RecordedWindow>& lastWindows() const { return windows_; }

  protected:
    // A step: the event it gives when the toolkit next waits for input, if any, and whether
    // it is done (a step that is not is asked again at the next wait).
    using Step =
        std::function<std::optional<Event>(std::optional<Clock::time_point> deadline, bool& done)>;
    ScriptedScreen& push(Step step);

  private:
    ScriptedScreen& pushEvent(Event event);

    Size size_;
    const Look* pixelLook_ = nullptr;
    PixelPainterFactory pixelPainterFor_;
    Screenful screenful_;
    PixelCanvas picture_;
    std::vector<RecordedWindow> windows_;
    Clock::time_point now_{};
    std::deque<Step> steps_;
    std::map<unsigned char, int> widths_;
    int presents_ = 0;
    int normalEnds_ = 0;
    int bells_ = 0;
    std::vector<std::string> clipboardOffers_;
    std::optional<int> quickExitCode_;
};

}  // namespace ui
