#pragma once

#include "ProgramLauncher.h"

#include <QByteArray>
#include <QObject>

class QTimer;

// Starts a program through AppFile.bat in the folder BatchFolder chooses:
// writes the quoted path into it, has the batch runner run it hidden, and
// one second later (Timer3) empties the file to a bare line end.
//
// Several instances of the program may share the folder. The file stays
// locked from the write until the runner has read the line, so no other
// launch can replace it in between, and the emptying happens only while the
// file still holds this launch's line.
class BatchLauncher : public QObject, public ProgramLauncher {
    Q_OBJECT
public:
    static inline const QString kFileName = QStringLiteral("AppFile.bat");

    BatchLauncher(QTimer *timer3, QObject *parent = nullptr);

    void launch(const QString &program) override;
    void Timer3_Timer();

    // The one place that says where the batch file is. Throws RuntimeError
    // when no safe folder for it can be had.
    static QString batchFilePath();

signals:
    // The runner reported, after the launch, that the program could not be
    // started; `description` names the program and the reason.
    void programFailed(const QString &description);

private:
    QTimer *timer3_;
    QByteArray line_;  // what this launch wrote, for the emptying to recognise
    int emptyingTries_ = 0;
};
