#include "MainWindowAccessibility.h"

#include "Accessibility.h"
#include "AutoSizeLabel.h"
#include "PeriodField.h"
#include "UpDown.h"

#include <QAbstractSpinBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QToolButton>

void describeMainWindowForAccessibility(const MainWindowSpoken &form)
{
    accessibility::exposeFormsAsWindows();

    // A field is named by the label in front of it.
    for (AutoSizeLabel *label : form.clientArea->findChildren<AutoSizeLabel *>())
        if (QWidget *field = label->buddy())
            field->setAccessibleName(accessibility::spokenCaption(label->text()));

    // Read by screen readers only.
    const QString units[3] = {QCoreApplication::translate("MainWindow", "Hours"),
                              QCoreApplication::translate("MainWindow", "Minutes"),
                              QCoreApplication::translate("MainWindow", "Seconds")};
    for (int i = 0; i < 3; ++i) {
        const QString field = accessibility::spokenCaption(form.periodLabels[i]->text());
        form.periodFields[i]->setAccessibleDescription(units[i]);
        //: Spoken name of a period field's up-down arrows; %1 is the field's label, as "HH:".
        form.periodArrows[i]->setAccessibleName(
                QCoreApplication::translate("MainWindow", "%1 arrows").arg(field));
        form.periodArrows[i]->setAccessibleDescription(units[i]);
        //: Spoken name of a period field's up arrow; %1 is the field's label, as "HH:".
        form.periodArrows[i]->upButton()->setAccessibleName(
                QCoreApplication::translate("MainWindow", "%1 up").arg(field));
        //: Spoken name of a period field's down arrow; %1 is the field's label, as "HH:".
        form.periodArrows[i]->downButton()->setAccessibleName(
                QCoreApplication::translate("MainWindow", "%1 down").arg(field));
    }
    // Tab selects a field's text on the way in and drops the selection on the
    // way out; only the user's own changes to a selection are announced.
    // (Qt's spin-box accessibility gives the period fields' role, value and text.)
    for (QLineEdit *field : form.clientArea->findChildren<QLineEdit *>()) {
        accessibility::keepSelectionLossQuiet(field);
        if (!qobject_cast<QAbstractSpinBox *>(field->parentWidget()))
            accessibility::readWholeLines(field);
    }

    // The remaining-time line is the window's status bar: a screen reader's
    // "read status bar" finds it and reads its text of the moment. It takes
    // no focus and is no live region, so the ticks that change it pass in
    // silence.
    accessibility::exposeAsStatusBar(form.remainingTime);
}
