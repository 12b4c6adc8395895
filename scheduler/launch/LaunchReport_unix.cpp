#include "LaunchReport.h"

#include "LaunchFailureText.h"
#include "ReasonText.h"
#include "RunnerReport.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace {

// A reason is one line naming the program; anything past this is noise.
constexpr qsizetype kMaxReport = 64 * 1024;
// A runner that has neither started the program nor failed by then is
// stuck somewhere we cannot help; stop listening.
constexpr int kGiveUpMs = 60 * 1000;

// The batch runner has no Qt and writes English; its sentences are shown in
// the user's language, the program's name as typed.
const FailureSentence kRunnerSentences[] = {
        {"ProcessStarter", QT_TRANSLATE_NOOP("ProcessStarter", "Cannot start \"%1\": %2")},
        //: %1 is a file, %2 why it could not be read.
        {"BatchLauncher", QT_TRANSLATE_NOOP("BatchLauncher", "Cannot read \"%1\": %2")},
        //: %1 is a document; no program to open it with was found. %2 is the system's reason.
        {"BatchLauncher", QT_TRANSLATE_NOOP("BatchLauncher",
                                            "Cannot open \"%1\": no program to open documents was found "
                                            "(xdg-open: %2)")},
        //: %1 is AppFile.bat, whose line is empty.
        {"BatchLauncher", QT_TRANSLATE_NOOP("BatchLauncher", "\"%1\" names no program")},
};

QString inUsersLanguage(const QString &said)
{
    return failureInUsersLanguage(said, kRunnerSentences, [](const QString &reason) { return reasonText(reason); });
}

}  // namespace

LaunchReport::LaunchReport(FileHandle pipe, const QString &vanished, QObject *parent)
    : QObject(parent), pipe_(std::move(pipe)),
      notifier_(new QSocketNotifier(pipe_.fd(), QSocketNotifier::Read, this)), giveUp_(new QTimer(this)),
      vanished_(vanished)
{
    ::fcntl(pipe_.fd(), F_SETFL, ::fcntl(pipe_.fd(), F_GETFL) | O_NONBLOCK);
    connect(notifier_, &QSocketNotifier::activated, this, &LaunchReport::readAvailable);
    giveUp_->setSingleShot(true);
    connect(giveUp_, &QTimer::timeout, this, [this] {
        said_ = runnerreport::kStarting;  // no news for a minute: not ours to report
        finish();
    });
    giveUp_->start(kGiveUpMs);
}

void LaunchReport::readAvailable()
{
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(pipe_.fd(), buffer, sizeof buffer);
        if (got > 0) {
            if (said_.size() < kMaxReport)
                said_.append(buffer, qMin<qsizetype>(got, kMaxReport - said_.size()));
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return;
        finish();  // end of the pipe, or an error that ends it as well
        return;
    }
}

void LaunchReport::finish()
{
    notifier_->setEnabled(false);
    giveUp_->stop();
    pipe_.close();
    const QByteArray starting(runnerreport::kStarting);
    const bool started = said_.startsWith(starting);
    const QString description =
            QString::fromLocal8Bit(started ? said_.mid(starting.size()) : said_).trimmed();
    deleteLater();
    if (!description.isEmpty())
        emit failed(inUsersLanguage(description));
    else if (!started)
        emit failed(vanished_);
}
