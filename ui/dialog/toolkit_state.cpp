// The dialog logic's toolkit-wide state: the observer and the system metrics.

#include "ui/base/messages.h"
#include "ui/dialog/toolkit_observer.h"

namespace ui {

namespace {

ToolkitObserver*& installedObserver() {
    static ToolkitObserver* observer = nullptr;
    return observer;
}

}  // namespace

ToolkitObserver* toolkitObserver() {
    return installedObserver();
}
void setToolkitObserver(ToolkitObserver* observer) {
    installedObserver() = observer;
}

int getSystemMetrics(SystemMetric metric) {
    switch (metric) {
        case SM_CXICON:
        case SM_CYICON:
            return 32;
    }
    return 0;
}

}  // namespace ui
