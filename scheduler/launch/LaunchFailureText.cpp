#include "LaunchFailureText.h"

#include <QCoreApplication>

namespace {

// `said` read against `english`: the file named where "%1" stands and the
// reason where "%2" stands. False when it is not that sentence.
bool readSentence(const QString &said, const QString &english, QString &file, QString &reason)
{
    const qsizetype fileAt = english.indexOf(QLatin1String("%1"));
    const qsizetype reasonAt = english.indexOf(QLatin1String("%2"));
    const QString before = english.left(fileAt);
    const QString between = english.mid(fileAt + 2, reasonAt < 0 ? -1 : reasonAt - fileAt - 2);
    const QString after = reasonAt < 0 ? QString() : english.mid(reasonAt + 2);
    if (!said.startsWith(before) || !said.endsWith(after)
        || said.size() < before.size() + between.size() + after.size())
        return false;
    const QString middle = said.mid(before.size(), said.size() - before.size() - after.size());
    // A file name may hold the separator itself: the reason comes after its last one.
    const qsizetype split = reasonAt < 0 ? (middle.endsWith(between) ? middle.size() - between.size() : -1)
                                         : middle.lastIndexOf(between);
    if (split < 0)
        return false;
    file = middle.left(split);
    reason = middle.mid(split + between.size());
    return true;
}

}  // namespace

QString failureInUsersLanguage(const QString &said, std::span<const FailureSentence> sentences,
                               const std::function<QString(const QString &)> &reason)
{
    for (const FailureSentence &sentence : sentences) {
        QString file;
        QString why;
        if (!readSentence(said, QLatin1String(sentence.english), file, why))
            continue;
        const QString text = QCoreApplication::translate(sentence.context, sentence.english);
        // Both at once: a file name may hold "%2" itself.
        return text.contains(QLatin1String("%2")) ? text.arg(file, reason(why)) : text.arg(file);
    }
    return said;
}
