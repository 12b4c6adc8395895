#pragma once

#include <QString>
#include <QStringList>

enum class WindowMode { Hidden, Shown };

// Starts a program and does not wait for it. Throws RuntimeError when the
// program cannot be started.
class ProcessStarter {
public:
    virtual ~ProcessStarter() = default;
    virtual void start(const QString &program, const QStringList &arguments,
                       const QString &workingFolder, WindowMode mode) = 0;
};

class DetachedProcessStarter : public ProcessStarter {
public:
    void start(const QString &program, const QStringList &arguments,
               const QString &workingFolder, WindowMode mode) override;
};
