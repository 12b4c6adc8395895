#pragma once

#include "scheduler/ProgramLauncher.h"

#include <QObject>

class QTimer;

// Starts a program through AppFile.bat in the program's folder: writes the
// quoted path into it, has the batch runner run it hidden, and one second
// later (Timer3) empties the file to a bare line end.
class BatchLauncher : public QObject, public ProgramLauncher {
    Q_OBJECT
public:
    static inline const QString kFileName = QStringLiteral("AppFile.bat");

    BatchLauncher(QTimer *timer3, QObject *parent = nullptr);

    void launch(const QString &program) override;
    void Timer3_Timer();

    static QString batchFilePath();

private:
    QTimer *timer3_;
};
