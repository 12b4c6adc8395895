#include "Accessibility.h"

#include "AccessKeys.h"

#include "Form.h"
#include "WholeTextRun.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <optional>

namespace accessibility {
namespace {

// What screen readers are told of a control or window beyond what Qt says,
// kept on it as a child object, so that it goes when the control goes.
class SpokenAs : public QObject {
public:
    explicit SpokenAs(QObject *control) : QObject(control) { setObjectName(kObjectName); }

    static inline const QString kObjectName = QStringLiteral("orvik_spoken_as");

    std::optional<QAccessible::Role> role;  // a label that acts, a status line, a dialog
    QString name;                           // empty: the control's own text
    std::function<void()> press;
    bool hidden = false;  // left out of its window's children
};

const SpokenAs *spokenAs(const QObject *object)
{
    return dynamic_cast<const SpokenAs *>(
            object->findChild<QObject *>(SpokenAs::kObjectName, Qt::FindDirectChildrenOnly));
}

SpokenAs &spokenAsOf(QObject *object)
{
    if (const SpokenAs *spoken = spokenAs(object))
        return *const_cast<SpokenAs *>(spoken);
    return *new SpokenAs(object);
}

bool hiddenFromScreenReaders(const QObject *object)
{
    const SpokenAs *spoken = spokenAs(object);
    return spoken && spoken->hidden;
}

QString labelName(const QLabel *label)
{
    if (!label->accessibleName().isEmpty())
        return label->accessibleName();
    const SpokenAs *spoken = spokenAs(label);
    return !spoken || spoken->name.isEmpty() ? label->text() : spoken->name;
}

class ClickableLabel : public QAccessibleWidget {
public:
    ClickableLabel(QLabel *label, QAccessible::Role role) : QAccessibleWidget(label, role) { }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description) {
            // A glyph's tool tip is already its name; saying it twice helps nobody.
            const QString description = QAccessibleWidget::text(t);
            return description == text(QAccessible::Name) ? QString() : description;
        }
        return t == QAccessible::Name ? labelName(static_cast<QLabel *>(widget()))
                                      : QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString &action) override
    {
        if (action != pressAction())
            return;
        const SpokenAs *spoken = spokenAs(object());
        if (spoken && spoken->press && widget()->isEnabled())
            spoken->press();
    }

    QStringList keyBindingsForAction(const QString &) const override { return {}; }
};

class StatusLine : public QAccessibleWidget {
public:
    explicit StatusLine(QLabel *label) : QAccessibleWidget(label, QAccessible::StatusBar) { }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? labelName(static_cast<QLabel *>(widget()))
                                      : QAccessibleWidget::text(t);
    }
};

// A window whose controls may leave some out for screen readers.
class FormWindow : public QAccessibleWidget {
public:
    FormWindow(QWidget *form, QAccessible::Role role) : QAccessibleWidget(form, role) { }

    int childCount() const override { return int(shownChildren().size()); }
    QAccessibleInterface *child(int index) const override { return shownChildren().value(index); }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return int(shownChildren().indexOf(const_cast<QAccessibleInterface *>(child)));
    }

private:
    QList<QAccessibleInterface *> shownChildren() const
    {
        QList<QAccessibleInterface *> shown;
        for (int i = 0, count = QAccessibleWidget::childCount(); i < count; ++i) {
            QAccessibleInterface *child = QAccessibleWidget::child(i);
            if (child && !hiddenFromScreenReaders(child->object()))
                shown << child;
        }
        return shown;
    }
};

// A control gets a fresh accessible object: the old one is announced gone
// and the new one created, and screen readers read the new one afresh.
void renew(QObject *control)
{
    QAccessibleInterface *old = QAccessible::queryAccessibleInterface(control);
    if (!old)
        return;
    QAccessibleEvent gone(old, QAccessible::ObjectDestroyed);
    QAccessible::updateAccessibility(&gone);
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
    QAccessibleEvent created(control, QAccessible::ObjectCreated);
    QAccessible::updateAccessibility(&created);
}

// Qt tells screen readers that a control shown again is showing, never that
// it is visible, and of a control shown with its window not even that. A
// reader that met the control hidden keeps what it learnt and goes on taking
// it for invisible: Orca's flat review skips it, its "read status bar" finds
// no status bar. So every control of the program's windows is renewed each
// time it is shown.
class RenewWhenShown : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show || event->spontaneous() || !watched->isWidgetType()
            || !QAccessible::isActive())
            return false;
        auto *control = static_cast<QWidget *>(watched);
        // A spin box's editor is part of the spin box, not a control of its own.
        if (!control->isWindow() && qobject_cast<Form *>(control->window())
            && !hiddenFromScreenReaders(control)
            && !qobject_cast<QAbstractSpinBox *>(control->parentWidget()))
            renew(control);
        return false;
    }
};

// Qt's accessibility updates pass through here, so that the program can hold
// one back or follow one up.
QAccessible::UpdateHandler qtUpdateHandler = nullptr;
QPointer<QObject> quietSelectionOf;

void forwardUpdate(QAccessibleEvent *event);

// Qt announces a button's new caption with a note that screen readers do
// not read the name from (Orca keeps saying the old caption, or nothing).
// The focused button whose caption changed is renewed and focused anew, once
// the handler that changed it is done, so that its new name is spoken.
void refocusRenamed(QObject *object)
{
    auto *button = qobject_cast<QAbstractButton *>(object);
    if (!button || !button->hasFocus())
        return;
    QTimer::singleShot(0, button, [button] {
        if (!button->hasFocus() || !QAccessible::isActive())
            return;
        renew(button);
        QAccessibleEvent focus(button, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    });
}

void filterUpdate(QAccessibleEvent *event)
{
    if (event->type() == QAccessible::TextSelectionChanged && quietSelectionOf
        && event->object() == quietSelectionOf)
        return;
    forwardUpdate(event);
    if (event->type() == QAccessible::NameChanged)
        refocusRenamed(event->object());
}

void forwardUpdate(QAccessibleEvent *event)
{
    if (qtUpdateHandler) {
        qtUpdateHandler(event);
        return;
    }
    // Qt hands an update to the platform's bridge only while no handler is set.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(filterUpdate);
}

void installUpdateFilter()
{
    static const bool installed = [] {
        qtUpdateHandler = QAccessible::installUpdateHandler(filterUpdate);
        return true;
    }();
    (void)installed;
}

// Qt's line edit drops its selection when the focus leaves it, and says so
// while screen readers still take it for the focused field: Orca then says
// "Text unselected" on every Tab out of a field whose text was selected on
// entry, though the user changed nothing. The selection goes quietly.
class QuietSelectionLoss : public QObject {
public:
    QuietSelectionLoss(QLineEdit *field, QObject *parent) : QObject(parent), field_(field) { }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::FocusOut || !field_)
            return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        // The reasons for which Qt's line edit keeps its selection.
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason
            || !field_->hasSelectedText())
            return false;
        quietSelectionOf = field_;
        field_->deselect();
        quietSelectionOf = nullptr;
        return false;
    }

private:
    QPointer<QLineEdit> field_;
};

// Set while the factory asks Qt for a control's standard interface.
bool askingForStandard = false;

QAccessibleInterface *factory(const QString &, QObject *object)
{
    if (!object || !object->isWidgetType() || askingForStandard)
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    // A spin box's editor is read as the spin box's value.
    if (qobject_cast<QLineEdit *>(widget) && !qobject_cast<QAbstractSpinBox *>(widget->parentWidget())) {
        askingForStandard = true;
        QAccessibleInterface *standard = QAccessible::queryAccessibleInterface(object);
        askingForStandard = false;
        return withWholeTextRun(standard);
    }
    const SpokenAs *spoken = spokenAs(object);
    const bool hasRole = spoken && spoken->role;
    const QAccessible::Role role = hasRole ? *spoken->role : QAccessible::NoRole;
    if (widget->isWindow() && qobject_cast<Form *>(widget))
        return new FormWindow(widget,
                              role == QAccessible::Dialog ? QAccessible::Dialog : QAccessible::Window);
    if (!hasRole)
        return nullptr;
    if (role == QAccessible::StatusBar)
        return new StatusLine(static_cast<QLabel *>(widget));
    return new ClickableLabel(static_cast<QLabel *>(widget), role);
}

void installFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        qApp->installEventFilter(new RenewWhenShown(qApp));
        installUpdateFilter();
        return true;
    }();
    (void)installed;
}

// Qt makes and keeps an object's standard interface as soon as the object
// sends an accessibility event, which setting a text during construction
// does; drop such a one so that the next question reaches our factory.
void forgetStandardInterface(QObject *object, QAccessible::Role wanted)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    if (iface && iface->role() != wanted)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

void exposeControl(QLabel *label, QAccessible::Role role, const QString &name, std::function<void()> press)
{
    installFactory();
    SpokenAs &spoken = spokenAsOf(label);
    spoken.role = role;
    spoken.name = name;
    spoken.press = std::move(press);
    forgetStandardInterface(label, role);
}

}  // namespace

void exposeFormsAsWindows()
{
    installFactory();
    for (QWidget *window : QApplication::topLevelWidgets())
        if (qobject_cast<Form *>(window))
            forgetStandardInterface(window, QAccessible::Window);
}

void exposeAsDialog(QWidget *form)
{
    installFactory();
    spokenAsOf(form).role = QAccessible::Dialog;
    // Whatever interface the window had, the next question gets a dialog.
    if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(form))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

void exposeAsLink(QLabel *label, std::function<void()> press, const QString &name)
{
    exposeControl(label, QAccessible::Link, name, std::move(press));
}

void exposeAsLink(QLabel *label, std::function<void()> press)
{
    exposeAsLink(label, std::move(press), QString());
}

void exposeAsButton(QLabel *label, const QString &name, std::function<void()> press)
{
    exposeControl(label, QAccessible::Button, name, std::move(press));
}

void exposeAsStatusBar(QLabel *label)
{
    exposeControl(label, QAccessible::StatusBar, QString(), {});
}

void readWholeLines(QLineEdit *field)
{
    installFactory();
    // Qt keeps the interface a field got before the factory was there.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(field);
    if (iface && !hasWholeTextRun(iface))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

void keepSelectionLossQuiet(QLineEdit *field)
{
    installFactory();
    QWidget *focusTaker = field->focusProxy() ? field->focusProxy() : field;
    focusTaker->installEventFilter(new QuietSelectionLoss(field, focusTaker));
}

void hideFromScreenReaders(QWidget *control)
{
    spokenAsOf(control).hidden = true;
}

QString spokenCaption(const QString &caption)
{
    QString spoken = withoutAccessKeys(caption).trimmed();
    if (spoken.endsWith(u':'))
        spoken.chop(1);
    return spoken.trimmed();
}

}  // namespace accessibility
