#include "ProgramProcess.h"

#include "Descriptors.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The write end of the self-pipe; the only thing a signal handler touches.
int signalPipe = -1;

void onStopSignal(int signal)
{
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(signal);
    // A full pipe already holds a stop request: nothing is lost.
    [[maybe_unused]] const ssize_t written = ::write(signalPipe, &byte, 1);
    errno = saved;
}

}  // namespace

void keepInheritedDescriptorsToOurselves()
{
    descriptors::closeOnExecFrom(STDERR_FILENO + 1);
}

void endOnStopSignals(std::function<void()> end)
{
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
        return;  // the signals keep their default: the program still ends
    signalPipe = ends[1];
    auto *notifier = new QSocketNotifier(ends[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier,
                     [readEnd = ends[0], end = std::move(end)] {
                         unsigned char bytes[16];
                         while (::read(readEnd, bytes, sizeof bytes) > 0) { }
                         end();
                     });
    struct sigaction action { };
    action.sa_handler = onStopSignal;
    ::sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGHUP, SIGINT})
        ::sigaction(signal, &action, nullptr);
}
