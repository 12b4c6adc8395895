/*
 * Lets screen readers see chosen labels as links, buttons or a status bar, a line edit as a spin
 * box, and top-level forms as windows or dialogs. Each expose function installs one QAccessible
 * factory, records the wanted role in a static registry keyed by object, and drops any interface
 * Qt already holds for that object, so the next query reaches the factory. The factory then builds
 * one of the interface classes below from the registry. Each registry entry is removed when its
 * object is destroyed. Hidden controls are left out of a form's child list, and status labels get
 * a new interface each time they are shown.
 */
#include "platform/Accessibility.h"

#include "platform/AccessKeys.h"

#include "platform/Form.h"
#include "platform/UpDown.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSet>
#include <QStyle>
#include <QStyleOptionFrame>

namespace accessibility {
namespace {

// press runs on the accessible press action. arrows is set only for spin fields; as a QPointer it
// becomes null if the UpDown is destroyed.
struct ControlPart {
    QAccessible::Role role;
    QString name;  // empty: the control's own text
    std::function<void()> press = {};
    QPointer<UpDown> arrows = {};
};

// The three registries are function-local statics, created on first use.
QHash<const QObject *, ControlPart> &controlParts()
{
    static QHash<const QObject *, ControlPart> parts;
    return parts;
}

QSet<const QObject *> &dialogs()
{
    static QSet<const QObject *> forms;
    return forms;
}

QSet<const QObject *> &hiddenControls()
{
    static QSet<const QObject *> controls;
    return controls;
}

// The name comes from the label's accessibleName if that is set, otherwise from the registered
// name, otherwise from the label's text. value() returns an empty part for a label that is not
// registered.
QString labelName(const QLabel *label)
{
    if (!label->accessibleName().isEmpty())
        return label->accessibleName();
    const ControlPart part = controlParts().value(label);
    return part.name.isEmpty() ? label->text() : part.name;
}

class ClickableLabel : public QAccessibleWidget {
public:
    ClickableLabel(QLabel *label, QAccessible::Role role) : QAccessibleWidget(label, role) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description) {
            // A glyph's tool tip is already its name; saying it twice helps nobody.
            const QString description = QAccessibleWidget::text(t);
            // An empty description is returned when it only repeats the name.
            return description == text(QAccessible::Name) ? QString() : description;
        }
        return t == QAccessible::Name ? labelName(static_cast<QLabel *>(widget())) : QAccessibleWidget::text(t);
    }

    // Press is the only action offered, and it has no key binding.
    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString &action) override
    {
        if (action != pressAction())
            return;
        // The part is looked up on each press. Nothing happens when the label is disabled or no
        // callback was registered.
        const ControlPart part = controlParts().value(object());
        if (part.press && widget()->isEnabled())
            part.press();
    }

    QStringList keyBindingsForAction(const QString &) const override { return {}; }
};

class StatusLine : public QAccessibleWidget {
public:
    explicit StatusLine(QLabel *label) : QAccessibleWidget(label, QAccessible::StatusBar) {}

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? labelName(static_cast<QLabel *>(widget())) : QAccessibleWidget::text(t);
    }
};

// A line edit with the text interfaces Qt gives one, plus a value.
class SpinField : public QAccessibleWidget,
                  public QAccessibleTextInterface,
                  public QAccessibleEditableTextInterface,
                  public QAccessibleValueInterface {
public:
    explicit SpinField(QLineEdit *field) : QAccessibleWidget(field, QAccessible::SpinBox) {}

    QLineEdit *field() const { return static_cast<QLineEdit *>(widget()); }
    // Null when no UpDown was registered or it has been destroyed; the value methods then report
    // 0.
    UpDown *arrows() const { return controlParts().value(object()).arrows; }

    // Because of multiple inheritance, each static_cast moves the pointer to the matching base
    // subobject.
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        switch (type) {
        case QAccessible::TextInterface:
            return static_cast<QAccessibleTextInterface *>(this);
        case QAccessible::EditableTextInterface:
            return static_cast<QAccessibleEditableTextInterface *>(this);
        case QAccessible::ValueInterface:
            return static_cast<QAccessibleValueInterface *>(this);
        default:
            return QAccessibleWidget::interface_cast(type);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // editable and readOnly are always opposites.
        state.editable = !field()->isReadOnly();
        state.readOnly = field()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Value ? field()->text() : QAccessibleWidget::text(t);
    }

    // Value.
    QVariant currentValue() const override { return arrows() ? arrows()->value() : 0; }
    void setCurrentValue(const QVariant &value) override
    {
        if (arrows())
            arrows()->setValue(value.toInt());
    }
    QVariant maximumValue() const override { return arrows() ? arrows()->maximum() : 0; }
    QVariant minimumValue() const override { return arrows() ? arrows()->minimum() : 0; }
    QVariant minimumStepSize() const override { return 1; }

    // Text.
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        // Only selection 0 exists. A selection of "12" that starts at 3 is reported as 3 to 5.
        if (selectionIndex == 0 && field()->hasSelectedText()) {
            *startOffset = field()->selectionStart();
            *endOffset = *startOffset + int(field()->selectedText().size());
        }
    }
    int selectionCount() const override { return field()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            field()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        // QLineEdit takes a start and a length, so the end offset is turned into a length.
        if (selectionIndex == 0)
            field()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return field()->cursorPosition(); }
    void setCursorPosition(int position) override { field()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override
    {
        return field()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(field()->text().size()); }
    QRect characterRect(int offset) const override
    {
        const QString text = field()->text();
        // Offsets outside the text give an empty rectangle.
        if (offset < 0 || offset >= text.size())
            return {};
        QStyleOptionFrame option;
        option.initFrom(field());
        const QRect contents = field()->style()->subElementRect(QStyle::SE_LineEditContents, &option, field());
        const QFontMetrics metrics = field()->fontMetrics();
        // Left edge: the contents' left plus the width of the text before the offset. The box is
        // one line of font height, centred in the contents, and mapped to screen coordinates.
        const int x = contents.x() + metrics.horizontalAdvance(text.left(offset));
        const QRect box(x, contents.y() + (contents.height() - metrics.height()) / 2,
                        metrics.horizontalAdvance(text.at(offset)), metrics.height());
        return QRect(field()->mapToGlobal(box.topLeft()), box.size());
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        return field()->cursorPositionAt(field()->mapFromGlobal(point));
    }
    void scrollToSubstring(int, int) override {}
    // No attributes; the whole text is reported as one run.
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    // Editable text: text placed, not typed, as a paste is.
    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, {}); }
    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        if (field()->isReadOnly())
            return;
        // The whole text is replaced at once, so textChanged fires once for the edit.
        field()->setText(field()->text().replace(startOffset, endOffset - startOffset, text));
    }
};

// A window whose controls may leave some out for screen readers.
class FormWindow : public QAccessibleWidget {
public:
    FormWindow(QWidget *form, QAccessible::Role role) : QAccessibleWidget(form, role) {}

    // childCount, child and indexOfChild all use the same filtered list, so their indexes agree;
    // the list is rebuilt on every call.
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
            if (child && !hiddenControls().contains(child->object()))
                shown << child;
        }
        return shown;
    }
};

// Qt tells screen readers that a control shown again is showing, never
// that it is visible: a reader that met it hidden and keeps what it learnt
// goes on taking it for invisible (Orca's "read status bar" then finds no
// status bar). The control gets a fresh accessible object each time it is
// shown, announced in place of the old one, which readers read afresh.
class RenewWhenShown : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Returning false lets the Show event go on as usual.
        if (event->type() == QEvent::Show && QAccessible::isActive())
            renew(watched);
        return false;
    }

private:
    static void renew(QObject *control)
    {
        QAccessibleInterface *old = QAccessible::queryAccessibleInterface(control);
        if (!old)
            return;
        // In order: announce the old interface as gone, delete it, then announce creation. The
        // creation event makes Qt query the factory again for a new interface.
        QAccessibleEvent gone(old, QAccessible::ObjectDestroyed);
        QAccessible::updateAccessibility(&gone);
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
        QAccessibleEvent created(control, QAccessible::ObjectCreated);
        QAccessible::updateAccessibility(&created);
    }
};

QAccessibleInterface *factory(const QString &, QObject *object)
{
    // Returning nullptr leaves the object to Qt's other factories and standard interfaces.
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    const auto part = controlParts().constFind(object);
    if (part != controlParts().cend()) {
        // Roles other than StatusBar and SpinBox, that is Link and Button, become a
        // ClickableLabel.
        switch (part->role) {
        case QAccessible::StatusBar:
            return new StatusLine(static_cast<QLabel *>(widget));
        case QAccessible::SpinBox:
            return new SpinField(static_cast<QLineEdit *>(widget));
        default:
            return new ClickableLabel(static_cast<QLabel *>(widget), part->role);
        }
    }
    // Forms are not in the control registry; only Form widgets that are top-level windows get a
    // FormWindow.
    if (widget->isWindow() && qobject_cast<Form *>(widget))
        return new FormWindow(widget, dialogs().contains(widget) ? QAccessible::Dialog : QAccessible::Window);
    return nullptr;
}

void installFactory()
{
    // The static's initialiser runs once, so the factory is installed once however often this is
    // called.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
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
    // An interface that already has the wanted role is kept.
    if (iface && iface->role() != wanted)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

void exposeControl(QWidget *control, ControlPart part)
{
    installFactory();
    const QAccessible::Role role = part.role;
    // insert() replaces any earlier registration of the same control.
    controlParts().insert(control, std::move(part));
    QObject::connect(control, &QObject::destroyed, [](QObject *gone) { controlParts().remove(gone); });
    forgetStandardInterface(control, role);
}

}  // namespace

void exposeFormsAsWindows()
{
    installFactory();
    // Only top-level widgets that exist at the time of the call are affected.
    for (QWidget *window : QApplication::topLevelWidgets())
        if (qobject_cast<Form *>(window))
            forgetStandardInterface(window, QAccessible::Window);
}

void exposeAsDialog(QWidget *form)
{
    installFactory();
    // Unlike forgetStandardInterface, this deletes even an interface with the Window role, since
    // only a dialog role is wanted now.
    dialogs().insert(form);
    QObject::connect(form, &QObject::destroyed, [](QObject *gone) { dialogs().remove(gone); });
    // Whatever interface the window had, the next question gets a dialog.
    if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(form))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

void exposeAsLink(QLabel *label, std::function<void()> press, const QString &name)
{
    exposeControl(label, {QAccessible::Link, name, std::move(press)});
}

void exposeAsLink(QLabel *label, std::function<void()> press)
{
    // The empty name makes the label's own text the spoken name.
    exposeAsLink(label, std::move(press), QString());
}

void exposeAsButton(QLabel *label, const QString &name, std::function<void()> press)
{
    exposeControl(label, {QAccessible::Button, name, std::move(press)});
}

void exposeAsStatusBar(QLabel *label)
{
    exposeControl(label, {QAccessible::StatusBar, QString()});
    // The filter is a child of the label and is deleted with it.
    label->installEventFilter(new RenewWhenShown(label));
}

void exposeAsSpinButton(QLineEdit *field, UpDown *arrows)
{
    exposeControl(field, {QAccessible::SpinBox, QString(), {}, arrows});
    // The value event reports the arrows' value, not the typed text. The field is the connection's
    // context, so the connection ends when the field is destroyed.
    QObject::connect(field, &QLineEdit::textChanged, field, [field, arrows] {
        QAccessibleValueChangeEvent event(field, arrows->value());
        QAccessible::updateAccessibility(&event);
    });
}

void hideFromScreenReaders(QWidget *control)
{
    // Affects only FormWindow's child list and announceShownControls.
    hiddenControls().insert(control);
    QObject::connect(control, &QObject::destroyed, [](QObject *gone) { hiddenControls().remove(gone); });
}

void announceShownControls(QWidget *window)
{
    if (!QAccessible::isActive())
        return;
    // findChildren searches all descendants. Nested windows, hidden widgets and controls hidden
    // from screen readers are skipped.
    for (QWidget *control : window->findChildren<QWidget *>()) {
        if (control->isWindow() || !control->isVisible() || hiddenControls().contains(control))
            continue;
        QAccessibleEvent shown(control, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }
}

QString spokenCaption(const QString &caption)
{
    // Trimming again after the trailing colon is chopped removes space left before it: if
    // withoutAccessKeys leaves " Name :", the result is "Name".
    QString spoken = withoutAccessKeys(caption).trimmed();
    if (spoken.endsWith(u':'))
        spoken.chop(1);
    return spoken.trimmed();
}

}  // namespace accessibility
