/*
 * Tests of launching a program through a batch file. The launcher writes the quoted program line
 * into AppFile.bat and starts orvik-batch-runner hidden, passing a report descriptor and the
 * file's path. Timer3 later truncates the file to a bare line end. Each test loads a fresh FrmMain
 * whose fakes point the program folder at a temporary directory, so written bytes are read back
 * from disk. Failures come from the fakes' failWith texts or from whatever the test places at the
 * file's path. They are checked through the recorded boxes, CmdOK's caption and the timers'
 * states.
 */
#include "platform/Form.h"
#include "scheduler/BatchLauncher.h"
#include "scheduler/Countdown.h"
#include "scheduler/FrmMain.h"
#include "tests/support/FakeServices.h"
#include "tests/support/MainWindowFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The emptied file's content: the two-byte line end and nothing else.
const QByteArray kLineEnd("\r\n", 2);

// A file that cannot be opened reads as a marker text, so a comparison fails with that marker
// shown instead of empty bytes.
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

    // Where the file lands while the program folder is writable; the read-only test uses a path
    // under XDG_RUNTIME_DIR instead.
    QString batchFile() const { return folder->filePath(QStringLiteral("AppFile.bat")); }

    // Arms a Program task with every Txt1 field at 00 and presses OK. The caption turning to
    // &Cancel shows the task is pending, so the next Timer_Timer call carries out the launch. A
    // failing QCOMPARE here leaves only this helper, not the calling test.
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
        // The folder comes first so that fakes->files.folder is set before the form is loaded.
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
        // The read-only test strips the folder's write right, and without it QTemporaryDir could
        // not delete the files inside.
        QFile::setPermissions(folder->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        delete folder;
    }

    void launchWritesQuotedLineRunsItHiddenThenTimer3EmptiesIt()
    {
        QVERIFY(!w->Timer3->isActive());
        QCOMPARE(w->Timer3->interval(), 1000);

        w->launcher().launch(QStringLiteral("C:\\Program Files\\Tool\\tool.exe"));

        const QByteArray expected("\x22" "C:\\Program Files\\Tool\\tool.exe" "\x22\x0D\x0A");
        // Pins the literal itself: the 30-character path plus two bytes on each side, quotes and
        // line end, makes 34.
        QCOMPARE(expected.size(), 34);
        QCOMPARE(bytesOf(batchFile()), expected);
        QVERIFY(w->Timer3->isActive());

        QCOMPARE(fakes->processes.started.size(), 1);
        const FakeProcesses::Start run = fakes->processes.started.first();
        // The runner is taken from the program folder and gets exactly two arguments: the report
        // descriptor option, then the batch file's path.
        QCOMPARE(run.program, folder->filePath(QStringLiteral("orvik-batch-runner")));
        QCOMPARE(run.arguments.size(), 2);
        QVERIFY2(run.arguments.first().startsWith(QStringLiteral("--report-fd=")), qPrintable(run.arguments.first()));
        QCOMPARE(run.arguments.last(), batchFile());
        QCOMPARE(run.workingFolder, folder->path());
        QCOMPARE(run.mode, WindowMode::Hidden);

        // Calls the handler directly instead of waiting the 1000 ms interval. The file stays,
        // holding only a line end, and nothing new is started.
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
        // Polls for up to 2000 ms, so only the timer's connection to the emptying is tested.
        QTRY_COMPARE_WITH_TIMEOUT(bytesOf(batchFile()), kLineEnd, 2000);
        QVERIFY(!w->Timer3->isActive());
    }

    void everyWriteReplacesTheWholeFile()
    {
        QFile old(batchFile());
        QVERIFY(old.open(QIODevice::WriteOnly));
        // 300 bytes of filler, longer than any line written below, so a write that did not
        // truncate would leave a visible tail.
        old.write(QByteArray(300, 'z'));
        old.close();

        w->launcher().launch(QStringLiteral("/usr/local/bin/a much longer program name"));
        QCOMPARE(bytesOf(batchFile()), QByteArray("\"/usr/local/bin/a much longer program name\"\r\n"));
        w->launcher().launch(QStringLiteral("b"));
        QCOMPARE(bytesOf(batchFile()), QByteArray("\"b\"\r\n"));
        QCOMPARE(fakes->processes.started.size(), 2);

        w->launcher().Timer3_Timer();
        QCOMPARE(bytesOf(batchFile()), kLineEnd);
        // After an emptying, a new launch writes its line again and re-arms Timer3.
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
        // chopped(3) drops the closing quote and CR LF, and mid(1) drops the opening quote, which
        // gives the original text back unchanged.
        QCOMPARE(QString::fromLocal8Bit(bytesOf(batchFile())).chopped(3).mid(1), program);
    }

    // Each tick that finds the launch failing shows the error and keeps the
    // task pending; once the cause is gone, the next tick launches.
    void failedLaunchShowsErrorEachTickAndKeepsTaskPending_data()
    {
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QString>("mentions");
        QTest::addColumn<bool>("fileWritten");
        // Each row names a cause, a text the box must contain, and whether AppFile.bat ends up a
        // regular file.
        QTest::newRow("AppFile.bat is a folder") << "folder-in-the-way" << "AppFile.bat" << false;
        QTest::newRow("program folder gone") << "folder-gone" << "AppFile.bat" << false;
        QTest::newRow("file locked") << "locked" << "being used by another process" << false;
        QTest::newRow("runner cannot start") << "runner" << "orvik-batch-runner" << true;
    }
    void failedLaunchShowsErrorEachTickAndKeepsTaskPending()
    {
        QFETCH(QString, cause);
        QFETCH(QString, mentions);
        QFETCH(bool, fileWritten);

        const QString realFolder = folder->path();
        // The first three causes make the write fail; the last one lets the write succeed and
        // makes the start fail.
        if (cause == "folder-in-the-way") {
            QVERIFY(QDir(realFolder).mkdir(QStringLiteral("AppFile.bat")));
        } else if (cause == "folder-gone") {
            fakes->files.folder = realFolder + QStringLiteral("/gone");
        } else if (cause == "locked") {
            fakes->files.failWith = QStringLiteral(
                "The process cannot access the file because it is being used by another process.");
        } else {
            fakes->processes.failWith = QStringLiteral("Cannot start \"%1/orvik-batch-runner\": execv: No such file or directory")
                                            .arg(realFolder);
        }

        startProgramTask(QStringLiteral("/opt/tool/run me"));
        for (int attempt = 1; attempt <= 2; ++attempt) {
            // Two ticks show the error repeats on every tick instead of being shown once. Each
            // tick leaves the countdown Timer running and Timer3 stopped.
            w->countdown().Timer_Timer();
            QCOMPARE(fakes->messageBox.shown.size(), attempt);
            const MsgBoxRequest box = fakes->messageBox.shown.last();
            QCOMPARE(box.title, QStringLiteral("Error"));
            QVERIFY2(box.text.contains(mentions), qPrintable(box.text));
            QCOMPARE(w->CmdOK->text(), QStringLiteral("&Cancel"));
            QVERIFY(w->Timer->isActive());
            QVERIFY(!w->Timer3->isActive());
            QVERIFY(fakes->processes.started.isEmpty());
            // Only the runner case gets as far as writing AppFile.bat; in the other cases the
            // write itself fails.
            QCOMPARE(QFileInfo(batchFile()).isFile(), fileWritten);
        }

        // Cause removed: the next tick carries out the whole launch.
        QDir(realFolder).rmdir(QStringLiteral("AppFile.bat"));
        // Restores the permissions, folder and failure texts one by one, so whichever row ran is
        // undone.
        QFile::setPermissions(realFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        fakes->files.folder = realFolder;
        fakes->files.failWith.clear();
        fakes->processes.failWith.clear();
        w->countdown().Timer_Timer();
        // Still two boxes: the successful tick adds none.
        QCOMPARE(fakes->messageBox.shown.size(), 2);
        QCOMPARE(w->CmdOK->text(), QStringLiteral("&OK"));
        QVERIFY(w->Timer3->isActive());
        QCOMPARE(fakes->processes.started.size(), 1);
        QCOMPARE(bytesOf(batchFile()), QByteArray("\"/opt/tool/run me\"\r\n"));
    }

    // What sits in AppFile.bat's place is outside input: anything but a
    // regular file of its own is refused with the reason, left as it was,
    // and the task stays pending.
    void batchFileThatIsNotARegularFileOfItsOwnIsRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("link to a file") << "link" << "it is a symbolic link";
        QTest::newRow("link to /dev/zero") << "device link" << "it is a symbolic link";
        QTest::newRow("dangling link") << "dangling" << "it is a symbolic link";
        QTest::newRow("FIFO, nobody reading") << "fifo" << "it is not a regular file";
        QTest::newRow("hard link to a file") << "hard link" << "other hard links";
    }
    void batchFileThatIsNotARegularFileOfItsOwnIsRefused()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        const QString target = folder->filePath(QStringLiteral("precious.txt"));
        const QByteArray precious("keep me\n");
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(precious);
        file.close();
        const QByteArray bat = QFile::encodeName(batchFile());
        if (kind == "link")
            QVERIFY(QFile::link(target, batchFile()));
        else if (kind == "device link")
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), batchFile()));
        else if (kind == "dangling")
            QVERIFY(QFile::link(folder->filePath(QStringLiteral("nowhere")), batchFile()));
        else if (kind == "fifo")
            QCOMPARE(::mkfifo(bat.constData(), 0644), 0);
        else
            QCOMPARE(::link(QFile::encodeName(target).constData(), bat.constData()), 0);

        // The test expects the refusal to happen at launch time, when the task's tick first
        // reaches the file.
        startProgramTask(QStringLiteral("/opt/tool"));
        w->countdown().Timer_Timer();
        QCOMPARE(fakes->messageBox.shown.size(), 1);
        const MsgBoxRequest box = fakes->messageBox.shown.first();
        QCOMPARE(box.title, QStringLiteral("Error"));
        // The expected text reuses the box's own tail after the first ": ", so this checks only
        // the prefix with the quoted path; the reason is checked next.
        QCOMPARE(box.text, QStringLiteral("Cannot write \"%1\": %2").arg(batchFile(), box.text.section(": ", 1)));
        QVERIFY2(box.text.contains(reason), qPrintable(box.text));
        QCOMPARE(w->CmdOK->text(), QStringLiteral("&Cancel"));
        QVERIFY(!w->Timer3->isActive());
        QVERIFY(fakes->processes.started.isEmpty());
        // The link's target keeps its bytes, so nothing was written through the link.
        QCOMPARE(bytesOf(target), precious);
        // The dangling link's target was not created by following the link.
        QVERIFY(!QFileInfo(folder->filePath(QStringLiteral("nowhere"))).exists());

        // The emptying of a later launch leaves such a file alone as well.
        w->launcher().Timer3_Timer();
        // Even an emptying with no launch of its own leaves the target's bytes untouched.
        QCOMPARE(bytesOf(target), precious);
    }

    // The batch file holds one line: a path with a line break in it cannot
    // be written, and is refused before anything is.
    void programPathWithALineBreakIsRefused_data()
    {
        QTest::addColumn<QString>("program");
        QTest::newRow("LF inside") << QStringLiteral("pre\"\nx");
        QTest::newRow("CR inside") << QStringLiteral("/opt/a\rb");
        QTest::newRow("CR LF inside") << QStringLiteral("/opt/a\r\n/opt/b");
    }
    void programPathWithALineBreakIsRefused()
    {
        QFETCH(QString, program);
        w->launcher().Timer3_Timer();  // nothing launched yet: nothing to empty
        QVERIFY(!QFile::exists(batchFile()));
        startProgramTask(QStringLiteral("/opt/x"));
        w->TxtPrg->blockSignals(true);  // set as a field that kept the break would hold it
        w->TxtPrg->setText(program);
        w->TxtPrg->blockSignals(false);
        // This tick meets the broken path even though the task was armed with a valid one.
        w->countdown().Timer_Timer();
        QCOMPARE(fakes->messageBox.shown.size(), 1);
        QCOMPARE(fakes->messageBox.shown.first().title, QStringLiteral("Error"));
        QVERIFY2(fakes->messageBox.shown.first().text.contains(QStringLiteral("line break")),
                 qPrintable(fakes->messageBox.shown.first().text));
        QCOMPARE(w->CmdOK->text(), QStringLiteral("&Cancel"));
        // Not even an empty file is created: the refusal comes before the file is opened.
        QVERIFY(!QFile::exists(batchFile()));
        QVERIFY(fakes->processes.started.isEmpty());
    }

    // A path copied from a terminal brings its line end along.
    void lineBreakPastedAfterThePathIsDropped_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept");
        QTest::newRow("LF") << QStringLiteral("/opt/my tool\n") << QStringLiteral("/opt/my tool");
        QTest::newRow("CR LF") << QStringLiteral("/opt/my tool\r\n") << QStringLiteral("/opt/my tool");
        QTest::newRow("two") << QStringLiteral("/opt/t\n\n") << QStringLiteral("/opt/t");
        QTest::newRow("none") << QStringLiteral("/opt/t ") << QStringLiteral("/opt/t ");
    }
    void lineBreakPastedAfterThePathIsDropped()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, kept);
        w->TxtPrg->clear();
        QGuiApplication::clipboard()->setText(pasted);
        // Both a paste and a direct setText drop the trailing breaks. The "none" row shows that a
        // trailing space is kept.
        w->TxtPrg->paste();
        QCOMPARE(w->TxtPrg->text(), kept);
        w->TxtPrg->setText(pasted);
        QCOMPARE(w->TxtPrg->text(), kept);
    }

    // The runner's word comes after the window went idle: one "Error" box
    // with what it said, and none when it says nothing.
    void runnerReportShowsOneErrorBox()
    {
        // Makes the fake keep its own copy of the report pipe's write end, so the test can speak
        // as the runner.
        fakes->processes.keepReport = true;
        startProgramTask(QStringLiteral("/nonexistent/tool"));
        w->countdown().Timer_Timer();
        // The start itself succeeded, so the task is finished and the window is idle before the
        // runner reports anything.
        QCOMPARE(w->CmdOK->text(), QStringLiteral("&OK"));
        QVERIFY(fakes->messageBox.shown.isEmpty());
        QVERIFY(fakes->processes.report.isOpen());
        const QByteArray said("Cannot start \"/nonexistent/tool\": No such file or directory");
        QCOMPARE(::write(fakes->processes.report.fd(), said.constData(), size_t(said.size())), ssize_t(said.size()));
        // Events run for 50 ms with the pipe still open: the text alone shows no box, because the
        // window waits for the pipe's end.
        QTest::qWait(50);
        QVERIFY(fakes->messageBox.shown.isEmpty());  // not before the runner is done
        fakes->processes.report.close();
        // Closing the copy ends the pipe; QTRY polls until the box appears.
        QTRY_COMPARE(fakes->messageBox.shown.size(), 1);
        QCOMPARE(fakes->messageBox.shown.first().title, QStringLiteral("Error"));
        QCOMPARE(fakes->messageBox.shown.first().text, QString::fromLatin1(said));
        // A further wait shows the end of the pipe yields exactly one box.
        QTest::qWait(100);
        QCOMPARE(fakes->messageBox.shown.size(), 1);
        QCOMPARE(w->CmdOK->text(), QStringLiteral("&OK"));

        // Started: the pipe ends with nothing said.
        w->launcher().launch(QStringLiteral("/bin/true"));
        // The second launch replaced report with a fresh copy. Closing it with nothing written
        // must add no box.
        fakes->processes.report.close();
        QTest::qWait(100);
        QCOMPARE(fakes->messageBox.shown.size(), 1);
    }

    // Another instance in the folder launched meanwhile: its line is not
    // this launch's to empty.
    void emptyingLeavesAnotherLaunchsLine()
    {
        w->launcher().launch(QStringLiteral("/opt/mine"));
        QFile other(batchFile());
        QVERIFY(other.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Another writer replaces the line between this launch and its emptying.
        other.write("\"/opt/theirs\"\r\n");
        other.close();
        w->launcher().Timer3_Timer();
        // The emptying leaves the other writer's line as it stands, and Timer3 still stops.
        QCOMPARE(bytesOf(batchFile()), QByteArray("\"/opt/theirs\"\r\n"));
        QVERIFY(!w->Timer3->isActive());
    }

    // While a runner still holds the file's lock, it has not read its line:
    // the emptying waits a tick, and empties once the lock is gone.
    void emptyingWaitsWhileTheFileIsLocked()
    {
        w->launcher().launch(QStringLiteral("/opt/mine"));
        // A separate open file description, so its flock conflicts with the launcher's own attempt
        // to lock the file.
        const int held = ::open(QFile::encodeName(batchFile()).constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY(held >= 0);
        QCOMPARE(::flock(held, LOCK_EX | LOCK_NB), 0);
        w->launcher().Timer3_Timer();
        QCOMPARE(bytesOf(batchFile()), QByteArray("\"/opt/mine\"\r\n"));
        // Timer3 stays armed, so the next tick tries the emptying again.
        QVERIFY(w->Timer3->isActive());
        ::close(held);
        w->launcher().Timer3_Timer();
        QCOMPARE(bytesOf(batchFile()), kLineEnd);
        QVERIFY(!w->Timer3->isActive());
    }

    // A system-wide install: the file goes into this user's own folder, and
    // the runner is told where it is.
    void readOnlyProgramFolderLaunchesFromTheUsersOwnFolder()
    {
        // Root ignores the permission bits that this test relies on.
        if (geteuid() == 0)
            QSKIP("permissions do not stop root from writing");
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        // The old value is saved so it can be restored.
        const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        // Read and search rights only, so the folder cannot take a new file.
        QVERIFY(QFile::setPermissions(folder->path(), QFile::ReadOwner | QFile::ExeOwner));
        const QString batch = runtime.filePath(QStringLiteral("orvik-task-scheduler/AppFile.bat"));

        w->launcher().launch(QStringLiteral("/opt/tool"));
        // Results are captured before the environment is restored and compared only afterwards. A
        // failing QCOMPARE returns early, and comparing first would leave XDG_RUNTIME_DIR pointing
        // at a deleted folder.
        const QByteArray written = bytesOf(batch);
        const QList<FakeProcesses::Start> started = fakes->processes.started;
        w->launcher().Timer3_Timer();
        const QByteArray emptied = bytesOf(batch);
        qputenv("XDG_RUNTIME_DIR", savedRuntime);

        QCOMPARE(written, QByteArray("\"/opt/tool\"\r\n"));
        QCOMPARE(started.size(), 1);
        QCOMPARE(started.first().program, folder->filePath(QStringLiteral("orvik-batch-runner")));
        QCOMPARE(started.first().arguments.last(), batch);
        QCOMPARE(emptied, kLineEnd);
        // Nothing was created in the read-only folder itself.
        QVERIFY(!QFileInfo::exists(batchFile()));
    }

    void failedEmptyingLeavesTimer3Stopped()
    {
        w->launcher().launch(QStringLiteral("/opt/tool"));
        // Set only after the launch, so only the emptying's write fails.
        fakes->files.failWith = QStringLiteral("Permission denied");
        w->launcher().Timer3_Timer();
        QVERIFY(!w->Timer3->isActive());
        QCOMPARE(bytesOf(batchFile()), QByteArray("\"/opt/tool\"\r\n"));
        // A failed emptying is silent: no box appears, the launch's line stays, and Timer3 is not
        // retried.
        QVERIFY(fakes->messageBox.shown.isEmpty());
    }
};

QTEST_MAIN(TestBatchLaunch)
#include "test_batch_launch.moc"
