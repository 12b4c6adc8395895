#pragma once

#include <QWidget>

class QAbstractSpinBox;
class QToolButton;

// The arrows of a number field (its buddy) as a control of their own, placed
// beside the field by the layout: each click steps the field. The field takes
// Up and Down itself, so the arrows need no place in the tab order.
class UpDown : public QWidget {
    Q_OBJECT
public:
    explicit UpDown(QWidget *parent = nullptr);

    void setBuddy(QAbstractSpinBox *buddy) { buddy_ = buddy; }
    QAbstractSpinBox *buddy() const { return buddy_; }

    QToolButton *upButton() const { return up_; }
    QToolButton *downButton() const { return down_; }

public slots:
    void stepUp() { step(+1); }
    void stepDown() { step(-1); }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void step(int steps);

    QAbstractSpinBox *buddy_ = nullptr;
    QToolButton *up_;
    QToolButton *down_;
};
