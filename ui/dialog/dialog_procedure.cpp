/*
 * Gives each dialog message to the dialog's own table first and falls back to default processing
 * for what the table leaves. Clicks of IDOK and IDCANCEL go to the handlers' OK and Cancel, other
 * routed clicks climb the owner chain and then reach the application, and system commands close,
 * minimise or restore the window.
 */
#include "ui/dialog/dialog_procedure.h"

#include "ui/dialog/application.h"
#include "ui/dialog/paint_context.h"

namespace ui {

MessageResult DialogProcedure::deliver(Message& message) {
    if (handlers_.handle(message))
        return message.result;
    switch (message.id) {
        case WM_COMMAND:
            defaultCommand(message.controlId, message.code);
            return 0;
        case WM_SYSCOMMAND:
            defaultSystemCommand(static_cast<unsigned>(message.wParam));
            return 0;
        case WM_SETICON:
            return window_
                .setIcon(message.wParam == ICON_BIG, Icon{static_cast<int>(message.lParam)})
                .resource;
        case WM_PAINT:
            // Open, the controls have painted themselves already; a minimised
            // dialog shows its big icon in the middle of its tile.
            if (window_.isMinimized() && window_.icon(true))
                paintTileIcon();
            return 0;
        case WM_ICONERASEBKGND:
            if (message.wParam != 0)
                reinterpret_cast<PaintContext*>(message.wParam)->eraseBackground();
            // The background counts as erased even when no context came with the message.
            return 1;
        case WM_QUERYDRAGICON:
            return window_.icon(true).resource;
        default:
            return 0;
    }
}

void DialogProcedure::defaultCommand(int id, int code) {
    if (code != BN_CLICKED)
        return;
    if (id == IDOK) {
        handlers_.ok();
    } else if (id == IDCANCEL) {
        handlers_.cancel();
    } else if (isRoutedCommand(id)) {
        routeCommand(id);
    }
}

void DialogProcedure::routeCommand(int id) {
    for (Handlers* next = handlers_.ownerHandlers(); next; next = next->ownerHandlers()) {
        // Each owner gets a fresh message, so one owner's changes to it never reach the next.
        Message message{WM_COMMAND, static_cast<WParam>(makeLong(static_cast<unsigned>(id), 0)), 0,
                        BN_CLICKED, id};
        if (next->handle(message))
            return;
    }
    // The application sees the command only when no owner's table took it.
    if (Application* app = Application::current())
        app->onCommand(id);
}

void DialogProcedure::defaultSystemCommand(unsigned id) {
    switch (id & systemCommandMask) {
        case SC_CLOSE:
            // Close goes through the command path, so the dialog's table can still act on
            // IDCANCEL.
            window_.command(IDCANCEL);
            break;
        case SC_MINIMIZE:
            window_.minimize();
            break;
        case SC_RESTORE:
            window_.restore();
            break;
        default:
            break;
    }
}

void DialogProcedure::paintTileIcon() {
    PaintContext context(window_);
    const Point at = centredIconPosition(
        context.clientRect().size(), {getSystemMetrics(SM_CXICON), getSystemMetrics(SM_CYICON)});
    context.drawIcon(at.x, at.y, window_.icon(true));
}

}  // namespace ui
