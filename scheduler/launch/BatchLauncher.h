#pragma once

#include "ProgramLauncher.h"

#include <QByteArray>
#include <QObject>
#include <QTimer>

class FileService;
class ProcessStarter;

// Starts a program through AppFile.bat in the folder BatchFolder chooses:
// writes the quoted path into it, has the batch runner run it hidden, and
// one second later empties the file to a bare line end.
//
// Several instances of the program may share the folder. The file stays
// locked from the write until the runner has read the line, so no other
// launch can replace it in between, and the emptying happens only while the
// file still holds this launch's line. While another process holds the file,
// a launch tries again each tick, and names the holder once it has kept the
// file a few seconds.
class BatchLauncher : public QObject, public ProgramLauncher {
    Q_OBJECT
public:
    static inline const QString kFileName = QStringLiteral("AppFile.bat");
    // Tries that find the batch file held by another process before the
    // "Error" box names it.
    static constexpr int kBusyTriesBeforeReport = 3;

    BatchLauncher(FileService &files, ProcessStarter &processes, QObject *parent = nullptr);

    QString beginTask(const QString &program) override;
    Outcome launch(const QString &program) override;
    // The emptying timer's tick, a second after a launch.
    void emptyBatchFile();

    // The one place that says where the batch file is. Throws RuntimeError
    // when no safe folder for it can be had.
    QString batchFilePath() const;

signals:
    // The runner reported, after the launch, that the program could not be
    // started; `description` names the program and the reason.
    void programFailed(const QString &description);

private:
    void start(const QString &program);

    FileService &files_;
    ProcessStarter &processes_;
    QTimer emptyingTimer_;
    QByteArray line_;  // what this launch wrote, for the emptying to recognise
    int emptyingTries_ = 0;
    int busyTries_ = 0;
    bool busyReported_ = false;
};
