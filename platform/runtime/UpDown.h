#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

// A spin button attached to a text field (its buddy): each arrow click steps
// the number in the field within the range, writes it back as plain decimal
// text and then reports the change. Up and Down in the field step it the
// same way, so the arrows need no place in the tab order.
class UpDown : public QWidget {
    Q_OBJECT
public:
    explicit UpDown(QWidget *parent = nullptr);

    void setBuddy(QLineEdit *buddy);
    QLineEdit *buddy() const { return buddy_; }
    void setRange(int minimum, int maximum);
    void setIncrement(int increment) { increment_ = increment; }
    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }
    // The number that the field's text begins with, 0 when there is none.
    int value() const;

    QToolButton *upButton() const { return up_; }
    QToolButton *downButton() const { return down_; }

public slots:
    // Writes `value`, held to the range, as a step would.
    void setValue(int value);
    void stepUp() { step(+1); }
    void stepDown() { step(-1); }

signals:
    void changed();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void step(int direction);
    void write(int value);

    QLineEdit *buddy_ = nullptr;
    QToolButton *up_;
    QToolButton *down_;
    int minimum_ = 0;
    int maximum_ = 100;
    int increment_ = 1;
};
