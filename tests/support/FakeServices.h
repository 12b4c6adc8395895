#pragma once

#include "Services.h"

#include <QHash>
#include <QList>
#include <functional>

// Records every box and answers from a queue (Ok or No when it runs dry).
// `whileOpen` runs inside show(), as ticks that arrive in a box's nested loop would.
class FakeMessageBox : public MessageBoxService {
public:
    MsgResult show(const MsgBoxRequest &request) override;

    QList<MsgBoxRequest> shown;
    QList<MsgResult> answers;
    std::function<void(const MsgBoxRequest &)> whileOpen;
    int openNow = 0;
    int mostOpenAtOnce = 0;
};

class FakeBeep : public BeepService {
public:
    void beep() override { ++count; }
    int count = 0;
};

// A real folder on disk (a temporary one set by the test) as program folder;
// writes can be made to fail.
class FakeFiles : public DiskFileService {
public:
    QString programFolder() override { return folder; }
    void writeTextFile(const QString &path, const QStringList &lines) override;
    FileHandle writeLockedTextFile(const QString &path, const QStringList &lines) override;
    Rewrite rewriteTextFileIf(const QString &path, const QByteArray &expected,
                              const QStringList &lines) override;
    QString folder;
    QString failWith;  // non-empty: every write throws this description
    int writes = 0;
};

class FakeProcesses : public ProcessStarter {
public:
    struct Start {
        QString program;  // the whole text for a command line
        QStringList arguments;
        QString workingFolder;
        WindowMode mode;
        bool commandLine = false;  // started as one command line
    };
    void start(const QString &program, const QStringList &arguments, const QString &workingFolder,
               WindowMode mode) override;
    void startCommandLine(const QString &commandLine, const QString &workingFolder, WindowMode mode) override;
    // Recorded as a hidden start. With `keepReport`, a copy of the first
    // inherited descriptor (the runner's report pipe) stays in `report` for
    // the test to write the runner's words and close.
    void startInheriting(const QString &program, const QStringList &arguments, const QString &workingFolder,
                         const QList<int> &inherited) override;
    QList<Start> started;
    QString failWith;
    bool keepReport = false;
    FileHandle report;
};

class FakeUrlOpener : public UrlOpener {
public:
    bool open(const QString &address) override
    {
        opened << address;
        return result;
    }
    QStringList opened;
    bool result = true;
};

class FakeFileDialog : public FileDialogService {
public:
    std::optional<QString> openFile(QWidget *parent, const QString &title,
                                    const QList<FileFilter> &filters) override;
    QString lastTitle;
    QList<FileFilter> lastFilters;
    std::optional<QString> answer;  // nothing: the user cancels
    QString failWith;
    int opened = 0;
};

class FakeProgramEnd : public ProgramEnd {
public:
    void end() override { ++ended; }
    int ended = 0;
};

// A registry of raw values per (root, key, value). A key exists once it holds a
// value or is added; opens of a refused key fail as access denied. Counts every
// call, and tracks the handles still open so a test can see each key closed.
class FakeRegistry : public Registry {
public:
    void setValue(quint32 root, const QString &keyPath, const QString &valueName, quint32 type,
                  const QByteArray &bytes);
    void addKey(quint32 root, const QString &keyPath);
    void refuseOpen(quint32 root, const QString &keyPath);

    std::int32_t openKey(std::uint32_t root, const std::string &keyPath, std::uint32_t options,
                         std::uint32_t access, std::uintptr_t &handle) override;
    std::int32_t queryValue(std::uintptr_t handle, const std::string &valueName, std::uint32_t &type,
                            char *data, std::uint32_t &size) override;
    std::int32_t closeKey(std::uintptr_t handle) override;

    struct Value {
        quint32 type;
        QByteArray bytes;
    };
    using KeyId = QPair<quint32, QByteArray>;
    QHash<KeyId, QHash<QByteArray, Value>> keys;
    QList<KeyId> refused;

    int opens = 0;
    int queries = 0;
    int closes = 0;
    QList<QByteArray> openedPaths;             // every open asked for, in order
    QList<std::uint32_t> accessMasks;          // the rights each open asked for
    QHash<std::uintptr_t, KeyId> openHandles;  // opened and not yet closed

private:
    std::uintptr_t nextHandle_ = 0x100;
};

// A clock that moves only when the test moves it.
class FakeClock : public Clock {
public:
    qint64 milliseconds() override { return now; }
    void advance(qint64 ms) { now += ms; }
    qint64 now = 0;
};

// A double for every service, handed to what is under test as its Services.
class FakeServices {
public:
    Services services()
    {
        return {messageBox, beep, files, processes, urls, fileDialog, programEnd, registry, clock};
    }
    FakeMessageBox messageBox;
    FakeBeep beep;
    FakeFiles files;
    FakeProcesses processes;
    FakeUrlOpener urls;
    FakeFileDialog fileDialog;
    FakeProgramEnd programEnd;
    FakeRegistry registry;
    FakeClock clock;
};
