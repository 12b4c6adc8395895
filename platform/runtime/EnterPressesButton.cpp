#include "EnterPressesButton.h"

#include <QKeyEvent>
#include <QPushButton>

namespace {

class EnterKeyFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        if (!isEnterKey(key) || (key->modifiers() & ~Qt::KeypadModifier))
            return false;
        auto *button = static_cast<QPushButton *>(watched);
        // A held key presses once: a second press would ask to cancel the
        // task that the first one started.
        if (!key->isAutoRepeat() && button->isEnabled())
            button->click();
        return true;
    }
};

}  // namespace

bool isEnterKey(const QKeyEvent *key)
{
    // Keys that the bridge passes on are posted copies, never spontaneous.
    return key->key() == Qt::Key_Return || (key->key() == Qt::Key_Enter && key->spontaneous());
}

void letEnterPressButton(QPushButton *button)
{
    button->installEventFilter(new EnterKeyFilter(button));
}
