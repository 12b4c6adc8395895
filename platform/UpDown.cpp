#include "platform/UpDown.h"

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
    const QString text = buddy_->text();
    int digits = 0;
    while (digits < text.size() && text.at(digits).isDigit() && digits < 9)
        ++digits;
    const int current = text.left(digits).toInt();
    const int value = std::clamp(current + direction * increment_, minimum_, maximum_);
    buddy_->setText(QString::number(value));
    emit changed();
}
