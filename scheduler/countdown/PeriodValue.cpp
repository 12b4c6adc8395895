/*
 * Takes the number at the text's start after spaces: digits, optionally a point and more digits.
 * Anything after is ignored.
 */
#include "PeriodValue.h"

double periodValue(const QString &text)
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
    const double value = text.mid(start, end - start).toDouble(&ok);
    return ok ? value : 0.0;
}
