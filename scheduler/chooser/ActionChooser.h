#pragma once

#include "ChooserHeights.h"

#include <QObject>
#include <QTimer>
#include <functional>

class AutoSizeLabel;
class QGroupBox;
class QRadioButton;
class QWidget;

// The two actions of the "Choose Action" frame: which rows it shows, how tall
// it and the window are (animated, a step a frame), and where the
// remaining-time line sits.
class ActionChooser : public QObject {
    Q_OBJECT
public:
    struct Controls {
        QRadioButton *startProgramOption, *showMessageOption;
        QList<QWidget *> programRow;
        QList<QWidget *> messageRows;
        QGroupBox *actionFrame;
        AutoSizeLabel *remainingTimeLine;
    };
    // The window's outer height in twips (title bar, menu bar and borders included).
    struct WindowHeight {
        std::function<double()> get;
        std::function<void(double)> set;
    };

    ActionChooser(const Controls &controls, WindowHeight windowHeight, QObject *parent = nullptr);

    void showMessageRows();
    void showProgramRow();
    // One frame of the animation each.
    void growStep();
    void shrinkStep();

    double frameHeight() const { return frameHeight_; }

private:
    // Shows the program row or the message rows and places the message
    // option and the remaining-time line.
    void arrange(bool programRow, double messageOptionTop, double lineTop);
    void setFrameHeight(double twips);
    void animate(const chooserheights::Step &step, QTimer &timer);

    Controls c_;
    WindowHeight window_;
    QTimer growTimer_;
    QTimer shrinkTimer_;
    double frameHeight_ = chooserheights::kProgramFrameHeight;
};
