#pragma once

#include <QObject>

class QWidget;

// The logo's bounce up and down the green band. Its Top, in twips and single
// precision like the control property it stands for, is the source of truth;
// the picture box only follows it in pixels.
class LogoBounce : public QObject {
    Q_OBJECT
public:
    static constexpr float kStep = 10;
    static constexpr float kTurnUpAt = 4750;   // turns up on reaching this or more
    static constexpr float kTurnDownAt = 500;  // turns down on reaching this or less
    // From any point of the path the logo is back where it was, going the
    // same way, after this many ticks: 425 down and 425 up.
    static constexpr qint64 kTicksPerRound = 850;

    LogoBounce(QWidget *picIcon, double leftTwips, float topTwips, QObject *parent = nullptr);

    // The direction: true while the Top grows.
    bool movingDown = true;

    float top() const { return top_; }

    // One tick of the bounce.
    void tick();
    // `ticks` at once, for the time the window was hidden.
    void advance(qint64 ticks);

signals:
    // The logo has moved to its new place.
    void moved();

private:
    void step();
    void place();

    QWidget *picIcon_;
    double left_;
    float top_;
};
