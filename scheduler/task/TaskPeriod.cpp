/*
 * Turns the hours, minutes and seconds fields of a period into numbers, then into a total of whole
 * seconds or back into the text as typed.
 */
#include "TaskPeriod.h"

#include <cmath>

double periodFieldValue(const QString &text)
{
    int end = 0;
    while (end < text.size() && text.at(end).isSpace())
        ++end;
    const int start = end;
    while (end < text.size() && text.at(end) >= u'0' && text.at(end) <= u'9')
        ++end;
    if (end < text.size() && text.at(end) == u'.') {
        ++end;
        while (end < text.size() && text.at(end) >= u'0' && text.at(end) <= u'9')
            ++end;
    }
    bool ok = false;
    // Only leading digits with at most one point are taken: " 12.5h" gives "12.5" and so 12.5,
    // while "abc" leaves an empty span whose failed conversion gives 0.
    const double value = text.mid(start, end - start).toDouble(&ok);
    return ok ? value : 0.0;
}

int TaskPeriod::seconds() const
{
    const double total = periodFieldValue(fields[0]) * 3600 + periodFieldValue(fields[1]) * 60
            + periodFieldValue(fields[2]);
    return static_cast<int>(std::nearbyint(total));
}

QString TaskPeriod::asTyped() const
{
    return fields[0] + u':' + fields[1] + u':' + fields[2];
}
