// Windows hands the focus back to the dialog's owner as the dialog is hidden,
// before Qt has ended the dialog's modality. Qt takes that focus for a click
// on a window the dialog blocks and leaves the owner inactive: keys reach it,
// but its menu title stays drawn inactive until the user activates it again
// (seen under Wine, which hands the focus back at once). Qt learns of
// activation from the focus, so the focus arrives once more when the dialog
// is gone.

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
        // Only where the system made it the window in front: never take the
        // focus from another application.
        if (GetForegroundWindow() != handle)
            return;
        SetFocus(nullptr);
        SetFocus(handle);
    });
}
