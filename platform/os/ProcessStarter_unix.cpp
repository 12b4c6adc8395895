#include "ProcessStarter.h"

#include "Descriptors.h"
#include "ReasonText.h"
#include "RuntimeError.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <csignal>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

void writeErrno(int fd, int error)
{
    while (::write(fd, &error, sizeof error) < 0 && errno == EINTR) { }
}

// Starts `program` detached: in a session of its own, no child of ours, with
// /dev/null as standard input and output and, unless `keepStandardError`,
// standard error. Of our other descriptors it gets only `inherited`, under
// the same numbers; in particular nothing we inherited from whoever started
// us. Throws RuntimeError when it cannot be executed.
void spawnDetached(const QString &program, const QStringList &arguments, const QString &workingFolder,
                   const QList<int> &inherited, bool keepStandardError)
{
    const auto failure = [&](int error) {
        return RuntimeError(QCoreApplication::translate("ProcessStarter", "Cannot start \"%1\": %2")
                                    .arg(program, systemErrorText(error)));
    };

    // Everything the children need is made before fork: after it, only
    // async-signal-safe calls.
    const QByteArray path = QFile::encodeName(program);
    const QByteArray folder = QFile::encodeName(workingFolder);
    QList<QByteArray> argBytes {path};
    for (const QString &argument : arguments)
        argBytes << argument.toLocal8Bit();
    std::vector<char *> argv;
    for (QByteArray &bytes : argBytes)
        argv.push_back(bytes.data());
    argv.push_back(nullptr);
    const std::vector<int> keep(inherited.cbegin(), inherited.cend());
    const int markLimit = descriptors::markLimit();

    // Carries the errno of a failed exec; closed on exec, so an end of file
    // with nothing in it means the program is running.
    int started[2];
    if (::pipe2(started, O_CLOEXEC) != 0)
        throw failure(errno);

    const pid_t child = ::fork();
    if (child == 0) {
        ::close(started[0]);
        ::setsid();
        const pid_t grandchild = ::fork();
        if (grandchild != 0) {
            if (grandchild < 0)
                writeErrno(started[1], errno);
            ::_exit(0);
        }
        sigset_t none;
        ::sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        for (int signal : {SIGPIPE, SIGTERM, SIGHUP, SIGINT})
            ::signal(signal, SIG_DFL);
        descriptors::closeOnExecFrom(STDERR_FILENO + 1, markLimit);
        for (int fd : keep)
            ::fcntl(fd, F_SETFD, 0);
        const int null = ::open("/dev/null", O_RDWR | O_CLOEXEC);
        if (null >= 0) {
            ::dup2(null, STDIN_FILENO);
            ::dup2(null, STDOUT_FILENO);
            if (!keepStandardError)
                ::dup2(null, STDERR_FILENO);
        }
        if (!folder.isEmpty() && ::chdir(folder.constData()) != 0) {
            writeErrno(started[1], errno);
            ::_exit(127);
        }
        ::execve(path.constData(), argv.data(), environ);
        writeErrno(started[1], errno);
        ::_exit(127);
    }
    const int forkError = errno;
    ::close(started[1]);
    if (child < 0) {
        ::close(started[0]);
        throw failure(forkError);
    }
    // The middle process ends at once; the program is nobody's child of ours.
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) { }
    int error = 0;
    ssize_t got;
    while ((got = ::read(started[0], &error, sizeof error)) < 0 && errno == EINTR) { }
    ::close(started[0]);
    if (got == static_cast<ssize_t>(sizeof error))
        throw failure(error);
}

}  // namespace

void DetachedProcessStarter::start(const QString &program, const QStringList &arguments,
                                   const QString &workingFolder, WindowMode)
{
    // A bare name is looked for on PATH, as a shell would.
    QString path = program;
    if (!program.contains(u'/')) {
        path = QStandardPaths::findExecutable(program);
        if (path.isEmpty())
            throw RuntimeError(QCoreApplication::translate("ProcessStarter", "Cannot start \"%1\": %2")
                                       .arg(program, systemErrorText(ENOENT)));
    }
    // Shown or hidden, a program started here holds no pipe or terminal of
    // ours, as one started from the desktop holds none of the desktop's.
    spawnDetached(path, arguments, workingFolder, {}, false);
}

void DetachedProcessStarter::startInheriting(const QString &program, const QStringList &arguments,
                                             const QString &workingFolder, const QList<int> &inherited)
{
    spawnDetached(program, arguments, workingFolder, inherited, true);
}

void DetachedProcessStarter::startCommandLine(const QString &commandLine, const QString &workingFolder,
                                              WindowMode mode)
{
    start(commandLine, {}, workingFolder, mode);
}
