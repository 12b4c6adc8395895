/*
 * Reads the & marks of a caption in a single left-to-right pass.
 */
#include "AccessKeys.h"

QString withoutAccessKeys(const QString &caption)
{
    QString plain;
    plain.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // An & is dropped and the character after it is kept, so && gives one &, while an & that
        // ends the caption is kept. Example: "Save && &Quit" gives "Save & Quit".
        if (caption.at(i) == u'&' && i + 1 < caption.size())
            ++i;
        plain += caption.at(i);
    }
    return plain;
}

bool hasAccessKey(const QString &caption)
{
    // The loop stops one short of the end, so a trailing & never counts, and a && pair is stepped
    // over whole.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) == u'&') {
            if (caption.at(i + 1) != u'&')
                return true;
            ++i;
        }
    }
    return false;
}
