#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

// A spin button attached to a text field (its buddy): each arrow click steps
// the number in the field within the range, writes it back as plain decimal
// text and then reports the change.
class UpDown : public QWidget {
    Q_OBJECT
public:
    explicit UpDown(QWidget *parent = nullptr);

    void setBuddy(QLineEdit *buddy) { buddy_ = buddy; }
    QLineEdit *buddy() const { return buddy_; }
    void setRange(int minimum, int maximum);
    void setIncrement(int increment) { increment_ = increment; }
    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }

    QToolButton *upButton() const { return up_; }
    QToolButton *downButton() const { return down_; }

public slots:
    void stepUp() { step(+1); }
    void stepDown() { step(-1); }

signals:
    void changed();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void step(int direction);

    QLineEdit *buddy_ = nullptr;
    QToolButton *up_;
    QToolButton *down_;
    int minimum_ = 0;
    int maximum_ = 100;
    int increment_ = 1;
};
