#pragma once

#include "platform/FileService.h"

#include <QByteArray>
#include <QObject>

class QSocketNotifier;
class QTimer;

// What the batch runner of one launch says about it, read from its report
// pipe as it arrives, without ever waiting on it. The pipe ends when the
// program has started (nothing said) or when the runner gave up (the reason
// said). Deletes itself once it has heard the end.
class LaunchReport : public QObject {
    Q_OBJECT
public:
    LaunchReport(FileHandle pipe, QObject *parent);

signals:
    // The runner could not start the program; `description` says why.
    void failed(const QString &description);

private:
    void readAvailable();
    void finish();

    FileHandle pipe_;
    QSocketNotifier *notifier_;
    QTimer *giveUp_;
    QByteArray said_;
};
