#include "ActionChooser.h"

#include "AutoSizeLabel.h"
#include "Twips.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

ActionChooser::ActionChooser(const Controls &controls, WindowHeight windowHeight, QObject *parent)
    : QObject(parent), c_(controls), window_(std::move(windowHeight))
{
    // An option's click runs whenever it becomes selected, by the user or by code.
    connect(c_.opDM, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            OpDM_Click();
    });
    connect(c_.opSP, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            OpSP_Click();
    });
    connect(c_.timer1, &QTimer::timeout, this, &ActionChooser::Timer1_Timer);
    connect(c_.timer2, &QTimer::timeout, this, &ActionChooser::Timer2_Timer);
    connect(c_.txtMText, &QPlainTextEdit::textChanged, this, &ActionChooser::TxtMText_Change);
    connect(c_.txtPrg, &QLineEdit::textChanged, this, &ActionChooser::TxtPrg_Change);
}

void ActionChooser::OpDM_Click()
{
    arrange(false, 1080, 5040);
    // Starting one animation ends the other, so the frame settles at this height.
    c_.timer2->stop();
    c_.timer1->start();
    TxtMText_Change();
}

void ActionChooser::OpSP_Click()
{
    arrange(true, 1680, 4380);
    c_.timer1->stop();
    c_.timer2->start();
    TxtPrg_Change();
}

void ActionChooser::arrange(bool programRow, double opDMTop, double lblTop)
{
    c_.opDM->move(c_.opDM->x(), twips::toPx(opDMTop));
    for (QWidget *row : {c_.lblPrg, static_cast<QWidget *>(c_.txtPrg), static_cast<QWidget *>(c_.cmdPrg)})
        row->setVisible(programRow);
    for (QWidget *row : {c_.lblMTitle, static_cast<QWidget *>(c_.txtMTitle), c_.lblMText,
                         static_cast<QWidget *>(c_.txtMText)})
        row->setVisible(!programRow);
    c_.lbl->move(c_.lbl->x(), twips::toPx(lblTop));
}

void ActionChooser::Timer1_Timer()
{
    animate(chooserheights::grow(frameHeight_, window_.get()), c_.timer1);
}

void ActionChooser::Timer2_Timer()
{
    animate(chooserheights::shrink(frameHeight_, window_.get()), c_.timer2);
}

void ActionChooser::animate(const chooserheights::Step &step, QTimer *timer)
{
    if (step.done)
        timer->stop();
    setFrameHeight(step.frame);
    if (step.window)
        window_.set(*step.window);
}

void ActionChooser::TxtMText_Change()
{
    // Blanks are text too. Only the chosen action's row can be edited, so the
    // rule of the field that changed is the rule of the chosen action.
    c_.cmdOK->setEnabled(!c_.txtMText->toPlainText().isEmpty());
}

void ActionChooser::TxtPrg_Change()
{
    c_.cmdOK->setEnabled(!c_.txtPrg->text().isEmpty());
}

void ActionChooser::setFrameHeight(double twipsHeight)
{
    frameHeight_ = twipsHeight;
    c_.frame1->resize(c_.frame1->width(), twips::toPx(twipsHeight));
}
