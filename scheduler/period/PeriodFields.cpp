/*
 * Gives the three period fields their maxima, ties each to its arrows and beeps for each refused
 * key.
 */
#include "PeriodFields.h"

#include "Beep.h"
#include "PeriodField.h"
#include "UpDown.h"

PeriodFields::PeriodFields(const std::array<PeriodField *, 3> &fields, const std::array<UpDown *, 3> &arrows,
                           BeepService &beep, QObject *parent)
    : QObject(parent)
{
    const int maxima[3] = {99, 59, 59};
    for (int i = 0; i < 3; ++i) {
        fields[i]->setMaximum(maxima[i]);
        arrows[i]->setBuddy(fields[i]);
        // Captures beep by reference, so the BeepService must outlive these connections.
        connect(fields[i], &PeriodField::refused, this, [&beep] { beep.beep(); });
    }
}
