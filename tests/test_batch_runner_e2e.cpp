// Real processes end to end: BatchLauncher writes AppFile.bat, the real
// DetachedProcessStarter starts a copy of the real batch runner, and the runner
// starts a recorder that notes how it was started.

#include "platform/ProcessStarter.h"
#include "platform/RuntimeError.h"
#include "scheduler/BatchLauncher.h"
#include "tests/support/FakeServices.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>
#include <unistd.h>

namespace {

// Both binaries are built next to this test and copied from there: the runner into the program
// folder, the recorder under whatever name a row tests.
const QString kRunner = QStringLiteral("orvik-batch-runner");
const QString kRecorder = QStringLiteral("orvik-test-recorder");
const QFile::Permissions kExecutable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                       | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther
                                       | QFile::ExeOther;
// kExecutable without any execute bit. It is used for the documents and for a runner that is
// present but cannot run.
const QFile::Permissions kDocument = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                     | QFile::ReadOther;

// Copies a binary from the test executable's folder and then sets its mode. QFile::copy fails when
// `to` already exists, so a caller replacing a file must remove it first.
bool copyBuilt(const QString &binary, const QString &to, QFile::Permissions permissions)
{
    const QString from = QCoreApplication::applicationDirPath() + u'/' + binary;
    return QFile::copy(from, to) && QFile::setPermissions(to, permissions);
}

// Every path below `root`, relative to it.
QSet<QString> everythingUnder(const QString &root)
{
    QSet<QString> found;
    // Hidden and System entries count too, so a stray dotfile, socket or fifo left by a launch
    // still changes the compared set.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir(root).relativeFilePath(it.next());
    return found;
}

// What the recorder at `program` noted: its resolved path, argv[0], arguments.
QList<QByteArray> recordOf(const QString &program)
{
    QFile file(program + QStringLiteral(".ran"));
    // No record yet gives an empty list, which fails any comparison with expected fields.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> fields = file.readAll().split('\0');
    // Fields are NUL-separated, so a final NUL leaves an empty last field, which is dropped:
    // "a\0b\0" gives ["a", "b"].
    if (!fields.isEmpty() && fields.last().isEmpty())
        fields.removeLast();
    return fields;
}

// Processes of ours that ended and were never reaped.
QList<int> zombieChildren()
{
    QList<int> zombies;
    const QString me = QString::number(getpid());
    // Walks the entries of Linux's /proc; any whose stat cannot be opened, such as a process
    // already gone, is skipped.
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &pid : pids) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        // "pid (name) state ppid ...": the name may hold spaces and brackets.
        const QList<QByteArray> rest = line.mid(line.lastIndexOf(')') + 2).split(' ');
        // After the last ')' and the space after it, field 0 is the state and field 1 the parent
        // pid. For "42 (a) b) Z 7 ..." rest begins ["Z", "7"].
        if (rest.size() > 1 && rest[0] == "Z" && rest[1] == me.toLatin1())
            zombies << pid.toInt();
    }
    return zombies;
}

}  // namespace

// Each test gets a fresh temporary root holding a program folder whose name has spaces, with the
// runner copied in. The launcher starts real processes and arms its own timer.
class TestBatchRunnerE2E : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> root;
    QString programFolder;
    QString realProgramFolder;  // as the runner's getcwd() reports it
    std::unique_ptr<FakeServices> fakes;
    DetachedProcessStarter realProcesses;
    QTimer timer3;
    std::unique_ptr<BatchLauncher> launcher;
    // PATH before the test, restored in cleanup because the document rows put a stub folder in
    // front of it.
    QByteArray savedPath;

private slots:
    void init()
    {
        // A new root per test, so records, decoys and AppFile.bat from one row cannot satisfy the
        // next.
        root = std::make_unique<QTemporaryDir>();
        QVERIFY(root->isValid());
        programFolder = root->filePath(QStringLiteral("Program Folder With Spaces"));
        QVERIFY(QDir().mkdir(programFolder));
        // canonicalFilePath() is empty for a path that does not exist, so this must follow the
        // mkdir; it resolves symlinks in the temporary path the way getcwd() does.
        realProgramFolder = QFileInfo(programFolder).canonicalFilePath();
        // runnerThatCannotStartIsAnError expects the launch error to name this exact path.
        QVERIFY(copyBuilt(kRunner, programFolder + u'/' + kRunner, kExecutable));

        fakes = std::make_unique<FakeServices>();
        fakes->files.folder = programFolder;
        services().processes = &realProcesses;
        // The timer member survives between tests, and a launch in the previous test may have left
        // it running.
        timer3.stop();
        timer3.setInterval(1000);
        launcher = std::make_unique<BatchLauncher>(&timer3);
        savedPath = qgetenv("PATH");
    }
    void cleanup()
    {
        // Teardown runs in reverse order of creation: the launcher goes before the fakes, and the
        // root, with everything copied into it, goes last.
        qputenv("PATH", savedPath);
        launcher.reset();
        fakes.reset();
        root.reset();
    }

    // Names full of shell syntax: if one reached a shell, or were split into words or expanded,
    // another file would run or a file named x would appear. Relative rows pass only the bare
    // name, which the runner resolves in its working folder.
    void startsExactlyTheNamedFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("relative");
        QTest::newRow("spaces") << "my tool with spaces" << false;
        QTest::newRow("double quotes") << "say \"hi\" now" << false;
        QTest::newRow("single quote") << "it's mine" << false;
        QTest::newRow("command substitution") << "$(touch x)" << false;
        QTest::newRow("backticks") << "`touch x`" << false;
        QTest::newRow("variable") << "$HOME tool" << false;
        QTest::newRow("semicolon") << "a; touch x" << false;
        QTest::newRow("ampersand") << "a & touch x" << false;
        QTest::newRow("pipe") << "a | touch x" << false;
        QTest::newRow("redirection") << "a > x" << false;
        QTest::newRow("glob") << "*" << false;
        QTest::newRow("backslash") << "back\\slash" << false;
        QTest::newRow("trailing space") << "tool " << false;
        QTest::newRow("non-ASCII") << QStringLiteral("prógrâm ünïcode") << false;
        QTest::newRow("leading dash, relative") << "-x" << true;
        QTest::newRow("relative with spaces") << "relative tool" << true;
    }
    void startsExactlyTheNamedFile()
    {
        QFETCH(QString, name);
        QFETCH(bool, relative);
        const QString program = programFolder + u'/' + name;
        QVERIFY(copyBuilt(kRecorder, program, kExecutable));
        // Decoys a glob or a split word could pick up instead.
        QVERIFY(copyBuilt(kRecorder, programFolder + QStringLiteral("/a"), kExecutable));
        QVERIFY(copyBuilt(kRecorder, programFolder + QStringLiteral("/tool"), kExecutable));
        // Snapshot before the launch; afterwards exactly two new entries are allowed.
        const QSet<QString> before = everythingUnder(root->path());

        launcher->launch(relative ? name : program);
        // The timer is checked at once; the record only appears later, so it is polled for up to
        // five seconds.
        QVERIFY(timer3.isActive());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(program + QStringLiteral(".ran")), 5000);

        // Expected argv[0]: for a relative row, the runner's getcwd() joined with the name, so
        // "-x" arrives as the canonical folder followed by /-x.
        const QByteArray startedAs = (relative ? realProgramFolder + u'/' + name : program).toLocal8Bit();
        const QList<QByteArray> record = recordOf(program);
        // Exactly two fields, the resolved path and argv[0], so the program was given no
        // arguments.
        QCOMPARE(record, (QList<QByteArray>{QFileInfo(program).canonicalFilePath().toLocal8Bit(), startedAs}));

        const QString folderName = QFileInfo(programFolder).fileName();
        QSet<QString> expected = before;
        expected << folderName + QStringLiteral("/AppFile.bat") << folderName + u'/' + name + QStringLiteral(".ran");
        QCOMPARE(everythingUnder(root->path()), expected);
        // A relative path, so this looks in the test's own working folder, where a shell-run
        // "touch x" would land.
        QVERIFY(!QFile::exists(QStringLiteral("x")));
        // The starter must leave no exited child unreaped.
        QCOMPARE(zombieChildren(), QList<int>());

        // Fired by hand rather than waiting a second; afterwards AppFile.bat holds only "\r\n".
        launcher->Timer3_Timer();
        QFile batch(programFolder + QStringLiteral("/AppFile.bat"));
        QVERIFY(batch.open(QIODevice::ReadOnly));
        QCOMPARE(batch.readAll(), QByteArray("\r\n"));
    }

    // Files without any execute bit, which the runner hands to xdg-open instead of starting them.
    void documentIsHandedToTheDesktopOpener_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("relative");
        QTest::newRow("spaces and brackets") << "My Document (draft).txt" << false;
        QTest::newRow("non-ASCII") << QStringLiteral("résumé ünïcode.odt") << false;
        QTest::newRow("leading dash, relative") << "-notes.txt" << true;
    }
    void documentIsHandedToTheDesktopOpener()
    {
        QFETCH(QString, name);
        QFETCH(bool, relative);
        const QString document = programFolder + u'/' + name;
        QFile file(document);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a program\n");
        file.close();
        QVERIFY(file.setPermissions(kDocument));

        // The stub folder's name has a space too, so finding the opener on PATH must cope with it.
        const QString stubs = root->filePath(QStringLiteral("stub bin"));
        QVERIFY(QDir().mkdir(stubs));
        const QString opener = stubs + QStringLiteral("/xdg-open");
        QVERIFY(copyBuilt(kRecorder, opener, kExecutable));
        // First on PATH, so the recorder named xdg-open is found before any other.
        qputenv("PATH", QFile::encodeName(stubs) + ':' + savedPath);

        launcher->launch(relative ? name : document);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(opener + QStringLiteral(".ran")), 5000);

        const QString absolute = relative ? realProgramFolder + u'/' + name : document;
        // Three fields: the stub's resolved path, argv[0] as the bare name xdg-open, and the
        // document as an absolute path, even for relative rows.
        QCOMPARE(recordOf(opener), (QList<QByteArray>{QFileInfo(opener).canonicalFilePath().toLocal8Bit(),
                                                      "xdg-open", absolute.toLocal8Bit()}));
        QCOMPARE(zombieChildren(), QList<int>());
    }

    void runnerThatCannotStartIsAnError_data()
    {
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << false << "No such file or directory";
        QTest::newRow("not executable") << true << "Permission denied";
    }
    void runnerThatCannotStartIsAnError()
    {
        QFETCH(bool, present);
        QFETCH(QString, reason);
        const QString runner = programFolder + u'/' + kRunner;
        // Removed in both rows, since copyBuilt will not overwrite; the not-executable row then
        // puts back a copy with kDocument permissions.
        QVERIFY(QFile::remove(runner));
        if (present)
            QVERIFY(copyBuilt(kRunner, runner, kDocument));

        try {
            // Any target will do; launch must throw RuntimeError before the timer is started.
            launcher->launch(QStringLiteral("/bin/true"));
            QFAIL("the launch did not report the runner");
        } catch (const RuntimeError &error) {
            // The message must name both the runner's path and the system's reason text.
            QVERIFY2(error.description().contains(runner), qPrintable(error.description()));
            QVERIFY2(error.description().contains(reason), qPrintable(error.description()));
        }
        QVERIFY(!timer3.isActive());
    }

    // The runner on its own: a batch file that names no startable file makes
    // it fail loudly and start nothing.
    void runnerRefusesWhatItCannotStart_data()
    {
        QTest::addColumn<QByteArray>("content");  // empty with "folder": AppFile.bat is a folder
        // setup "" writes content to AppFile.bat, "no file" creates nothing, and "folder" makes a
        // directory in its place.
        QTest::addColumn<QString>("setup");
        QTest::newRow("empty line") << QByteArray("\r\n") << "";
        QTest::newRow("empty file") << QByteArray() << "";
        QTest::newRow("empty quotes") << QByteArray("\"\"\r\n") << "";
        QTest::newRow("missing batch file") << QByteArray() << "no file";
        QTest::newRow("batch file is a folder") << QByteArray() << "folder";
        QTest::newRow("named file missing") << QByteArray("\"/nonexistent/tool\"\r\n") << "";
        QTest::newRow("named file is a folder") << QByteArray("\"/tmp\"\r\n") << "";
        // The runner removes at most one surrounding pair of quotes and splits nothing off as
        // arguments, so these lines name files that do not exist, although rec does.
        QTest::newRow("arguments are not split off") << QByteArray("\"rec\" -x\r\n") << "";
        QTest::newRow("only one quote pair is removed") << QByteArray("\"\"rec\"\"\r\n") << "";
    }
    void runnerRefusesWhatItCannotStart()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, setup);
        const QString batch = programFolder + QStringLiteral("/AppFile.bat");
        if (setup == "folder") {
            QVERIFY(QDir().mkdir(batch));
        } else if (setup != "no file") {
            QFile file(batch);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        // A runner that split the line or stripped every quote would find this rec, and it would
        // leave rec.ran.
        QVERIFY(copyBuilt(kRecorder, programFolder + QStringLiteral("/rec"), kExecutable));

        // Started directly rather than through the launcher, with AppFile.bat's path as its only
        // argument and the program folder as its working folder.
        QProcess runner;
        runner.setWorkingDirectory(programFolder);
        runner.start(programFolder + u'/' + kRunner, {batch});
        QVERIFY(runner.waitForFinished(5000));
        // A refusal is a normal exit with a non-zero code and some text on standard error.
        QCOMPARE(runner.exitStatus(), QProcess::NormalExit);
        QVERIFY(runner.exitCode() != 0);
        QVERIFY(!runner.readAllStandardError().isEmpty());
        QVERIFY(!QFile::exists(programFolder + QStringLiteral("/rec.ran")));
    }
};

// No widgets are needed, so QTEST_GUILESS_MAIN's QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestBatchRunnerE2E)
#include "test_batch_runner_e2e.moc"
