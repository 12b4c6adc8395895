/*
 * Two auto-repeating arrow buttons, stacked one above the other, that step a buddy spin box by one
 * per click. Until a buddy is set, clicks do nothing.
 */
#include "UpDown.h"

#include <QAbstractSpinBox>
#include <QToolButton>

UpDown::UpDown(QWidget *parent) : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this))
{
    for (QToolButton *arrow : {up_, down_}) {
        // With no focus, the arrows leave the keyboard focus in the buddy field.
        arrow->setFocusPolicy(Qt::NoFocus);
        arrow->setAutoRepeat(true);
        arrow->setIconSize(QSize(7, 7));
    }
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    connect(up_, &QToolButton::clicked, this, &UpDown::stepUp);
    connect(down_, &QToolButton::clicked, this, &UpDown::stepDown);
}

void UpDown::resizeEvent(QResizeEvent *)
{
    // On an odd height the lower arrow takes the extra pixel: 21 px splits into 10 and 11.
    const int upper = height() / 2;
    up_->setGeometry(0, 0, width(), upper);
    down_->setGeometry(0, upper, width(), height() - upper);
}

void UpDown::step(int steps)
{
    if (buddy_ && isEnabled())
        buddy_->stepBy(steps);
}
