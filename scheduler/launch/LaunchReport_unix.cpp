#include "LaunchReport.h"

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

// The reasons of the runner's own (it has no Qt, and writes English), shown
// in the user's language; a reason from the system stays as the system said it.
const char *const kRunnerReasons[] = {
        //: Why a program typed without a folder could not be started.
        QT_TRANSLATE_NOOP("BatchLauncher", "No such file in the program folder or on PATH"),
        //: Why a program could not be started: the path names a device, a pipe or the like.
        QT_TRANSLATE_NOOP("BatchLauncher", "not a regular file"),
};

// "Cannot start "<program>": <reason>" as the runner says it, in the user's language.
QString inUsersLanguage(const QString &said)
{
    const QString start = QStringLiteral("Cannot start \"");
    if (!said.startsWith(start))
        return said;
    for (const char *reason : kRunnerReasons) {
        const QString end = QStringLiteral("\": ") + QLatin1String(reason);
        if (said.endsWith(end) && said.size() >= start.size() + end.size())
            return QCoreApplication::translate("ProcessStarter", "Cannot start \"%1\": %2")
                    .arg(said.mid(start.size(), said.size() - start.size() - end.size()),
                         QCoreApplication::translate("BatchLauncher", reason));
    }
    return said;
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
