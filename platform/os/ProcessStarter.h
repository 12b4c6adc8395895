#pragma once

#include <QList>
#include <QString>
#include <QStringList>

enum class WindowMode { Hidden, Shown };

// Starts a program and does not wait for it. Throws RuntimeError when the
// program cannot be started. On Unix a started program gets /dev/null as its
// standard input, output and error and no other descriptor of ours.
class ProcessStarter {
public:
    virtual ~ProcessStarter() = default;
    virtual void start(const QString &program, const QStringList &arguments, const QString &workingFolder,
                       WindowMode mode) = 0;
    // Starts a whole command line as the system reads one: on Windows its
    // first word (quoted when it holds blanks) is the program and the rest its
    // arguments. Elsewhere there is no such line, and the text names the
    // program itself. An empty `workingFolder` keeps the program's own.
    virtual void startCommandLine(const QString &commandLine, const QString &workingFolder,
                                  WindowMode mode) = 0;
    // Starts `program` hidden and detached, as start() does, but leaves it
    // our standard error and lets it inherit the open descriptors `inherited`
    // under the same numbers, and no others: how the batch runner gets the
    // file and its report pipe. Throws RuntimeError when it cannot be
    // executed; Windows has no such start (cmd.exe runs the file there).
    virtual void startInheriting(const QString &program, const QStringList &arguments,
                                 const QString &workingFolder, const QList<int> &inherited) = 0;
};

class DetachedProcessStarter : public ProcessStarter {
public:
    void start(const QString &program, const QStringList &arguments, const QString &workingFolder,
               WindowMode mode) override;
    void startCommandLine(const QString &commandLine, const QString &workingFolder, WindowMode mode) override;
    void startInheriting(const QString &program, const QStringList &arguments, const QString &workingFolder,
                         const QList<int> &inherited) override;
};
