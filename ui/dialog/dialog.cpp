#include "ui/dialog/dialog.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "ui/dialog/accessible_requests.h"
#include "ui/dialog/application.h"
#include "ui/dialog/dialog_keys.h"
#include "ui/dialog/toolkit_observer.h"
#include "ui/paint/appearance.h"

namespace ui {

namespace {

Screen* currentScreen() {
    Application* app = Application::current();
    return app ? &app->screen() : nullptr;
}

Screen& screenOf() {
    Screen* screen = currentScreen();
    if (!screen)
        throw std::logic_error("a dialog runs only while an application object exists");
    return *screen;
}

// The running dialogs, outermost first, in step with the C++ call stack.
std::vector<Dialog*>& runningStack() {
    static std::vector<Dialog*> stack;
    return stack;
}

// The earliest time a control of a running dialog wants its tick, if any.
std::optional<Clock::time_point> nextTick() {
    std::optional<Clock::time_point> earliest;
    for (const Dialog* dialog : runningStack())
        for (const auto& c : dialog->controls())
            if (const auto tick = c->nextTick(); tick && (!earliest || *tick < *earliest))
                earliest = tick;
    return earliest;
}

// Ticks every control whose time has come: the timers of every running dialog
// fire from the innermost run's loop.
void runDueTicks(Clock::time_point now) {
    for (Dialog* dialog : runningStack())
        for (const auto& c : dialog->controls())
            if (const auto tick = c->nextTick(); tick && *tick <= now)
                c->onTick(now);
}

}  // namespace

// Each modal run holds one for as long as it runs, so that a run that ends by
// an exception (the quick exit in a test) leaves no trace.
class Dialog::RunGuard {
  public:
    explicit RunGuard(Dialog& dialog) : dialog_(dialog) {
        runningStack().push_back(&dialog);
        dialog.running_ = true;
    }
    ~RunGuard() {
        auto& stack = runningStack();
        stack.erase(std::remove(stack.begin(), stack.end(), &dialog_), stack.end());
        dialog_.tearDown();
    }
    RunGuard(const RunGuard&) = delete;
    RunGuard& operator=(const RunGuard&) = delete;

  private:
    Dialog& dialog_;
};

Dialog::Dialog(const DialogTemplate& dialogTemplate, Dialog* owner)
    : DialogWindow(dialogTemplate), owner_(owner ? owner : active()) {}

Dialog::~Dialog() = default;

std::span<Dialog* const> Dialog::running() {
    return runningStack();
}

Dialog* Dialog::active() {
    const auto& stack = runningStack();
    return stack.empty() ? nullptr : stack.back();
}

void Dialog::progressMoved(int controlId, int position) {
    repaintNow();
    if (ToolkitObserver* observer = toolkitObserver())
        observer->progressPainted(*this, controlId, position);
}

// ---------------------------------------------------------------------------
// The modal run: a loop on the ended flag, the stack of runs kept by a guard

int Dialog::runModal() {
    Screen& screen = screenOf();
    if (running_)
        throw std::logic_error("a dialog cannot run inside its own run");
    RunGuard guard(*this);
    ended_ = false;
    endCode_ = 0;
    createControls();
    placeWindow();
    visible_ = true;
    if (ToolkitObserver* observer = toolkitObserver())
        observer->dialogShown(*this);

    guarded([&] {
        updateData(false);
        if (onInitDialog() && !focus_)
            moveFocus(*this, true);
    });
    while (!ended_) {
        repaintNow();
        const std::optional<Event> event = screen.waitForEvent(nextTick());
        if (event)
            guarded([&] { handleEvent(*event); });
        else
            runDueTicks(screen.now());
    }
    return endCode_;
}

void Dialog::tearDown() {
    mouse_.release();
    DialogWindow::tearDown();
}

void Dialog::endDialog(int code) {
    endCode_ = code;
    ended_ = true;
    visible_ = false;
    frame_.systemMenu().close();
    repaintNow();
}

bool Dialog::updateData(bool saveAndValidate) {
    DataExchange exchange(*this, saveAndValidate);
    exchangeData(exchange);
    return !exchange.failed();
}

void Dialog::onOk() {
    if (updateData(true))
        endDialog(IDOK);
}

void Dialog::onCancel() {
    endDialog(IDCANCEL);
}

// Centred over the owner while it shows, else over the screen.
void Dialog::placeWindow() {
    const Screen& screen = screenOf();
    std::optional<Rect> over;
    if (owner_ && owner_->isRunning() && owner_->isVisible() && !owner_->isMinimized())
        over = owner_->windowRect();
    frame_.place(screen.look(), screen.size(), over);
}

// ---------------------------------------------------------------------------
// Input: keys through the dialog manager's rules, then the mouse

void Dialog::handleEvent(const Event& event) {
    if (const auto* key = std::get_if<KeyEvent>(&event)) {
        handleDialogKey(*this, *key);
    } else if (const auto* mouse = std::get_if<MouseEvent>(&event)) {
        mouse_.handle(*this, *mouse);
    } else if (const auto* paste = std::get_if<PasteEvent>(&event)) {
        if (focus_ && !isMinimized() && !isSystemMenuOpen())
            focus_->onPaste(*paste);
    } else if (std::holds_alternative<ResizeEvent>(event)) {
        // Every window is placed again, owners first, so that each stays
        // centred over what it was centred over and on the screen.
        for (Dialog* dialog : running())
            dialog->placeWindow();
    } else if (const auto* move = std::get_if<MoveEvent>(&event)) {
        // Any running dialog's window may have been dragged, not only this one's.
        for (Dialog* dialog : running())
            if (static_cast<const DialogWindow*>(dialog) == move->window)
                dialog->frame_.moveTo(move->topLeft);
    } else if (const auto* request = std::get_if<AccessibleRequest>(&event)) {
        answerAccessibleRequest(*this, *request);
    }
}

// ---------------------------------------------------------------------------
// Messages

void Dialog::command(int id, int code) {
    guarded([&] {
        Message message{
            WM_COMMAND,
            static_cast<WParam>(makeLong(static_cast<unsigned>(id), static_cast<unsigned>(code))),
            0, code, id};
        deliver(message);
    });
}

void Dialog::systemCommand(unsigned id, LParam position) {
    guarded([&] {
        frame_.systemMenu().close();
        Message message{WM_SYSCOMMAND, id, position};
        deliver(message);
    });
}

MessageResult Dialog::sendMessage(MessageId id, WParam wParam, LParam lParam) {
    Message message{id, wParam, lParam};
    if (id == WM_NOTIFY && lParam != 0) {
        const auto* header = reinterpret_cast<const NotifyHeader*>(lParam);
        message.code = header->code;
        message.controlId = header->idFrom;
    }
    if (id == WM_COMMAND) {
        message.controlId = static_cast<int>(lowWord(wParam));
        message.code = static_cast<short>(highWord(wParam));
    }
    return deliver(message);
}

MessageResult Dialog::deliver(Message& message) {
    return procedure_.deliver(message);
}

void Dialog::defaultSystemCommand(unsigned id) {
    procedure_.defaultSystemCommand(id);
}

DialogProcedure::Handlers* Dialog::ownerHandlers() const {
    return owner_;
}

void Dialog::guarded(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::filesystem::filesystem_error& error) {
        showFileError(error, error.code().message(), error.path1().string());
    }
}

void Dialog::showFileError(const std::exception&, std::string_view cause, std::string_view file) {
    std::string text = "The file \"";
    text += file;
    text += "\" could not be used.\n";
    text += cause;
    text += '.';
    messageBox(text, MessageBoxIcon::stop);
}

// ---------------------------------------------------------------------------
// Painting

void Dialog::repaintNow() {
    Screen* screen = currentScreen();
    if (!screen)
        return;
    std::vector<ShownWindow> windows;
    for (Dialog* dialog : running())
        if (dialog->visible_)
            dialog->addShownWindows(windows);
    screen->present(windows);
}

void Dialog::addShownWindows(std::vector<ShownWindow>& windows) {
    const Application* app = Application::current();
    DialogPresenter::Standing standing;
    standing.takesInput = active() == this;
    standing.hasTaskbarButton = app && app->mainWindow() == this;
    standing.pressed = mouse_.pressed();
    presenter_.addShownWindows(windows, standing);
}

}  // namespace ui
