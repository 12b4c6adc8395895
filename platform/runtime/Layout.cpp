/*
 * Creates a window's controls from a table of specs, places them in twips, and sets their
 * stacking, tab order and label buddies. One constructor first translates the captions of the
 * table. build then creates every control, frames before the rest, and records it in controls_ by
 * name. After that it applies geometry, stacking and focus order. create maps each ControlKind to
 * a configured Qt widget, and missingControl ends the program with the kind and name it is given.
 */
#include "Layout.h"

#include "AccessKeys.h"
#include "AutoSizeLabel.h"
#include "EnterPressesButton.h"
#include "Twips.h"
#include "UpDown.h"
#include "WindowFont.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

namespace {

QWidget *create(const ControlSpec &spec, QWidget *parent, const LayoutBuilder::CustomFactory &custom)
{
    switch (spec.kind) {
    case ControlKind::Label: {
        // An AutoSizeLabel grows to fit its text, so build only moves it and never applies the
        // table's width and height to it.
        auto *label = new AutoSizeLabel(parent);
        label->setText(spec.caption);
        return label;
    }
    case ControlKind::TextBox: {
        auto *edit = new QLineEdit(spec.caption, parent);
        return edit;
    }
    case ControlKind::MultiLineTextBox: {
        // No wrapping, with both scroll bars always shown; Tab moves the focus on instead of
        // typing a tab.
        auto *edit = new QPlainTextEdit(spec.caption, parent);
        edit->setLineWrapMode(QPlainTextEdit::NoWrap);
        edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        edit->setTabChangesFocus(true);
        return edit;
    }
    case ControlKind::PushButton: {
        auto *button = new QPushButton(spec.caption, parent);
        // Not auto-default, so a focused button keeps its normal look; letEnterPressButton makes
        // Enter press it instead.
        button->setAutoDefault(false);
        letEnterPressButton(button);
        return button;
    }
    case ControlKind::OptionButton: return new QRadioButton(spec.caption, parent);
    case ControlKind::Frame: return new QGroupBox(spec.caption, parent);
    case ControlKind::SpinButton: return new UpDown(parent);
    case ControlKind::PictureBox: {
        auto *picture = new QLabel(parent);
        picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return picture;
    }
    case ControlKind::Custom:
        // A custom kind with no factory ends the program, naming the control.
        if (!custom)
            qFatal("No factory for the custom control %s", qPrintable(spec.name));
        return custom(spec, parent);
    case ControlKind::WrappedLabel: {
        auto *label = new QLabel(parent);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setText(spec.caption);
        return label;
    }
    }
    // Reached only for a kind value outside the switch's cases.
    return nullptr;
}

bool isCaption(ControlKind kind)
{
    // A text box's caption is its starting text, so it is not translated.
    return kind == ControlKind::Label || kind == ControlKind::PushButton || kind == ControlKind::OptionButton
            || kind == ControlKind::Frame || kind == ControlKind::WrappedLabel;
}

QList<ControlSpec> translated(const char *context, const QList<ControlSpec> &table)
{
    QList<ControlSpec> shown = table;
    for (ControlSpec &spec : shown)
        if (isCaption(spec.kind) && !spec.caption.isEmpty())
            spec.caption = QCoreApplication::translate(context, spec.caption.toUtf8().constData());
    return shown;
}

}  // namespace

void LayoutBuilder::createControls(QWidget *client, const QList<ControlSpec> &table,
                                   const CustomFactory &custom)
{
    // Containers first, so every child finds its parent.
    for (const ControlSpec &spec : table) {
        if (spec.kind == ControlKind::Frame) {
            // A frame inside another frame finds its parent only if the outer frame comes earlier
            // in the table.
            QWidget *parent = spec.container.isEmpty() ? client : controls_.value(spec.container);
            controls_.insert(spec.name, create(spec, parent, custom));
        }
    }
    for (const ControlSpec &spec : table) {
        if (spec.kind != ControlKind::Frame) {
            // An empty container means the client itself.
            QWidget *parent = spec.container.isEmpty() ? client : controls_.value(spec.container);
            controls_.insert(spec.name, create(spec, parent, custom));
        }
    }
}

LayoutBuilder::LayoutBuilder(QWidget *client, const QList<ControlSpec> &table, const CustomFactory &custom)
{
    build(client, table, custom);
}

LayoutBuilder::LayoutBuilder(QWidget *client, const char *translationContext, const QList<ControlSpec> &table,
                             const CustomFactory &custom)
{
    build(client, translated(translationContext, table), custom);
}

void LayoutBuilder::build(QWidget *client, const QList<ControlSpec> &table, const CustomFactory &custom)
{
    {
        const DefaultFontScope windowFont(client->font());
        createControls(client, table, custom);
    }
    for (const ControlSpec &spec : table) {
        QWidget *widget = controls_.value(spec.name);
        widget->setObjectName(spec.name);
        // Labels keep the size AutoSizeLabel gave them and are only moved; every other control
        // gets the full box from the table.
        if (spec.kind == ControlKind::Label)
            widget->move(twips::toPx(spec.left), twips::toPx(spec.top));
        else
            widget->setGeometry(twips::rect(spec.left, spec.top, spec.width, spec.height));
    }
    // Drawing order: the first row lies on top.
    for (auto it = table.crbegin(); it != table.crend(); ++it)
        controls_.value(it->name)->raise();

    // Tab order follows the tab indices; a label's access key moves the focus
    // to the control with the next tab index. A label without an access key is
    // no control's label (screen readers would take its text as that control's name).
    QList<ControlSpec> ordered;
    // A negative tab index keeps a control out of both the tab order and the buddy pairing.
    for (const ControlSpec &spec : table)
        if (spec.tabIndex >= 0)
            ordered << spec;
    // Example: a label "&Name" at index 0 and a text box at index 1 make the box the label's
    // buddy, so Alt+N focuses it.
    std::sort(ordered.begin(), ordered.end(),
              [](const ControlSpec &a, const ControlSpec &b) { return a.tabIndex < b.tabIndex; });
    QWidget *previous = nullptr;
    for (int i = 0; i < ordered.size(); ++i) {
        QWidget *widget = controls_.value(ordered[i].name);
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            // The last control in the order has no next control to point to.
            if (i + 1 < ordered.size() && hasAccessKey(ordered[i].caption)) {
                label->setBuddy(controls_.value(ordered[i + 1].name));
                label->adjustSize();  // the "&" is an access key now, not text
            }
            continue;
        }
        // Focus-less widgets, frames and spin buttons stay out of the chain; previous links each
        // remaining control after the one before it.
        if (widget->focusPolicy() == Qt::NoFocus || ordered[i].kind == ControlKind::Frame
            || ordered[i].kind == ControlKind::SpinButton)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

void LayoutBuilder::missingControl(const QString &name, const char *type)
{
    // qFatal ends the program, so no caller ever gets a missing control back.
    qFatal("The layout has no %s named \"%s\"", type, qPrintable(name));
}
