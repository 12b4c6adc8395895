#include "scheduler/FrmMainAccessibility.h"

#include "platform/Accessibility.h"
#include "platform/AutoSizeLabel.h"
#include "platform/UpDown.h"
#include "scheduler/FrmMain.h"

#include <QLineEdit>
#include <QToolButton>

void describeFrmMainForAccessibility(FrmMain &form)
{
    accessibility::exposeFormsAsWindows();

    // A field is named by the label in front of it.
    for (AutoSizeLabel *label : form.clientArea()->findChildren<AutoSizeLabel *>())
        if (QWidget *field = label->buddy())
            field->setAccessibleName(accessibility::spokenCaption(label->text()));

    const QString units[3] = {QStringLiteral("Hours"), QStringLiteral("Minutes"),
                              QStringLiteral("Seconds")};
    for (int i = 0; i < 3; ++i) {
        const QString field = accessibility::spokenCaption(form.Lbl1[i]->text());
        form.Txt1[i]->setAccessibleDescription(units[i]);
        form.UD1[i]->setAccessibleName(field + QStringLiteral(" arrows"));
        form.UD1[i]->setAccessibleDescription(units[i]);
        form.UD1[i]->upButton()->setAccessibleName(field + QStringLiteral(" up"));
        form.UD1[i]->downButton()->setAccessibleName(field + QStringLiteral(" down"));
        accessibility::exposeAsSpinButton(form.Txt1[i], form.UD1[i]);
    }

    // The remaining-time line is the window's status bar: a screen reader's
    // "read status bar" finds it and reads its text of the moment. It takes
    // no focus and is no live region, so the ticks that change it pass in
    // silence.
    accessibility::exposeAsStatusBar(form.Lbl);
}
