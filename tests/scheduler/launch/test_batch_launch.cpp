/*
 * Tests for the component that writes the chosen program as one quoted line into a batch file,
 * starts a hidden batch runner on it, and later empties the file back to a single line end. Each
 * test gets a fresh temporary folder, and the fake file services treat that folder as the program
 * folder. The tests drive the code in two ways: directly through BatchLauncher's launch() and
 * emptyBatchFile(), or through the main window, where startProgramTask() arms a task and
 * TaskModel::tick() carries it out. They then check the file's bytes, the recorded process starts,
 * the message boxes shown, the OK/Cancel button text, and the state of the timers named "Timer"
 * and "Timer3".
 */
#include "BatchLauncher.h"
#include "Countdown.h"
#include "FakeServices.h"
#include "Form.h"
#include "LaunchReport.h"
#include "MainWindow.h"
#include "MainWindowFixture.h"
#include "PeriodField.h"
#include "Translations.h"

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
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QSignalSpy>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The content of an emptied batch file: one empty line. The length is passed explicitly, so the
// array holds exactly these two bytes.
const QByteArray kLineEnd("\r\n", 2);

// Reads a whole file for byte comparison. A file that is missing or cannot be opened returns a
// marker text that none of the expected contents in these tests equal, so QCOMPARE fails and
// prints that marker.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<unreadable>";
    return file.readAll();
}

}  // namespace

// Test class built on the window fixture, which supplies the window w, the fakes, lookup of timers
// by object name, and behaviour<T>() access to the window's parts. The folder field holds the
// per-test temporary directory that init() creates and cleanup() deletes.
class TestBatchLaunch : public QObject, public MainWindowFixture {
    Q_OBJECT
    QTemporaryDir *folder = nullptr;

    // The batch file's place in the default program folder. Tests that point the fakes elsewhere
    // build their own path instead.
    QString batchFile() const { return folder->filePath(QStringLiteral("AppFile.bat")); }

    // Arms a start-program task through the form: the program option is selected, the program text
    // is set, and every period field is set to "00". The button switching to "&Cancel" is how the
    // tests recognise a task that is pending. Callers then run tick() themselves.
    void startProgramTask(const QString &program)
    {
        w->startProgramOption->setChecked(true);
        w->programField->setText(program);
        for (PeriodField *field : w->periodFields)
            field->setText(QStringLiteral("00"));
        w->okButton->click();
        QCOMPARE(w->okButton->text(), QStringLiteral("&Cancel"));
    }

private slots:
    // Runs before each test function, so every test starts with an empty folder and a newly opened
    // window.
    void init()
    {
        folder = new QTemporaryDir;
        QVERIFY(folder->isValid());
        openMainWindow(false);
        // Makes the fake file services write into the temporary folder, which is where batchFile()
        // looks.
        fakes->files.folder = folder->path();
    }
    // Runs after each test function, including one that failed partway through.
    void cleanup()
    {
        closeMainWindow();
        // Gives the owner full rights again before the directory is deleted.
        // readOnlyProgramFolderLaunchesFromTheUsersOwnFolder removes write permission, and without
        // it the folder's entries could not be removed.
        QFile::setPermissions(folder->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        delete folder;
    }

    // Walks one whole launch and its emptying. Timer3 is idle with a 1000 ms interval before the
    // launch, runs after it, and stops once emptyBatchFile() succeeds.
    void launchWritesQuotedLineRunsItHiddenThenTimer3EmptiesIt()
    {
        QVERIFY(!timer("Timer3")->isActive());
        QCOMPARE(timer("Timer3")->interval(), 1000);

        behaviour<BatchLauncher>().launch(QStringLiteral("C:\\Program Files\\Tool\\tool.exe"));

        // One byte before the 30-byte path and three after it, 34 in all. This is the same
        // quoted-line-plus-kLineEnd framing that the other tests spell out literally.
        const QByteArray expected("\x22"
                                  "C:\\Program Files\\Tool\\tool.exe"
                                  "\x22\x0D\x0A");
        QCOMPARE(expected.size(), 34);
        QCOMPARE(bytesOf(batchFile()), expected);
        QVERIFY(timer("Timer3")->isActive());

        // The runner gets three arguments: a report descriptor, a batch descriptor, and the batch
        // file's path as the last one. It is started from the program folder, with the same folder
        // as its working folder, and in hidden mode.
        QCOMPARE(fakes->processes.started.size(), 1);
        const FakeProcesses::Start run = fakes->processes.started.first();
        QCOMPARE(run.program, folder->filePath(QStringLiteral("orvik-batch-runner")));
        QCOMPARE(run.arguments.size(), 3);
        QVERIFY2(run.arguments.first().startsWith(QStringLiteral("--report-fd=")),
                 qPrintable(run.arguments.first()));
        // The runner reads the file written here, handed over open.
        QVERIFY2(run.arguments.at(1).startsWith(QStringLiteral("--batch-fd=")),
                 qPrintable(run.arguments.at(1)));
        QCOMPARE(run.arguments.last(), batchFile());
        QCOMPARE(run.workingFolder, folder->path());
        QCOMPARE(run.mode, WindowMode::Hidden);

        // Emptying writes the lone line end and keeps the file in place. It also starts no second
        // process.
        behaviour<BatchLauncher>().emptyBatchFile();
        QCOMPARE(bytesOf(batchFile()), kLineEnd);
        QVERIFY(!timer("Timer3")->isActive());
        QCOMPARE(fakes->processes.started.size(), 1);
        QVERIFY(QFile::exists(batchFile()));
    }

    // Checks that Timer3's timeout signal is connected to the emptying. QTRY polls until the file
    // is emptied, giving up after 2000 ms.
    void timer3TimeoutEmptiesTheFile()
    {
        behaviour<BatchLauncher>().launch(QStringLiteral("/opt/tool"));
        timer("Timer3")->setInterval(10);  // the wiring, not the second, is under test
        QTRY_COMPARE_WITH_TIMEOUT(bytesOf(batchFile()), kLineEnd, 2000);
        QVERIFY(!timer("Timer3")->isActive());
    }

    // Checks that each write truncates the file. The file is seeded with 300 bytes, then a long
    // line is written, then a 5-byte line; any leftover bytes from an earlier content would make
    // the comparisons fail.
    void everyWriteReplacesTheWholeFile()
    {
        QFile old(batchFile());
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(300, 'z'));
        old.close();

        behaviour<BatchLauncher>().launch(QStringLiteral("/usr/local/bin/a much longer program name"));
        QCOMPARE(bytesOf(batchFile()), QByteArray("\"/usr/local/bin/a much longer program name\"\r\n"));
        behaviour<BatchLauncher>().launch(QStringLiteral("b"));
        QCOMPARE(bytesOf(batchFile()), QByteArray("\"b\"\r\n"));
        QCOMPARE(fakes->processes.started.size(), 2);

        // Launching after an emptying writes a new line and starts Timer3 again.
        behaviour<BatchLauncher>().emptyBatchFile();
        QCOMPARE(bytesOf(batchFile()), kLineEnd);
        behaviour<BatchLauncher>().launch(QStringLiteral("c"));
        QCOMPARE(bytesOf(batchFile()), QByteArray("\"c\"\r\n"));
        QVERIFY(timer("Timer3")->isActive());
    }

    // Rows check that the program text goes into the file unchanged: non-ASCII characters in their
    // local 8-bit bytes, double quotes not escaped, surrounding spaces kept, and shell
    // metacharacters written literally.
    void programTextIsWrittenAsIsInTheLocaleEncoding_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("accents") << QStringLiteral("/opt/prógrâm ünïcode/tööl")
                                 << QByteArray("/opt/pr\xC3\xB3gr\xC3\xA2m \xC3\xBCn\xC3\xAF"
                                               "code/t\xC3\xB6\xC3\xB6l");
        QTest::newRow("outside Latin-1")
                << QStringLiteral("/opt/程序") << QByteArray("/opt/\xE7\xA8\x8B\xE5\xBA\x8F");
        QTest::newRow("quote kept, not escaped")
                << QStringLiteral("/opt/say \"hi\"") << QByteArray("/opt/say \"hi\"");
        QTest::newRow("spaces not trimmed") << QStringLiteral("  /opt/x  ") << QByteArray("  /opt/x  ");
        QTest::newRow("shell characters")
                << QStringLiteral("/opt/$(touch x);a&b|c*`d`") << QByteArray("/opt/$(touch x);a&b|c*`d`");
    }
    // The line is framed with quotes and kLineEnd only, and reading it back recovers the program.
    void programTextIsWrittenAsIsInTheLocaleEncoding()
    {
        QFETCH(QString, program);
        QFETCH(QByteArray, line);
        // UTF-8 is the locale's encoding on this platform.
        QCOMPARE(program.toLocal8Bit(), line);
        behaviour<BatchLauncher>().launch(program);
        QCOMPARE(bytesOf(batchFile()), '"' + line + '"' + kLineEnd);
        // chopped(3) removes the closing quote and the two line-end bytes, and mid(1) removes the
        // opening quote. What is left must equal the program that went in.
        QCOMPARE(QString::fromLocal8Bit(bytesOf(batchFile())).chopped(3).mid(1), program);
    }

    // Each tick that finds the launch failing shows the error and keeps the
    // task pending; once the cause is gone, the next tick launches.
    void failedLaunchShowsErrorEachTickAndKeepsTaskPending_data()
    {
        // The cause column chooses how the launch is made to fail, mentions is a text the error
        // must contain, and fileWritten says whether the batch file exists after the failure.
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QString>("mentions");
        QTest::addColumn<bool>("fileWritten");
        QTest::newRow("AppFile.bat is a folder") << "folder-in-the-way"
                                                 << "AppFile.bat" << false;
        QTest::newRow("program folder gone") << "folder-gone"
                                             << "AppFile.bat" << false;
        QTest::newRow("file locked") << "locked"
                                     << "being used by another process" << false;
        // Only the runner failing comes after the file is written, so this is the one row that
        // leaves a batch file behind.
        QTest::newRow("runner cannot start") << "runner"
                                             << "orvik-batch-runner" << true;
    }
    void failedLaunchShowsErrorEachTickAndKeepsTaskPending()
    {
        QFETCH(QString, cause);
        QFETCH(QString, mentions);
        QFETCH(bool, fileWritten);

        const QString realFolder = folder->path();
        // A directory at the batch file's path makes the write fail.
        if (cause == "folder-in-the-way") {
            QVERIFY(QDir(realFolder).mkdir(QStringLiteral("AppFile.bat")));
        } else if (cause == "folder-gone") {
            // Points the fakes at a folder that does not exist.
            fakes->files.folder = realFolder + QStringLiteral("/gone");
        } else if (cause == "locked") {
            fakes->files.failWith = QStringLiteral(
                    "The process cannot access the file because it is being used by another process.");
        } else {
            // The fake process service refuses to start the runner with this error message.
            fakes->processes.failWith =
                    QStringLiteral("Cannot start \"%1/orvik-batch-runner\": execv: No such file or directory")
                            .arg(realFolder);
        }

        startProgramTask(QStringLiteral("/opt/tool/run me"));
        // Two ticks show that the failure repeats without ending the task. Each tick adds one
        // Error box, the button stays "&Cancel", "Timer" keeps running, Timer3 stays idle, and no
        // process is started.
        for (int attempt = 1; attempt <= 2; ++attempt) {
            behaviour<TaskModel>().tick();
            QCOMPARE(fakes->messageBox.shown.size(), attempt);
            const MsgBoxRequest box = fakes->messageBox.shown.last();
            QCOMPARE(box.title, QStringLiteral("Error"));
            QVERIFY2(box.text.contains(mentions), qPrintable(box.text));
            QCOMPARE(w->okButton->text(), QStringLiteral("&Cancel"));
            QVERIFY(timer("Timer")->isActive());
            QVERIFY(!timer("Timer3")->isActive());
            QVERIFY(fakes->processes.started.isEmpty());
            QCOMPARE(QFileInfo(batchFile()).isFile(), fileWritten);
        }

        // Cause removed: the next tick carries out the whole launch.
        QDir(realFolder).rmdir(QStringLiteral("AppFile.bat"));
        // Removing the directory, restoring the folder and clearing both failures covers all four
        // causes at once. rmdir on a path that is not a directory does nothing.
        QFile::setPermissions(realFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        fakes->files.folder = realFolder;
        fakes->files.failWith.clear();
        fakes->processes.failWith.clear();
        // This tick shows no new box (the count stays at 2), returns the button to "&OK", starts
        // Timer3, and starts one process with the written line.
        behaviour<TaskModel>().tick();
        QCOMPARE(fakes->messageBox.shown.size(), 2);
        QCOMPARE(w->okButton->text(), QStringLiteral("&OK"));
        QVERIFY(timer("Timer3")->isActive());
        QCOMPARE(fakes->processes.started.size(), 1);
        QCOMPARE(bytesOf(batchFile()), QByteArray("\"/opt/tool/run me\"\r\n"));
    }

    // What sits in AppFile.bat's place is outside input: anything but a
    // regular file of its own is refused with the reason, left as it was,
    // and the task stays pending.
    void batchFileThatIsNotARegularFileOfItsOwnIsRefused_data()
    {
        // The kind column chooses what is placed at the batch file's path, and reason is the text
        // the refusal must contain.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("link to a file") << "link"
                                        << "it is a symbolic link";
        QTest::newRow("link to /dev/zero") << "device link"
                                           << "it is a symbolic link";
        QTest::newRow("dangling link") << "dangling"
                                       << "it is a symbolic link";
        // A FIFO with no reader would block a plain write-open, so the test would hang here unless
        // the launcher refuses the FIFO.
        QTest::newRow("FIFO, nobody reading") << "fifo"
                                              << "it is not a regular file";
        QTest::newRow("hard link to a file") << "hard link"
                                             << "other hard links";
        QTest::newRow("another user's file") << "other owner"
                                             << "it belongs to another user";
    }
    // Every kind must give exactly one Error box, with the target file, the other user's file and
    // the missing link target left as they were.
    void batchFileThatIsNotARegularFileOfItsOwnIsRefused()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        // precious.txt is the file the links point at, so any write that follows a link would show
        // up as changed content.
        const QString target = folder->filePath(QStringLiteral("precious.txt"));
        const QByteArray precious("keep me\n");
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(precious);
        file.close();
        // Encoded path for the raw POSIX calls below.
        const QByteArray bat = QFile::encodeName(batchFile());
        if (kind == "link")
            QVERIFY(QFile::link(target, batchFile()));
        else if (kind == "device link")
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), batchFile()));
        else if (kind == "dangling")
            QVERIFY(QFile::link(folder->filePath(QStringLiteral("nowhere")), batchFile()));
        else if (kind == "fifo")
            QCOMPARE(::mkfifo(bat.constData(), 0644), 0);
        else if (kind == "hard link")
            QCOMPARE(::link(QFile::encodeName(target).constData(), bat.constData()), 0);
        const QByteArray theirs("\"/opt/theirs\"\r\n");
        // chown to another uid needs root. For anyone else this row is skipped.
        if (kind == "other owner") {
            if (::geteuid() != 0)
                QSKIP("only root can give a file to another user");
            QFile other(batchFile());
            QVERIFY(other.open(QIODevice::WriteOnly));
            other.write(theirs);
            other.close();
            QCOMPARE(::chown(bat.constData(), 65534, 65534), 0);
        }

        startProgramTask(QStringLiteral("/opt/tool"));
        behaviour<TaskModel>().tick();
        QCOMPARE(fakes->messageBox.shown.size(), 1);
        const MsgBoxRequest box = fakes->messageBox.shown.first();
        QCOMPARE(box.title, QStringLiteral("Error"));
        QCOMPARE(box.text,
                 QStringLiteral("Cannot write \"%1\": %2").arg(batchFile(), box.text.section(": ", 1)));
        QVERIFY2(box.text.contains(reason), qPrintable(box.text));
        QCOMPARE(w->okButton->text(), QStringLiteral("&Cancel"));
        QVERIFY(!timer("Timer3")->isActive());
        QVERIFY(fakes->processes.started.isEmpty());
        // The link target keeps its content, which shows that nothing was written through the
        // link.
        QCOMPARE(bytesOf(target), precious);
        if (kind == "other owner")
            QCOMPARE(bytesOf(batchFile()), theirs);
        // Nothing was created at the dangling link's target either.
        QVERIFY(!QFileInfo(folder->filePath(QStringLiteral("nowhere"))).exists());

        // The emptying of a later launch leaves such a file alone as well.
        behaviour<BatchLauncher>().emptyBatchFile();
        // The refusal also applies to emptying, which must not write through the link.
        QCOMPARE(bytesOf(target), precious);
    }

    // The batch file holds one line: a path with a line break in it cannot
    // be written, and is refused before anything is.
    void programPathWithALineBreakIsRefused_data()
    {
        // Each row has a CR or LF in the middle of the path, which the one-line file format cannot
        // hold.
        QTest::addColumn<QString>("program");
        QTest::newRow("LF inside") << QStringLiteral("pre\"\nx");
        QTest::newRow("CR inside") << QStringLiteral("/opt/a\rb");
        QTest::newRow("CR LF inside") << QStringLiteral("/opt/a\r\n/opt/b");
    }
    // The refusal happens at launch time, before any byte is written, so the batch file is never
    // created.
    void programPathWithALineBreakIsRefused()
    {
        QFETCH(QString, program);
        behaviour<BatchLauncher>().emptyBatchFile();  // nothing launched yet: nothing to empty
        QVERIFY(!QFile::exists(batchFile()));
        startProgramTask(QStringLiteral("/opt/x"));
        // As a field that kept the break would hold it.
        behaviour<TaskModel>().setProgram(program);
        behaviour<TaskModel>().tick();
        QCOMPARE(fakes->messageBox.shown.size(), 1);
        QCOMPARE(fakes->messageBox.shown.first().title, QStringLiteral("Error"));
        // There is exactly one Error box, it mentions the line break, and the task stays pending
        // without starting a process.
        QVERIFY2(fakes->messageBox.shown.first().text.contains(QStringLiteral("line break")),
                 qPrintable(fakes->messageBox.shown.first().text));
        QCOMPARE(w->okButton->text(), QStringLiteral("&Cancel"));
        QVERIFY(!QFile::exists(batchFile()));
        QVERIFY(fakes->processes.started.isEmpty());
    }

    // A path copied from a terminal brings its line end along.
    void lineBreakPastedAfterThePathIsDropped_data()
    {
        // Only trailing CR and LF are removed. In the "none" row the trailing space is kept.
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept");
        QTest::newRow("LF") << QStringLiteral("/opt/my tool\n") << QStringLiteral("/opt/my tool");
        QTest::newRow("CR LF") << QStringLiteral("/opt/my tool\r\n") << QStringLiteral("/opt/my tool");
        QTest::newRow("two") << QStringLiteral("/opt/t\n\n") << QStringLiteral("/opt/t");
        QTest::newRow("none") << QStringLiteral("/opt/t ") << QStringLiteral("/opt/t ");
    }
    // The program field trims trailing breaks on both routes: a clipboard paste and a direct
    // setText().
    void lineBreakPastedAfterThePathIsDropped()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, kept);
        w->programField->clear();
        QGuiApplication::clipboard()->setText(pasted);
        w->programField->paste();
        QCOMPARE(w->programField->text(), kept);
        w->programField->setText(pasted);
        QCOMPARE(w->programField->text(), kept);
    }

    // The runner's word comes after the window went idle: one "Error" box
    // with what it said, none when it said it starts the program, and one
    // when it ended without a word (killed before it got that far).
    void runnerReportShowsOneErrorBoxUnlessItStarted_data()
    {
        // said is what the runner writes on its report pipe. box is the expected Error text, or
        // empty when no box may appear.
        QTest::addColumn<QByteArray>("said");
        QTest::addColumn<QString>("box");  // empty: no box
        const QByteArray missing("Cannot start \"/nonexistent/tool\": No such file or directory");
        QTest::newRow("started") << QByteArray("starting\n") << "";
        QTest::newRow("cannot start") << missing << QString::fromLatin1(missing);
        QTest::newRow("exec failed after starting")
                << QByteArray("starting\nCannot start \"/nonexistent/tool\": Exec format error")
                << "Cannot start \"/nonexistent/tool\": Exec format error";
        // An empty report means the runner closed the pipe without writing anything. The launcher
        // then produces its own message naming the program.
        QTest::newRow("died without a word")
                << QByteArray()
                << "Cannot start \"/nonexistent/tool\": the batch runner ended before it started the program";
    }
    // keepReport makes the fake keep the report pipe's write end, so the test can speak as the
    // runner.
    void runnerReportShowsOneErrorBoxUnlessItStarted()
    {
        QFETCH(QByteArray, said);
        QFETCH(QString, box);
        fakes->processes.keepReport = true;
        startProgramTask(QStringLiteral("/nonexistent/tool"));
        behaviour<TaskModel>().tick();
        // The window is already idle ("&OK") before the runner says anything.
        QCOMPARE(w->okButton->text(), QStringLiteral("&OK"));
        QVERIFY(fakes->processes.report.isOpen());
        QCOMPARE(::write(fakes->processes.report.fd(), said.constData(), size_t(said.size())),
                 ssize_t(said.size()));
        // No box may appear while the pipe is still open. The report is judged only at end of
        // input, so "starting" followed by an error is still reported.
        QTest::qWait(50);
        QVERIFY(fakes->messageBox.shown.isEmpty());  // not before the runner is done
        fakes->processes.report.close();
        if (box.isEmpty()) {
            QTest::qWait(150);
            QVERIFY(fakes->messageBox.shown.isEmpty());
            return;
        }
        // Closing the pipe brings the box. The wait of 100 ms afterwards checks that no second box
        // follows.
        QTRY_COMPARE(fakes->messageBox.shown.size(), 1);
        QCOMPARE(fakes->messageBox.shown.first().title, QStringLiteral("Error"));
        QCOMPARE(fakes->messageBox.shown.first().text, box);
        QTest::qWait(100);
        QCOMPARE(fakes->messageBox.shown.size(), 1);
        QCOMPARE(w->okButton->text(), QStringLiteral("&OK"));
    }

    // The batch runner writes its reasons in English (it has no Qt); the
    // Error box shows them in the user's language, the names as typed.
    void runnerReasonsInTheLanguage_data()
    {
        // language is the one to install, said is the runner's raw English line, and shown is the
        // expected text of the failed signal.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QByteArray>("said");
        QTest::addColumn<QString>("shown");
        QTest::newRow("English unchanged")
                << "en" << QByteArray("Cannot start \"/tmp\": Is a directory\n")
                << "Cannot start \"/tmp\": Is a directory";
        QTest::newRow("not on PATH, a placeholder in the name")
                << "de" << QByteArray("Cannot start \"frob %1\": No such file in the program folder or on PATH\n")
                << "„frob %1“ kann nicht gestartet werden: Keine solche Datei im Programmordner oder im PATH";
        QTest::newRow("a system reason")
                << "de" << QByteArray("Cannot start \"/tmp\": Is a directory\n")
                << "„/tmp“ kann nicht gestartet werden: Ist ein Ordner";
        // The name is taken up to the last quote-colon-space, so 'a": b' stays whole as the name.
        QTest::newRow("the separator inside the name")
                << "de" << QByteArray("Cannot start \"a\": b\": Permission denied\n")
                << "„a\": b“ kann nicht gestartet werden: Zugriff verweigert";
        QTest::newRow("the batch file refused")
                << "fr" << QByteArray("Cannot read \"/run/AppFile.bat\": it is a symbolic link\n")
                << "Impossible de lire « /run/AppFile.bat » : c'est un lien symbolique";
        QTest::newRow("an empty line")
                << "de" << QByteArray("\"/run/AppFile.bat\" names no program\n")
                << "„/run/AppFile.bat“ nennt kein Programm";
        QTest::newRow("no document opener")
                << "de"
                << QByteArray("Cannot open \"./notes.txt\": no program to open documents was found "
                              "(xdg-open: No such file or directory)\n")
                << "„./notes.txt“ kann nicht geöffnet werden: Es wurde kein Programm zum Öffnen von "
                   "Dokumenten gefunden (xdg-open: Datei oder Ordner nicht gefunden)";
        // A reason the translations do not cover stays in English, while the sentence around it is
        // translated.
        QTest::newRow("a reason it does not know stays")
                << "de" << QByteArray("Cannot start \"x\": Odd new trouble\n")
                << "„x“ kann nicht gestartet werden: Odd new trouble";
        QTest::newRow("a sentence it does not know stays")
                << "de" << QByteArray("orvik-batch-runner: something else\n") << "orvik-batch-runner: something else";
    }
    // Uses LaunchReport by itself, without a window or any fakes.
    void runnerReasonsInTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QByteArray, said);
        QFETCH(QString, shown);
        QObject scope;
        // English is the program's own: nothing to load.
        QCOMPARE(translations::install(&scope, {language}), language == u"en" ? QString() : language);
        // The whole line is written and the write end closed before the report is created, so the
        // reader sees the data followed by end of input.
        int ends[2];
        QCOMPARE(::pipe(ends), 0);
        QCOMPARE(::write(ends[1], said.constData(), size_t(said.size())), ssize_t(said.size()));
        ::close(ends[1]);
        auto *report = new LaunchReport(FileHandle(ends[0]), QString(), &scope);
        QSignalSpy failed(report, &LaunchReport::failed);
        // The report emits failed exactly once, with the translated text as the first argument.
        QTRY_COMPARE(failed.count(), 1);
        QCOMPARE(failed.first().first().toString(), shown);
    }

    // Someone else holds the batch file's lock (flock AppFile.bat sleep 40):
    // no tick waits for it. The task stays pending, each tick tries again,
    // the third names the cause once, and the launch goes through as soon
    // as the lock is gone.
    void lockHeldElsewhereNeverStopsTheWindow()
    {
        QFile seed(batchFile());
        QVERIFY(seed.open(QIODevice::WriteOnly));
        seed.write("\r\n");
        seed.close();
        // A lock from a separate open of the file blocks the launcher's own lock on the file, even
        // inside this same process.
        const int held = ::open(QFile::encodeName(batchFile()).constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY(held >= 0);
        QCOMPARE(::flock(held, LOCK_EX | LOCK_NB), 0);

        startProgramTask(QStringLiteral("/opt/tool"));
        // Every tick must return within 16 ms, which shows the launcher does not wait for the
        // lock.
        for (int tick = 1; tick <= 5; ++tick) {
            QElapsedTimer took;
            took.start();
            behaviour<TaskModel>().tick();
            QVERIFY2(took.elapsed() < 16,
                     qPrintable(QStringLiteral("tick %1 took %2 ms").arg(tick).arg(took.elapsed())));
            QCOMPARE(w->okButton->text(), QStringLiteral("&Cancel"));
            QVERIFY(timer("Timer")->isActive());
            QVERIFY(fakes->processes.started.isEmpty());
            // No box appears until the tick number reaches kBusyTriesBeforeReport. From then on
            // the count stays at 1, so the cause is shown only once however many more ticks fail.
            QCOMPARE(fakes->messageBox.shown.size(), tick < BatchLauncher::kBusyTriesBeforeReport ? 0 : 1);
        }
        QCOMPARE(fakes->messageBox.shown.first().title, QStringLiteral("Error"));
        QCOMPARE(fakes->messageBox.shown.first().text,
                 QStringLiteral("Cannot write \"%1\": another process has locked it").arg(batchFile()));
        // The seeded empty line is untouched while the lock is held.
        QCOMPARE(bytesOf(batchFile()), kLineEnd);

        ::close(held);
        // With the lock released, one more tick writes the line, starts the runner and ends the
        // task.
        behaviour<TaskModel>().tick();
        QCOMPARE(w->okButton->text(), QStringLiteral("&OK"));
        QCOMPARE(fakes->processes.started.size(), 1);
        QCOMPARE(bytesOf(batchFile()), QByteArray("\"/opt/tool\"\r\n"));
    }

    // A path longer than the system can start is refused at OK with the
    // limit, however it got into the field; the countdown does not start.
    void overLongProgramPathIsRefusedAtOK_data()
    {
        // path is the field text, paste chooses the clipboard route over setText(), and refused is
        // whether OK must reject it.
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("paste");
        QTest::addColumn<bool>("refused");
        const QString base = QStringLiteral("/opt/");
        // 5 bytes of "/opt/" plus 4090 gives 4095 bytes, the largest accepted. Adding one more
        // character makes the 4096 of the next row.
        QTest::newRow("4095 bytes, the limit") << base + QString(4090, u'a') << false << false;
        QTest::newRow("4096 bytes") << base + QString(4091, u'a') << false << true;
        QTest::newRow("4096 bytes in 2-byte characters")
                << base + QString(2046, QChar(0xE9)) << false << true;
        // The two pasted rows make sure that large pastes reach the field and are refused at OK
        // too.
        QTest::newRow("40 KiB pasted") << base + QString(40 * 1024, u'b') << true << true;
        QTest::newRow("1 MiB pasted") << base + QString(1024 * 1024, u'c') << true << true;
    }
    void overLongProgramPathIsRefusedAtOK()
    {
        QFETCH(QString, path);
        QFETCH(bool, paste);
        QFETCH(bool, refused);
        w->startProgramOption->setChecked(true);
        w->programField->clear();
        if (paste) {
            QGuiApplication::clipboard()->setText(path);
            w->programField->paste();
        } else {
            w->programField->setText(path);
        }
        // The button stays enabled, so the limit is applied when OK is clicked, not by disabling
        // the button.
        QVERIFY(w->okButton->isEnabled());
        w->okButton->click();
        if (!refused) {
            QCOMPARE(w->okButton->text(), QStringLiteral("&Cancel"));
            QVERIFY(fakes->messageBox.shown.isEmpty());
            return;
        }
        // On refusal the button stays "&OK" and "Timer" does not start. One Error box opens and
        // ends by stating the 4095-byte limit.
        QCOMPARE(w->okButton->text(), QStringLiteral("&OK"));
        QVERIFY(!timer("Timer")->isActive());
        QCOMPARE(fakes->messageBox.shown.size(), 1);
        const MsgBoxRequest box = fakes->messageBox.shown.first();
        QCOMPARE(box.title, QStringLiteral("Error"));
        QVERIFY2(box.text.startsWith(QStringLiteral("The program path is too long"))
                         && box.text.endsWith(QStringLiteral("at most 4095 bytes.")),
                 qPrintable(box.text));
    }

    // An error about a long path shortens the path in its middle and keeps
    // the reason whole.
    void errorBoxShortensALongPathAndKeepsTheReason()
    {
        // A path of 4021 characters: an 11-character head, 4000 x's, and a 10-character tail.
        const QString path =
                QStringLiteral("/opt/start/") + QString(4000, u'x') + QStringLiteral("/tool name");
        startProgramTask(QStringLiteral("/opt/x"));
        // reportLaunchFailure is called directly, so only the shortening of the message is under
        // test.
        behaviour<TaskModel>().reportLaunchFailure(
                QStringLiteral("Cannot start \"%1\": File name too long").arg(path));
        QCOMPARE(fakes->messageBox.shown.size(), 1);
        const QString text = fakes->messageBox.shown.first().text;
        // The shown text keeps the beginning and end of the path and the whole reason, with a
        // marker character in place of the middle, all within 160 characters.
        QVERIFY2(text.size() < 160, qPrintable(text));
        QVERIFY2(text.startsWith(QStringLiteral("Cannot start \"/opt/start/xx")), qPrintable(text));
        QVERIFY2(text.endsWith(QStringLiteral("xx/tool name\": File name too long")), qPrintable(text));
        QVERIFY(text.contains(QChar(0x2026)));
    }

    // On a full disk a write that fails leaves the batch file as it was: the
    // launch reports it, and the file keeps its empty line.
    void fullDiskLeavesTheFileAsItWas_data()
    {
        // pathLength is the number of characters after "/opt/". fits says whether the write
        // succeeds on the full disk.
        QTest::addColumn<int>("pathLength");
        QTest::addColumn<bool>("fits");
        QTest::newRow("a line within the file's block") << 100 << true;
        QTest::newRow("a line needing another block") << 4090 << false;
    }
    // The quoted line takes 109 bytes in the first row and 4099 in the second, which is more than
    // one 4096-byte block.
    void fullDiskLeavesTheFileAsItWas()
    {
        QFETCH(int, pathLength);
        QFETCH(bool, fits);
        if (::geteuid() != 0)
            QSKIP("mounting a small tmpfs needs root");
        const QString disk = folder->filePath(QStringLiteral("small disk"));
        QVERIFY(QDir().mkdir(disk));
        // A 64 KiB tmpfs that the filler can fill completely.
        if (::mount("tmpfs", QFile::encodeName(disk).constData(), "tmpfs", 0, "size=64k,mode=0755") != 0)
            QSKIP("cannot mount a tmpfs here");
        // The scope guard detaches the mount on every exit from the test, including a failed
        // check.
        const auto unmount = qScopeGuard([&] { ::umount2(QFile::encodeName(disk).constData(), MNT_DETACH); });
        fakes->files.folder = disk;
        const QString batch = disk + QStringLiteral("/AppFile.bat");
        // The batch file is created before the disk is filled, so it already owns space for a
        // short line.
        QFile seed(batch);
        QVERIFY(seed.open(QIODevice::WriteOnly));
        seed.write("\r\n");
        seed.close();
        // Fill the rest of the disk.
        QFile filler(disk + QStringLiteral("/filler"));
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'f');
        // Unbuffered 4096-byte writes go on until one write is short or fails, which means the
        // disk is full.
        while (filler.write(block) == block.size()) { }
        filler.close();

        const QString program = QStringLiteral("/opt/") + QString(pathLength, u'p');
        startProgramTask(program);
        behaviour<TaskModel>().tick();
        if (fits) {
            QVERIFY(fakes->messageBox.shown.isEmpty());
            QCOMPARE(bytesOf(batch), '"' + program.toLocal8Bit() + '"' + kLineEnd);
            return;
        }
        // The failure shows one box ending in the system's no-space reason. The task stays
        // pending, the old empty line is kept, and no runner is started.
        QCOMPARE(fakes->messageBox.shown.size(), 1);
        QVERIFY2(fakes->messageBox.shown.first().text.endsWith(QStringLiteral("No space left on device")),
                 qPrintable(fakes->messageBox.shown.first().text));
        QCOMPARE(w->okButton->text(), QStringLiteral("&Cancel"));
        QCOMPARE(bytesOf(batch), kLineEnd);
        QVERIFY(fakes->processes.started.isEmpty());
    }

    // Another instance in the folder launched meanwhile: its line is not
    // this launch's to empty.
    void emptyingLeavesAnotherLaunchsLine()
    {
        // After launch, the file is overwritten with another launch's line, as another instance in
        // the same folder would do.
        behaviour<BatchLauncher>().launch(QStringLiteral("/opt/mine"));
        QFile other(batchFile());
        QVERIFY(other.open(QIODevice::WriteOnly | QIODevice::Truncate));
        other.write("\"/opt/theirs\"\r\n");
        other.close();
        // The emptying leaves the other launch's line in place and still stops Timer3.
        behaviour<BatchLauncher>().emptyBatchFile();
        QCOMPARE(bytesOf(batchFile()), QByteArray("\"/opt/theirs\"\r\n"));
        QVERIFY(!timer("Timer3")->isActive());
    }

    // While a runner still holds the file's lock, it has not read its line:
    // the emptying waits a tick, and empties once the lock is gone.
    void emptyingWaitsWhileTheFileIsLocked()
    {
        behaviour<BatchLauncher>().launch(QStringLiteral("/opt/mine"));
        // Stands in for a runner holding the lock while it has not yet read its line.
        const int held = ::open(QFile::encodeName(batchFile()).constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY(held >= 0);
        QCOMPARE(::flock(held, LOCK_EX | LOCK_NB), 0);
        // While the lock is held, emptying changes nothing and leaves Timer3 running, so the next
        // timeout tries again.
        behaviour<BatchLauncher>().emptyBatchFile();
        QCOMPARE(bytesOf(batchFile()), QByteArray("\"/opt/mine\"\r\n"));
        QVERIFY(timer("Timer3")->isActive());
        ::close(held);
        // With the lock gone, the next call empties the file and stops Timer3.
        behaviour<BatchLauncher>().emptyBatchFile();
        QCOMPARE(bytesOf(batchFile()), kLineEnd);
        QVERIFY(!timer("Timer3")->isActive());
    }

    // A system-wide install: the file goes into this user's own folder, and
    // the runner is told where it is.
    void readOnlyProgramFolderLaunchesFromTheUsersOwnFolder()
    {
        // Root can write despite the permission bits, so the fallback would never be taken.
        if (geteuid() == 0)
            QSKIP("permissions do not stop root from writing");
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
        // XDG_RUNTIME_DIR points at a temporary directory, and removing write permission from the
        // program folder forces the fallback into it.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        QVERIFY(QFile::setPermissions(folder->path(), QFile::ReadOwner | QFile::ExeOwner));
        const QString batch = runtime.filePath(QStringLiteral("orvik-task-scheduler/AppFile.bat"));

        behaviour<BatchLauncher>().launch(QStringLiteral("/opt/tool"));
        // The results are captured first and the environment is restored before any check, because
        // a failed QCOMPARE returns early and would otherwise leave the variable changed.
        const QByteArray written = bytesOf(batch);
        const QList<FakeProcesses::Start> started = fakes->processes.started;
        behaviour<BatchLauncher>().emptyBatchFile();
        const QByteArray emptied = bytesOf(batch);
        qputenv("XDG_RUNTIME_DIR", savedRuntime);

        QCOMPARE(written, QByteArray("\"/opt/tool\"\r\n"));
        QCOMPARE(started.size(), 1);
        // The runner is still started from the program folder but is given the fallback path. No
        // batch file appears in the program folder.
        QCOMPARE(started.first().program, folder->filePath(QStringLiteral("orvik-batch-runner")));
        QCOMPARE(started.first().arguments.last(), batch);
        QCOMPARE(emptied, kLineEnd);
        QVERIFY(!QFileInfo::exists(batchFile()));
    }

    // When the emptying fails, the line is kept, no box is shown, and Timer3 stays stopped, so the
    // emptying is not retried.
    void failedEmptyingLeavesTimer3Stopped()
    {
        behaviour<BatchLauncher>().launch(QStringLiteral("/opt/tool"));
        fakes->files.failWith = QStringLiteral("Permission denied");
        behaviour<BatchLauncher>().emptyBatchFile();
        QVERIFY(!timer("Timer3")->isActive());
        QCOMPARE(bytesOf(batchFile()), QByteArray("\"/opt/tool\"\r\n"));
        QVERIFY(fakes->messageBox.shown.isEmpty());
    }
};

// Generates main() for this test class. The moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_MAIN(TestBatchLaunch)
#include "test_batch_launch.moc"
