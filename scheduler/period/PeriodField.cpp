#include "PeriodField.h"

#include "TaskPeriod.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <algorithm>

namespace {

// The spin box's editor, so that the keys and focus changes the field does
// not take reach it as they would reach a plain line edit.
class Editor : public QLineEdit {
public:
    explicit Editor(QWidget *parent) : QLineEdit(parent)
    {
        // Qt's spin-box accessibility leaves a child of this name out.
        setObjectName(QStringLiteral("qt_spinbox_lineedit"));
    }
    void pass(QEvent *event) { QLineEdit::event(event); }
};

Editor *editorOf(const PeriodField *field)
{
    return static_cast<Editor *>(field->lineEdit());
}

// The character a key press types, or -1 for keys that type nothing (arrows,
// Delete, Home, End ...). Ctrl+letter types its control code.
int typedCharacter(const QKeyEvent *event)
{
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)
        return -1;
    // X sends Delete with the text "\x7f"; it types nothing all the same.
    if (event->key() == Qt::Key_Delete)
        return -1;
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    if (ctrl && event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z)
        return event->key() - Qt::Key_A + 1;
    if (event->key() == Qt::Key_Backspace)
        return 8;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return 13;
    const QString text = event->text();
    if (text.isEmpty())
        return -1;
    return text.at(0).unicode();
}

}  // namespace

PeriodField::PeriodField(QWidget *parent) : QAbstractSpinBox(parent)
{
    setLineEdit(new Editor(this));
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    // As a line edit: no focus from the wheel.
    setFocusPolicy(Qt::StrongFocus);
    lineEdit()->setMaxLength(2);
    connect(lineEdit(), &QLineEdit::textChanged, this, [this](const QString &text) {
        emit textChanged(text);
        // Qt's spin box announces a new value only for its own steps.
        QAccessibleValueChangeEvent event(this, value());
        QAccessible::updateAccessibility(&event);
    });
}

void PeriodField::setText(const QString &text)
{
    lineEdit()->setText(text);
}

int PeriodField::maxLength() const
{
    return lineEdit()->maxLength();
}

int PeriodField::value() const
{
    // The field holds two characters at most: the value fits.
    return static_cast<int>(periodFieldValue(lineEdit()->text()));
}

void PeriodField::setValue(int value)
{
    if (isEnabled())
        write(value);
}

QValidator::State PeriodField::validate(QString &input, int &pos) const
{
    // Any text is taken (a paste keeps its letters); only a number above the
    // maximum is held to it.
    if (periodFieldValue(input) > maximum_) {
        input = QString::number(maximum_);
        pos = int(input.size());
    }
    return QValidator::Acceptable;
}

void PeriodField::stepBy(int steps)
{
    // Start from the number that stands in the field now, so a typed value is
    // what a step moves on from; stop at the ends rather than wrap.
    if (isEnabled())
        write(value() + steps * stepSize());
}

QAbstractSpinBox::StepEnabled PeriodField::stepEnabled() const
{
    if (!isEnabled() || isReadOnly())
        return StepNone;
    StepEnabled enabled = StepNone;
    if (value() < maximum_)
        enabled |= StepUpEnabled;
    if (value() > minimum())
        enabled |= StepDownEnabled;
    return enabled;
}

void PeriodField::write(int value)
{
    lineEdit()->setText(QString::number(std::clamp(value, minimum(), maximum_)));
    padLeadingZero();
}

void PeriodField::padLeadingZero()
{
    const QString text = lineEdit()->text();
    if (text.size() == 1)
        lineEdit()->setText(QStringLiteral("%1").arg(text, 2, QChar(u'0')));
}

void PeriodField::keyPressEvent(QKeyEvent *event)
{
    // Up and Down step as the arrows do; with Ctrl or Shift they do what they
    // do in a line edit (Qt's spin box would step by ten).
    if ((event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)
        && !(event->modifiers() & ~Qt::KeypadModifier)) {
        stepBy(event->key() == Qt::Key_Up ? 1 : -1);
        event->accept();
        return;
    }
    const int typed = typedCharacter(event);
    if (typed >= 0 && typed != 8 && !(typed >= '0' && typed <= '9')) {
        emit refused();
        event->accept();
        return;
    }
    // Everything else (Page Up and Page Down included) as a line edit takes it.
    editorOf(this)->pass(event);
}

void PeriodField::focusInEvent(QFocusEvent *event)
{
    lineEdit()->selectAll();
    // A mouse click places the caret after the focus arrives; select again
    // once it has, so entry by mouse selects the whole text too. Only then:
    // each selection is announced, and a screen reader that reads a second
    // one late, after the user has moved on, says the text was unselected.
    QTimer::singleShot(0, this, [this] {
        if (hasFocus() && lineEdit()->selectedText() != lineEdit()->text())
            lineEdit()->selectAll();
    });
    // Qt's spin box would select again, with the caret at the start.
    editorOf(this)->pass(event);
    QWidget::focusInEvent(event);
}

void PeriodField::focusOutEvent(QFocusEvent *event)
{
    padLeadingZero();
    QAbstractSpinBox::focusOutEvent(event);
}

void PeriodField::wheelEvent(QWheelEvent *event)
{
    // The wheel steps nothing, as over a line edit.
    event->ignore();
}

void PeriodField::contextMenuEvent(QContextMenuEvent *event)
{
    // A line edit's menu: the arrows beside the field step it.
    QMenu *menu = lineEdit()->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}
