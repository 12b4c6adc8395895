#pragma once

#include <QAbstractSpinBox>

class QLineEdit;

// A two-character number field stepped by Up, Down and its arrows (an UpDown
// the layout places beside it, so it draws no buttons of its own). Typing
// takes digits and Backspace only; pasted text stays as it was pasted. A
// number above the maximum becomes the maximum, a step writes the plain
// number before padding it to two digits, and so does leaving the field.
// Entering the field selects its whole text.
class PeriodField : public QAbstractSpinBox {
    Q_OBJECT
    // Read and written by Qt's spin-box accessibility.
    Q_PROPERTY(int value READ value WRITE setValue)
    Q_PROPERTY(int minimum READ minimum CONSTANT)
    Q_PROPERTY(int maximum READ maximum WRITE setMaximum)
    Q_PROPERTY(int stepSize READ stepSize CONSTANT)
public:
    explicit PeriodField(QWidget *parent = nullptr);

    using QAbstractSpinBox::lineEdit;
    void setText(const QString &text);
    int maxLength() const;

    int minimum() const { return 0; }
    int maximum() const { return maximum_; }
    void setMaximum(int maximum) { maximum_ = maximum; }
    int stepSize() const { return 1; }

    // The number the text begins with, whole, 0 when there is none.
    int value() const;
    // Writes `value`, held to the range, as a step would.
    void setValue(int value);

    QValidator::State validate(QString &input, int &pos) const override;
    void stepBy(int steps) override;

signals:
    void textChanged(const QString &text);
    // A typed character the field does not take.
    void refused();

protected:
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void write(int value);
    void padLeadingZero();

    int maximum_ = 99;
};
