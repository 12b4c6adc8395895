#include "platform/Form.h"

#include "platform/Accessibility.h"

#include <QCloseEvent>
#include <QShowEvent>

bool Form::unload()
{
    if (unloaded_)
        return true;
    bool cancel = false;
    Form_Unload(cancel);
    if (cancel)
        return false;
    unloaded_ = true;
    hide();
    deleteLater();
    return true;
}

void Form::closeEvent(QCloseEvent *event)
{
    if (unload())
        event->accept();
    else
        event->ignore();
}

void Form::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Windows are built hidden; screen readers must learn that their
    // controls show now.
    if (!event->spontaneous())
        accessibility::announceShownControls(this);
}
