#include "platform/Form.h"
#include "scheduler/BatchLauncher.h"
#include "scheduler/Countdown.h"
#include "scheduler/FrmMain.h"
#include "tests/support/FakeServices.h"
#include "tests/support/MainWindowFixture.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <unistd.h>

namespace {

const QByteArray kLineEnd("\r\n", 2);

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<unreadable>";
    return file.readAll();
}

}  // namespace

class TestBatchLaunch : public QObject {
    Q_OBJECT
    FakeServices *fakes = nullptr;
    QTemporaryDir *folder = nullptr;
    FrmMain *w = nullptr;

    QString batchFile() const { return folder->filePath(QStringLiteral("AppFile.bat")); }

    void startProgramTask(const QString &program)
    {
        w->OpSP->setChecked(true);
        w->TxtPrg->setText(program);
        for (QLineEdit *field : w->Txt1)
            field->setText(QStringLiteral("00"));
        w->CmdOK->click();
        QCOMPARE(w->CmdOK->text(), QStringLiteral("&Cancel"));
    }

private slots:
    void init()
    {
        folder = new QTemporaryDir;
        QVERIFY(folder->isValid());
        fakes = new FakeServices;
        fakes->files.folder = folder->path();
        w = &DefaultInstance<FrmMain>::load();
    }
    void cleanup()
    {
        unloadAllForms(*fakes);
        delete fakes;
        QFile::setPermissions(folder->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        delete folder;
    }

    void launchWritesQuotedLineRunsItHiddenThenTimer3EmptiesIt()
    {
        QVERIFY(!w->Timer3->isActive());
        QCOMPARE(w->Timer3->interval(), 1000);

        w->launcher().launch(QStringLiteral("C:\\Program Files\\Tool\\tool.exe"));

        const QByteArray expected("\x22" "C:\\Program Files\\Tool\\tool.exe" "\x22\x0D\x0A");
        QCOMPARE(expected.size(), 34);
        QCOMPARE(bytesOf(batchFile()), expected);
        QVERIFY(w->Timer3->isActive());

        QCOMPARE(fakes->processes.started.size(), 1);
        const FakeProcesses::Start run = fakes->processes.started.first();
        QCOMPARE(run.program, folder->filePath(QStringLiteral("orvik-batch-runner")));
        QCOMPARE(run.arguments, QStringList{batchFile()});
        QCOMPARE(run.workingFolder, folder->path());
        QCOMPARE(run.mode, WindowMode::Hidden);

        w->launcher().Timer3_Timer();
        QCOMPARE(bytesOf(batchFile()), kLineEnd);
        QVERIFY(!w->Timer3->isActive());
        QCOMPARE(fakes->processes.started.size(), 1);
        QVERIFY(QFile::exists(batchFile()));
    }

    void timer3TimeoutEmptiesTheFile()
    {
        w->launcher().launch(QStringLiteral("/opt/tool"));
        w->Timer3->setInterval(10);  // the wiring, not the second, is under test
        QTRY_COMPARE_WITH_TIMEOUT(bytesOf(batchFile()), kLineEnd, 2000);
        QVERIFY(!w->Timer3->isActive());
    }

    void everyWriteReplacesTheWholeFile()
    {
        QFile old(batchFile());
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(300, 'z'));
        old.close();

        w->launcher().launch(QStringLiteral("/usr/local/bin/a much longer program name"));
        QCOMPARE(bytesOf(batchFile()), QByteArray("\"/usr/local/bin/a much longer program name\"\r\n"));
        w->launcher().launch(QStringLiteral("b"));
        QCOMPARE(bytesOf(batchFile()), QByteArray("\"b\"\r\n"));
        QCOMPARE(fakes->processes.started.size(), 2);

        w->launcher().Timer3_Timer();
        QCOMPARE(bytesOf(batchFile()), kLineEnd);
        w->launcher().launch(QStringLiteral("c"));
        QCOMPARE(bytesOf(batchFile()), QByteArray("\"c\"\r\n"));
        QVERIFY(w->Timer3->isActive());
    }

    void programTextIsWrittenAsIsInTheLocaleEncoding_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("accents") << QStringLiteral("/opt/prógrâm ünïcode/tööl")
                                 << QByteArray("/opt/pr\xC3\xB3gr\xC3\xA2m \xC3\xBCn\xC3\xAF" "code/t\xC3\xB6\xC3\xB6l");
        QTest::newRow("outside Latin-1") << QStringLiteral("/opt/程序")
                                         << QByteArray("/opt/\xE7\xA8\x8B\xE5\xBA\x8F");
        QTest::newRow("quote kept, not escaped") << QStringLiteral("/opt/say \"hi\"")
                                                 << QByteArray("/opt/say \"hi\"");
        QTest::newRow("spaces not trimmed") << QStringLiteral("  /opt/x  ") << QByteArray("  /opt/x  ");
        QTest::newRow("shell characters") << QStringLiteral("/opt/$(touch x);a&b|c*`d`")
                                          << QByteArray("/opt/$(touch x);a&b|c*`d`");
    }
    void programTextIsWrittenAsIsInTheLocaleEncoding()
    {
        QFETCH(QString, program);
        QFETCH(QByteArray, line);
        // UTF-8 is the locale's encoding on this platform.
        QCOMPARE(program.toLocal8Bit(), line);
        w->launcher().launch(program);
        QCOMPARE(bytesOf(batchFile()), '"' + line + '"' + kLineEnd);
        QCOMPARE(QString::fromLocal8Bit(bytesOf(batchFile())).chopped(3).mid(1), program);
    }

    // Each tick that finds the launch failing shows the error and keeps the
    // task pending; once the cause is gone, the next tick launches.
    void failedLaunchShowsErrorEachTickAndKeepsTaskPending_data()
    {
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QString>("mentions");
        QTest::addColumn<bool>("fileWritten");
        QTest::newRow("AppFile.bat is a folder") << "folder-in-the-way" << "AppFile.bat" << false;
        QTest::newRow("program folder gone") << "folder-gone" << "AppFile.bat" << false;
        QTest::newRow("read-only folder") << "read-only" << "AppFile.bat" << false;
        QTest::newRow("file locked") << "locked" << "being used by another process" << false;
        QTest::newRow("runner cannot start") << "runner" << "orvik-batch-runner" << true;
    }
    void failedLaunchShowsErrorEachTickAndKeepsTaskPending()
    {
        QFETCH(QString, cause);
        QFETCH(QString, mentions);
        QFETCH(bool, fileWritten);

        const QString realFolder = folder->path();
        if (cause == "folder-in-the-way") {
            QVERIFY(QDir(realFolder).mkdir(QStringLiteral("AppFile.bat")));
        } else if (cause == "folder-gone") {
            fakes->files.folder = realFolder + QStringLiteral("/gone");
        } else if (cause == "read-only") {
            if (geteuid() == 0)
                QSKIP("permissions do not stop root from writing");
            QVERIFY(QFile::setPermissions(realFolder, QFile::ReadOwner | QFile::ExeOwner));
        } else if (cause == "locked") {
            fakes->files.failWith = QStringLiteral(
                "The process cannot access the file because it is being used by another process.");
        } else {
            fakes->processes.failWith = QStringLiteral("Cannot start \"%1/orvik-batch-runner\": execv: No such file or directory")
                                            .arg(realFolder);
        }

        startProgramTask(QStringLiteral("/opt/tool/run me"));
        for (int attempt = 1; attempt <= 2; ++attempt) {
            w->countdown().Timer_Timer();
            QCOMPARE(fakes->messageBox.shown.size(), attempt);
            const MsgBoxRequest box = fakes->messageBox.shown.last();
            QCOMPARE(box.title, QStringLiteral("Error"));
            QVERIFY2(box.text.contains(mentions), qPrintable(box.text));
            QCOMPARE(w->CmdOK->text(), QStringLiteral("&Cancel"));
            QVERIFY(w->Timer->isActive());
            QVERIFY(!w->Timer3->isActive());
            QVERIFY(fakes->processes.started.isEmpty());
            QCOMPARE(QFileInfo(batchFile()).isFile(), fileWritten);
        }

        // Cause removed: the next tick carries out the whole launch.
        QDir(realFolder).rmdir(QStringLiteral("AppFile.bat"));
        QFile::setPermissions(realFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        fakes->files.folder = realFolder;
        fakes->files.failWith.clear();
        fakes->processes.failWith.clear();
        w->countdown().Timer_Timer();
        QCOMPARE(fakes->messageBox.shown.size(), 2);
        QCOMPARE(w->CmdOK->text(), QStringLiteral("&OK"));
        QVERIFY(w->Timer3->isActive());
        QCOMPARE(fakes->processes.started.size(), 1);
        QCOMPARE(bytesOf(batchFile()), QByteArray("\"/opt/tool/run me\"\r\n"));
    }

    void failedEmptyingLeavesTimer3Stopped()
    {
        w->launcher().launch(QStringLiteral("/opt/tool"));
        fakes->files.failWith = QStringLiteral("Permission denied");
        w->launcher().Timer3_Timer();
        QVERIFY(!w->Timer3->isActive());
        QCOMPARE(bytesOf(batchFile()), QByteArray("\"/opt/tool\"\r\n"));
        QVERIFY(fakes->messageBox.shown.isEmpty());
    }
};

QTEST_MAIN(TestBatchLaunch)
#include "test_batch_launch.moc"
