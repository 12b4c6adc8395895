#include "Form.h"

#include <QCloseEvent>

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
