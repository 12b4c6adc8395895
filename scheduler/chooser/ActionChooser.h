#pragma once

#include "ChooserHeights.h"

#include <QObject>
#include <functional>

class AutoSizeLabel;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class QWidget;

// The two actions of the "Choose Action" frame: which rows it shows, how tall
// it and the window are (animated), where the remaining-time line sits, and
// when OK may be pressed.
class ActionChooser : public QObject {
    Q_OBJECT
public:
    struct Controls {
        QRadioButton *opSP, *opDM;
        QWidget *lblPrg;
        QLineEdit *txtPrg;
        QPushButton *cmdPrg;
        QWidget *lblMTitle;
        QLineEdit *txtMTitle;
        QWidget *lblMText;
        QPlainTextEdit *txtMText;
        QGroupBox *frame1;
        AutoSizeLabel *lbl;
        QPushButton *cmdOK;
        QTimer *timer1, *timer2;
    };
    // The window's outer height in twips (title bar, menu bar and borders included).
    struct WindowHeight {
        std::function<double()> get;
        std::function<void(double)> set;
    };

    ActionChooser(const Controls &controls, WindowHeight windowHeight, QObject *parent = nullptr);

    void OpDM_Click();
    void OpSP_Click();
    void Timer1_Timer();
    void Timer2_Timer();
    void TxtMText_Change();
    void TxtPrg_Change();

    double frameHeight() const { return frameHeight_; }

private:
    // Shows the program row or the message rows and places OpDM and Lbl.
    void arrange(bool programRow, double opDMTop, double lblTop);
    void setFrameHeight(double twips);
    void animate(const chooserheights::Step &step, QTimer *timer);

    Controls c_;
    WindowHeight window_;
    double frameHeight_ = chooserheights::kProgramFrameHeight;
};
