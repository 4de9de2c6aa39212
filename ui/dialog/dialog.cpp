#include "ui/dialog/dialog.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "ui/controls/clipboard.h"
#include "ui/controls/control_factory.h"
#include "ui/dialog/accessible_requests.h"
#include "ui/dialog/application.h"
#include "ui/dialog/dialog_description.h"
#include "ui/dialog/dialog_keys.h"
#include "ui/dialog/message_box.h"
#include "ui/dialog/modal_run.h"
#include "ui/dialog/paint_context.h"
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

}  // namespace

Dialog::Dialog(const DialogTemplate& dialogTemplate, Dialog* owner)
    : template_(dialogTemplate), owner_(owner ? owner : active()), frame_(dialogTemplate) {}

Dialog::~Dialog() = default;

std::span<Dialog* const> Dialog::running() {
    return runningDialogs();
}

Dialog* Dialog::active() {
    const auto stack = runningDialogs();
    return stack.empty() ? nullptr : stack.back();
}

const Look& Dialog::look() const {
    return screenOf().look();
}

// ---------------------------------------------------------------------------
// The host of its controls

void Dialog::notify(int controlId, int code) {
    command(controlId, code);
}

Clock::time_point Dialog::now() const {
    return screenOf().now();
}

void Dialog::bell() {
    screenOf().bell();
}

Clipboard& Dialog::clipboard() {
    return Application::instance().clipboard();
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
    createWindow();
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
    running_ = false;
    visible_ = false;
    focus_ = nullptr;
    mouse_.release();
    frame_.systemMenu().close();
    controls_.clear();
}

// The window of one run: its controls from the template, its frame and its
// place on the screen.
void Dialog::createWindow() {
    frame_.reset();
    controls_.clear();
    for (const ControlTemplate& row : template_.controls)
        controls_.push_back(makeControl(*this, row));
    placeWindow();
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

Rect Dialog::clientRect() const {
    return frame_.clientRect(look());
}
Rect Dialog::closeBox() const {
    return frame_.closeBox(look());
}
Rect Dialog::minimizeBox() const {
    return frame_.minimizeBox(look());
}
Rect Dialog::systemMenuBox() const {
    return frame_.systemMenuBox(look());
}

// ---------------------------------------------------------------------------
// Controls and focus

Control* Dialog::control(int id) const {
    for (const auto& c : controls_)
        if (c->id() == id)
            return c.get();
    return nullptr;
}

void Dialog::setFocus(Control* control) {
    if (control && control->canFocus() && control->isVisible())
        focus_ = control;
}

int Dialog::defaultId() const {
    for (const auto& c : controls_)
        if (c->isPushButton() && (c->style() & 0x0F) == BS_DEFPUSHBUTTON)
            return c->id();
    return IDOK;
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
            if (dialog == move->window)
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

MessageResult Dialog::sendMessage(int controlId, MessageId message, WParam wParam, LParam lParam) {
    Control* target = control(controlId);
    return target ? target->onMessage(message, wParam, lParam) : 0;
}

MessageResult Dialog::deliver(Message& message) {
    if (onMessage(message))
        return message.result;
    switch (message.id) {
        case WM_COMMAND:
            defaultCommand(message.controlId, message.code);
            return 0;
        case WM_SYSCOMMAND:
            defaultSystemCommand(static_cast<unsigned>(message.wParam));
            return 0;
        case WM_SETICON: {
            const Icon icon{static_cast<int>(message.lParam)};
            const Icon previous = message.wParam == ICON_BIG ? bigIcon_ : frame_.smallIcon();
            if (message.wParam == ICON_BIG)
                bigIcon_ = icon;
            else
                frame_.setSmallIcon(icon);
            return previous.resource;
        }
        case WM_ICONERASEBKGND:
            if (message.wParam != 0)
                reinterpret_cast<PaintContext*>(message.wParam)->eraseBackground();
            return 1;
        case WM_QUERYDRAGICON:
            return bigIcon_.resource;
        default:
            return 0;
    }
}

void Dialog::defaultCommand(int id, int code) {
    if (code != BN_CLICKED)
        return;
    if (id == IDOK) {
        onOk();
    } else if (id == IDCANCEL) {
        onCancel();
    } else if (isRoutedCommand(id)) {
        routeCommand(id);
    }
}

void Dialog::routeCommand(int id) {
    for (Dialog* next = owner_; next; next = next->owner_) {
        Message message{WM_COMMAND, static_cast<WParam>(makeLong(static_cast<unsigned>(id), 0)), 0,
                        BN_CLICKED, id};
        if (next->onMessage(message))
            return;
    }
    if (Application* app = Application::current())
        app->onCommand(id);
}

void Dialog::defaultSystemCommand(unsigned id) {
    switch (id & systemCommandMask) {
        case SC_CLOSE:
            command(IDCANCEL);
            break;
        case SC_MINIMIZE:
            minimize();
            break;
        case SC_RESTORE:
            restore();
            break;
        default:
            break;
    }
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

int Dialog::messageBox(std::string_view text, MessageBoxIcon icon) {
    MessageBoxDialog box(text, icon, this);
    return box.runModal();
}

int messageBox(std::string_view text, MessageBoxIcon icon) {
    MessageBoxDialog box(text, icon, Dialog::active());
    return box.runModal();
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
    const Screen& screen = screenOf();
    const bool takesInput = active() == this;
    Application* app = Application::current();
    Dialog* self = this;  // painting runs the dialog's WM_PAINT

    ShownWindow window;
    window.key = this;
    window.caption = std::string(template_.caption);
    window.takesInput = takesInput;
    window.staysOnTop = hasStyle(template_.style, DS_SYSMODAL);
    if (app && app->mainWindow() == this)
        window.icon = bigIcon_;
    if (isMinimized()) {
        window.kind = WindowKind::minimizedTile;
        window.rect = frame_.tile(screen.look(), screen.size());
        window.minimized = true;
        window.paint = [self](Painter& painter) { self->paintMinimized(painter); };
    } else {
        window.rect = frame_.rect();
        if (takesInput)
            window.caret = caretInWindow();
        window.paint = [self](Painter& painter) { self->paintWindow(painter); };
        window.describe = [self] { return describeDialog(*self); };
    }
    windows.push_back(std::move(window));

    if (!isSystemMenuOpen())
        return;
    ShownWindow menu;
    menu.key = &frame_.systemMenu();
    menu.kind = WindowKind::menu;
    menu.rect = frame_.systemMenuArea(screen.look(), screen.size());
    menu.takesInput = false;
    menu.staysOnTop = window.staysOnTop;
    menu.paint = [self](Painter& painter) { self->frame_.paintSystemMenu(painter); };
    menu.describe = [self] { return describeSystemMenu(self->frame_.systemMenu()); };
    windows.push_back(std::move(menu));
}

PaintState Dialog::paintStateOf(const Control& c) const {
    PaintState state;
    state.focused = focus_ == &c;
    state.pressed = mouse_.holds(c);
    if (c.isPushButton()) {
        const bool buttonFocused = focus_ && focus_->isPushButton();
        state.isDefault = buttonFocused ? focus_ == &c : c.id() == defaultId();
    }
    return state;
}

void Dialog::paintWindow(Painter& painter) {
    frame_.paint(painter, active() == this);
    const Point windowOrigin = painter.origin();
    const Rect window = frame_.rect();
    const Rect client = clientRect().translated(-window.x, -window.y);
    const Rect saved = painter.clip();
    painter.setOrigin({windowOrigin.x + client.x, windowOrigin.y + client.y});
    painter.setClip(client.translated(windowOrigin.x, windowOrigin.y).intersected(saved));
    for (const auto& c : controls_)
        if (c->isVisible())
            c->paint(painter, paintStateOf(*c));
    // Pixels of the client area as the template's units give them.
    const Size pixels = units::pixelsFromUnits({template_.rect.width, template_.rect.height});
    paintTarget_ = {&painter, {0, 0, client.width, client.height}, pixels};
    Message paint{WM_PAINT};
    deliver(paint);
    paintTarget_ = {};
    painter.setClip(saved);
    painter.setOrigin(windowOrigin);
}

void Dialog::paintMinimized(Painter& painter) {
    const Screen& screen = screenOf();
    const Rect tile = frame_.tile(screen.look(), screen.size());
    frame_.paintTile(painter, tile.size());
    const Rect client = screen.look().minimizedTileClient(tile).translated(-tile.x, -tile.y);
    paintTarget_ = {&painter, client, {minimizedClientPixels, minimizedClientPixels}};
    Message paint{WM_PAINT};
    if (!onMessage(paint) && bigIcon_) {
        PaintContext context(*this);
        const int x = (context.clientRect().width - getSystemMetrics(SM_CXICON) + 1) / 2;
        const int y = (context.clientRect().height - getSystemMetrics(SM_CYICON) + 1) / 2;
        context.drawIcon(x, y, bigIcon_);
    }
    paintTarget_ = {};
}

std::optional<Point> Dialog::caretInWindow() const {
    if (!focus_ || isMinimized() || isSystemMenuOpen() || !focus_->isVisible())
        return std::nullopt;
    const std::optional<Point> at = focus_->caret();
    if (!at)
        return std::nullopt;
    const Rect client = clientRect();
    const Rect window = frame_.rect();
    return Point{client.x - window.x + at->x, client.y - window.y + at->y};
}

}  // namespace ui
