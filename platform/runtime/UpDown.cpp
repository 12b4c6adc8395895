#include "UpDown.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <algorithm>

UpDown::UpDown(QWidget *parent)
    : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this))
{
    for (QToolButton *arrow : {up_, down_}) {
        arrow->setFocusPolicy(Qt::NoFocus);
        arrow->setAutoRepeat(true);
        arrow->setIconSize(QSize(7, 7));
    }
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    connect(up_, &QToolButton::clicked, this, &UpDown::stepUp);
    connect(down_, &QToolButton::clicked, this, &UpDown::stepDown);
}

void UpDown::setBuddy(QLineEdit *buddy)
{
    if (buddy_)
        buddy_->removeEventFilter(this);
    buddy_ = buddy;
    if (buddy_)
        buddy_->installEventFilter(this);
}

bool UpDown::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != buddy_ || event->type() != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->modifiers() & ~Qt::KeypadModifier)
        return false;
    switch (key->key()) {
    case Qt::Key_Up:
        stepUp();
        return true;
    case Qt::Key_Down:
        stepDown();
        return true;
    default:
        return false;
    }
}

void UpDown::setRange(int minimum, int maximum)
{
    minimum_ = minimum;
    maximum_ = maximum;
}

void UpDown::resizeEvent(QResizeEvent *)
{
    const int upper = height() / 2;
    up_->setGeometry(0, 0, width(), upper);
    down_->setGeometry(0, upper, width(), height() - upper);
}

void UpDown::step(int direction)
{
    if (!buddy_ || !isEnabled())
        return;
    // Start from the number that stands in the field now, so a typed value is
    // what the arrows move on from; stop at the ends rather than wrap.
    write(value() + direction * increment_);
}

void UpDown::setValue(int value)
{
    if (buddy_ && isEnabled())
        write(value);
}

void UpDown::write(int value)
{
    buddy_->setText(QString::number(std::clamp(value, minimum_, maximum_)));
    emit changed();
}

int UpDown::value() const
{
    if (!buddy_)
        return 0;
    const QString text = buddy_->text();
    int digits = 0;
    while (digits < text.size() && text.at(digits).isDigit() && digits < 9)
        ++digits;
    return text.left(digits).toInt();
}
