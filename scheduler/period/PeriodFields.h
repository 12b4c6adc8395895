#pragma once

#include <QObject>
#include <array>

class QLineEdit;
class UpDown;

// The hours, minutes and seconds fields: digits only, the whole text selected
// on entry, minutes and seconds held to 59, one digit padded to two.
class PeriodFields : public QObject {
    Q_OBJECT
public:
    PeriodFields(const std::array<QLineEdit *, 3> &fields, const std::array<UpDown *, 3> &spinButtons,
                 QObject *parent = nullptr);

    // Returns false when the typed character is refused.
    bool Txt1_KeyPress(int index, int keyAscii);
    void Txt1_GotFocus(int index);
    void Txt1_Change(int index);
    void Txt1_LostFocus(int index);
    void UD1_Change(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void padLeadingZero(int index);

    std::array<QLineEdit *, 3> txt1_;
    std::array<UpDown *, 3> ud1_;
};
