#include "KeyboardAccess.h"

#include <QAbstractButton>
#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QShortcut>
#include <QShortcutEvent>

namespace {

class ButtonAccessKeyFocus : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A button receives shortcut events for its own access key only. Qt
        // clicks without moving the focus; move it first, as a click does.
        if (event->type() == QEvent::Shortcut && !static_cast<QShortcutEvent *>(event)->isAmbiguous()) {
            auto *button = static_cast<QAbstractButton *>(watched);
            if (button->focusPolicy() != Qt::NoFocus)
                button->setFocus(Qt::ShortcutFocusReason);
        }
        return false;
    }
};

class MenuTitleYield : public QObject {
public:
    MenuTitleYield(QWidget *window, QObject *parent) : QObject(parent), window_(window) { }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Two access keys on one letter make Qt take turns between them; when
        // the menu bar's turn comes, hand the key to the shown label instead.
        if (event->type() != QEvent::Shortcut || !window_)
            return false;
        const QKeySequence key = static_cast<QShortcutEvent *>(event)->key();
        for (QLabel *label : window_->findChildren<QLabel *>()) {
            QWidget *buddy = label->buddy();
            if (!buddy || !label->isVisible() || !buddy->isEnabled() || buddy->focusPolicy() == Qt::NoFocus)
                continue;
            if (QKeySequence::mnemonic(label->text()) == key) {
                buddy->setFocus(Qt::ShortcutFocusReason);
                return true;
            }
        }
        return false;
    }

private:
    QPointer<QWidget> window_;
};

}  // namespace

void focusButtonsOnAccessKey(QWidget *window)
{
    auto *filter = new ButtonAccessKeyFocus(window);
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
        button->installEventFilter(filter);
}

void letLabelsOutrankMenuTitles(QMenuBar *menuBar, QWidget *window)
{
    menuBar->installEventFilter(new MenuTitleYield(window, menuBar));
}

void openMenuBarOnF10(QMenuBar *menuBar, QWidget *window)
{
    auto *f10 = new QShortcut(QKeySequence(Qt::Key_F10), window);
    QObject::connect(f10, &QShortcut::activated, menuBar, [menuBar] {
        for (QAction *title : menuBar->actions()) {
            if (title->isVisible() && title->isEnabled()) {
                menuBar->setActiveAction(title);
                return;
            }
        }
    });
}
