#pragma once

#include <QObject>
#include <array>

class BeepService;
class PeriodField;
class UpDown;

// The hours, minutes and seconds fields: hours up to 99, minutes and seconds
// up to 59, each stepped by the arrows beside it; a refused key beeps.
class PeriodFields : public QObject {
    Q_OBJECT
public:
    PeriodFields(const std::array<PeriodField *, 3> &fields, const std::array<UpDown *, 3> &arrows,
                 BeepService &beep, QObject *parent = nullptr);
};
