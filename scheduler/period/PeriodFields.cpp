#include "PeriodFields.h"

#include "Services.h"
#include "UpDown.h"
#include "PeriodValue.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace {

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

PeriodFields::PeriodFields(const std::array<QLineEdit *, 3> &fields,
                           const std::array<UpDown *, 3> &spinButtons, QObject *parent)
    : QObject(parent), txt1_(fields), ud1_(spinButtons)
{
    for (int i = 0; i < 3; ++i) {
        txt1_[i]->installEventFilter(this);
        connect(txt1_[i], &QLineEdit::textChanged, this, [this, i] { Txt1_Change(i); });
        connect(ud1_[i], &UpDown::changed, this, [this, i] { UD1_Change(i); });
    }
}

bool PeriodFields::eventFilter(QObject *watched, QEvent *event)
{
    for (int i = 0; i < 3; ++i) {
        if (watched != txt1_[i])
            continue;
        switch (event->type()) {
        case QEvent::KeyPress: {
            const int code = typedCharacter(static_cast<QKeyEvent *>(event));
            return code >= 0 && !Txt1_KeyPress(i, code);
        }
        case QEvent::FocusIn:
            Txt1_GotFocus(i);
            break;
        case QEvent::FocusOut:
            Txt1_LostFocus(i);
            break;
        default:
            break;
        }
    }
    return false;
}

bool PeriodFields::Txt1_KeyPress(int, int keyAscii)
{
    if (keyAscii == 8 || (keyAscii >= '0' && keyAscii <= '9'))
        return true;
    services().beep->beep();
    return false;
}

void PeriodFields::Txt1_GotFocus(int index)
{
    QLineEdit *field = txt1_[index];
    field->selectAll();
    // A mouse click places the caret after the focus arrives; select again
    // once it has, so entry by mouse selects the whole text too. Only then:
    // each selection is announced, and a screen reader that reads a second
    // one late, after the user has moved on, says the text was unselected.
    QTimer::singleShot(0, field, [field] {
        if (field->hasFocus() && field->selectedText() != field->text())
            field->selectAll();
    });
}

void PeriodFields::Txt1_Change(int index)
{
    if (index == 0)
        return;
    if (periodValue(txt1_[index]->text()) > 59)
        txt1_[index]->setText(QStringLiteral("59"));
}

void PeriodFields::Txt1_LostFocus(int index) { padLeadingZero(index); }

void PeriodFields::UD1_Change(int index) { padLeadingZero(index); }

void PeriodFields::padLeadingZero(int index)
{
    const QString text = txt1_[index]->text();
    if (text.size() == 1)
        txt1_[index]->setText(QStringLiteral("%1").arg(text, 2, QChar(u'0')));
}
