/*
 * Animates the "Choose Action" frame. Selecting either option rearranges the rows at once, then
 * runs a frame timer whose ticks ask chooserheights for the next step until one reports done. Both
 * animations read and write frameHeight_, so switching options midway reverses from the current
 * height. Each step resizes the frame and, when the step carries a height, resizes the window
 * through the WindowHeight callbacks.
 */
#include "ActionChooser.h"

#include "AutoSizeLabel.h"
#include "Twips.h"

#include <QGroupBox>
#include <QRadioButton>

namespace {

// The animations step once per frame; a shorter interval would only burn CPU.
constexpr int kFrameIntervalMs = 16;

// PreciseTimer keeps the 16 ms interval from being coarsened, so the animation steps at a steady
// rate.
void setUpFrameTimer(QTimer &timer, const char *name)
{
    timer.setObjectName(QString::fromLatin1(name));
    timer.setInterval(kFrameIntervalMs);
    timer.setTimerType(Qt::PreciseTimer);
}

}  // namespace

ActionChooser::ActionChooser(const Controls &controls, WindowHeight windowHeight, QObject *parent)
    : QObject(parent), c_(controls), window_(std::move(windowHeight)), growTimer_(this), shrinkTimer_(this)
{
    setUpFrameTimer(growTimer_, "Timer1");
    setUpFrameTimer(shrinkTimer_, "Timer2");
    // An option counts whenever it becomes selected, by the user or by code.
    connect(c_.showMessageOption, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            showMessageRows();
    });
    connect(c_.startProgramOption, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            showProgramRow();
    });
    connect(&growTimer_, &QTimer::timeout, this, &ActionChooser::growStep);
    connect(&shrinkTimer_, &QTimer::timeout, this, &ActionChooser::shrinkStep);
}

void ActionChooser::showMessageRows()
{
    arrange(false, 1080, 5040);
    // Starting one animation ends the other, so the frame settles at this height.
    shrinkTimer_.stop();
    growTimer_.start();
}

void ActionChooser::showProgramRow()
{
    arrange(true, 1680, 4380);
    growTimer_.stop();
    shrinkTimer_.start();
}

void ActionChooser::arrange(bool programRow, double messageOptionTop, double lineTop)
{
    c_.showMessageOption->move(c_.showMessageOption->x(), twips::toPx(messageOptionTop));
    for (QWidget *row : c_.programRow)
        row->setVisible(programRow);
    for (QWidget *row : c_.messageRows)
        row->setVisible(!programRow);
    c_.remainingTimeLine->move(c_.remainingTimeLine->x(), twips::toPx(lineTop));
}

void ActionChooser::growStep()
{
    animate(chooserheights::grow(frameHeight_, window_.get()), growTimer_);
}

void ActionChooser::shrinkStep()
{
    animate(chooserheights::shrink(frameHeight_, window_.get()), shrinkTimer_);
}

// Growing from 2415 in steps of 130 reaches 4235 on the 14th tick. The 15th finds it at or above
// 4215 and returns done with exactly 4215, so the timer stops and that final height is still
// applied.
void ActionChooser::animate(const chooserheights::Step &step, QTimer &timer)
{
    if (step.done)
        timer.stop();
    setFrameHeight(step.frame);
    if (step.window)
        window_.set(*step.window);
}

void ActionChooser::setFrameHeight(double twipsHeight)
{
    frameHeight_ = twipsHeight;
    c_.actionFrame->resize(c_.actionFrame->width(), twips::toPx(twipsHeight));
}
