#include "MainWindowAccessibility.h"

#include "Accessibility.h"
#include "AutoSizeLabel.h"
#include "PeriodField.h"
#include "UpDown.h"

#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QToolButton>

void describeMainWindowForAccessibility(const MainWindowSpoken &form)
{
    accessibility::exposeFormsAsWindows();

    // A field is named by the label in front of it.
    for (AutoSizeLabel *label : form.clientArea->findChildren<AutoSizeLabel *>())
        if (QWidget *field = label->buddy())
            field->setAccessibleName(accessibility::spokenCaption(label->text()));

    const QString units[3] = {QStringLiteral("Hours"), QStringLiteral("Minutes"), QStringLiteral("Seconds")};
    for (int i = 0; i < 3; ++i) {
        const QString field = accessibility::spokenCaption(form.periodLabels[i]->text());
        form.periodFields[i]->setAccessibleDescription(units[i]);
        form.periodArrows[i]->setAccessibleName(field + QStringLiteral(" arrows"));
        form.periodArrows[i]->setAccessibleDescription(units[i]);
        form.periodArrows[i]->upButton()->setAccessibleName(field + QStringLiteral(" up"));
        form.periodArrows[i]->downButton()->setAccessibleName(field + QStringLiteral(" down"));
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
