/*
 * Moves the logo one step per tick. The twips Top is the state, the widget is placed from it after
 * each change, and every move is signalled.
 */
#include "LogoBounce.h"

#include "Twips.h"

#include <QWidget>

LogoBounce::LogoBounce(QWidget *picIcon, double leftTwips, float topTwips, QObject *parent)
    : QObject(parent), picIcon_(picIcon), left_(leftTwips), top_(topTwips)
{
    place();
}

void LogoBounce::tick()
{
    step();
    place();
    emit moved();
}

void LogoBounce::advance(qint64 ticks)
{
    // Only the remainder matters because the path repeats every round. For example, 1000 missed
    // ticks run 150 steps.
    for (qint64 i = ticks % kTicksPerRound; i > 0; --i)
        step();
    place();
    emit moved();
}

void LogoBounce::step()
{
    top_ = movingDown ? top_ + kStep : top_ - kStep;
    if (top_ >= kTurnUpAt)
        movingDown = false;
    else if (top_ <= kTurnDownAt)
        movingDown = true;
}

void LogoBounce::place()
{
    picIcon_->move(twips::toPx(left_), twips::toPx(top_));
}
