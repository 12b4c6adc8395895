// Qt on Windows takes a window for active when it receives the focus
// (WM_SETFOCUS). When a modal dialog closes, the system can hand the focus
// back to its owner without Qt marking the owner active: keys reach the
// window, but its menu title stays drawn inactive until the user activates
// it again (seen under Wine). Asking for activation does not help then, as
// SetFocus on the window that has the focus tells nobody; so the focus is
// taken away and given back, which Qt hears.

#include "DialogReturn.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <windows.h>

void settleActivationAfterDialog(QWidget &window)
{
    // After the events that the dialog's end queued, the activation among them.
    QTimer::singleShot(0, &window, [target = QPointer<QWidget>(&window)] {
        if (!target || !target->isVisible() || target->isActiveWindow())
            return;
        const HWND handle = reinterpret_cast<HWND>(target->winId());
        // Only where the system made it the window in front or gave it the
        // keyboard: never take the focus from another application.
        const HWND focus = GetFocus();
        if (GetForegroundWindow() != handle && (!focus || GetAncestor(focus, GA_ROOT) != handle))
            return;
        SetFocus(nullptr);
        SetFocus(handle);
    });
}
