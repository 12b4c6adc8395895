// LaunchReport on Windows: a pipe cannot be watched by a socket notifier
// here, so a short timer looks at what it holds, never waiting on it.

#include "LaunchReport.h"

#include "LaunchFailureText.h"
#include "Win32Batch.h"

#include <QCoreApplication>
#include <QTimer>

#include <io.h>

namespace {

// A watch that has neither seen the program start nor cmd.exe fail by then
// is stuck somewhere we cannot help; stop listening.
constexpr int kGiveUpMs = 60 * 1000;
constexpr int kLookMs = 50;

const FailureSentence kStartSentence[] = {
        {"ProcessStarter", QT_TRANSLATE_NOOP("ProcessStarter", "Cannot start \"%1\": %2")},
};

// Win32Batch's own reasons; the system's come in its language already.
const char *const kOwnReasons[] = {
        //: Why a program could not be started: cmd.exe does not take the file for one.
        QT_TRANSLATE_NOOP("BatchLauncher", "The command interpreter does not recognise it as a program"),
        //: Why a program could not be started: cmd.exe failed without saying why.
        QT_TRANSLATE_NOOP("BatchLauncher", "The command interpreter could not start it"),
};

QString inUsersLanguage(const QString &said)
{
    return failureInUsersLanguage(said, kStartSentence, [](const QString &reason) {
        for (const char *own : kOwnReasons)
            if (reason == QLatin1String(own))
                return QCoreApplication::translate("BatchLauncher", own);
        return reason;
    });
}

}  // namespace

LaunchReport::LaunchReport(FileHandle pipe, const QString &vanished, QObject *parent)
    : QObject(parent), pipe_(std::move(pipe)), notifier_(nullptr), giveUp_(new QTimer(this)),
      vanished_(vanished)
{
    auto *look = new QTimer(this);
    connect(look, &QTimer::timeout, this, &LaunchReport::readAvailable);
    look->start(kLookMs);
    giveUp_->setSingleShot(true);
    connect(giveUp_, &QTimer::timeout, this, [this] {
        said_ = win32::kStarting;  // no news: not ours to report
        finish();
    });
    giveUp_->start(kGiveUpMs);
}

void LaunchReport::readAvailable()
{
    if (!pipe_.isOpen())
        return;
    std::string said(said_.constData(), size_t(said_.size()));
    const bool ended = win32::readReport(reinterpret_cast<void *>(_get_osfhandle(pipe_.fd())), said);
    said_ = QByteArray(said.data(), qsizetype(said.size()));
    if (ended)
        finish();
}

void LaunchReport::finish()
{
    giveUp_->stop();
    pipe_.close();
    const QByteArray starting(win32::kStarting);
    const bool started = said_.startsWith(starting);
    const QString description = QString::fromUtf8(started ? said_.mid(starting.size()) : said_).trimmed();
    deleteLater();
    if (!description.isEmpty())
        emit failed(inUsersLanguage(description));
    else if (!started)
        emit failed(vanished_);
}
