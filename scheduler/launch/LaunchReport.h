#pragma once

#include "FileService.h"

#include <QByteArray>
#include <QObject>

class QSocketNotifier;
class QTimer;

// What the batch runner of one launch says about it, read from its report
// pipe as it arrives, without ever waiting on it. The pipe ends when the
// program has started (the runner said so, and nothing after), when the
// runner gave up (the reason said), or when it died before either (nothing
// said at all). Deletes itself once it has heard the end.
class LaunchReport : public QObject {
    Q_OBJECT
public:
    // `vanished` is the description for a runner that ended without a word.
    LaunchReport(FileHandle pipe, const QString &vanished, QObject *parent);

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
    QString vanished_;
};
