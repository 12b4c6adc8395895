#include "platform/Accessibility.h"

#include "platform/Form.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QHash>
#include <QLabel>

namespace accessibility {
namespace {

struct LabelPart {
    QAccessible::Role role;
    QString name;  // empty: the label's own text
    std::function<void()> press;
};

QHash<const QObject *, LabelPart> &labelParts()
{
    static QHash<const QObject *, LabelPart> parts;
    return parts;
}

class ClickableLabel : public QAccessibleWidget {
public:
    ClickableLabel(QLabel *label, QAccessible::Role role) : QAccessibleWidget(label, role) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description) {
            // A glyph's tool tip is already its name; saying it twice helps nobody.
            const QString description = QAccessibleWidget::text(t);
            return description == text(QAccessible::Name) ? QString() : description;
        }
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        if (!widget()->accessibleName().isEmpty())
            return widget()->accessibleName();
        const LabelPart part = labelParts().value(object());
        return part.name.isEmpty() ? static_cast<QLabel *>(widget())->text() : part.name;
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString &action) override
    {
        if (action != pressAction())
            return;
        const LabelPart part = labelParts().value(object());
        if (part.press && widget()->isEnabled())
            part.press();
    }

    QStringList keyBindingsForAction(const QString &) const override { return {}; }
};

QAccessibleInterface *factory(const QString &, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    const auto part = labelParts().constFind(object);
    if (part != labelParts().cend())
        return new ClickableLabel(static_cast<QLabel *>(widget), part->role);
    if (widget->isWindow() && qobject_cast<Form *>(widget))
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

void installFactory()
{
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
    if (iface && iface->role() != wanted)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

void exposeLabel(QLabel *label, LabelPart part)
{
    installFactory();
    const QAccessible::Role role = part.role;
    labelParts().insert(label, std::move(part));
    QObject::connect(label, &QObject::destroyed, [](QObject *gone) { labelParts().remove(gone); });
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

void exposeAsLink(QLabel *label, std::function<void()> press)
{
    exposeLabel(label, {QAccessible::Link, QString(), std::move(press)});
}

void exposeAsButton(QLabel *label, const QString &name, std::function<void()> press)
{
    exposeLabel(label, {QAccessible::Button, name, std::move(press)});
}

QString spokenCaption(const QString &caption)
{
    QString spoken;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == u'&' && i + 1 < caption.size())
            ++i;
        spoken += caption.at(i);
    }
    spoken = spoken.trimmed();
    if (spoken.endsWith(u':'))
        spoken.chop(1);
    return spoken.trimmed();
}

}  // namespace accessibility
