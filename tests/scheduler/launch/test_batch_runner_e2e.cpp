// Real processes end to end: BatchLauncher writes AppFile.bat, the real
// DetachedProcessStarter starts a copy of the real batch runner, and the runner
// starts a recorder that notes how it was started.

#include "BatchLauncher.h"
#include "FakeServices.h"
#include "ProcessStarter.h"
#include "Registry.h"
#include "RuntimeError.h"
#include "SysInfoLauncher.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The runner binary is looked for beside the test executable. init copies it into the program
// folder, which is where the launcher and runnerRefusesWhatItCannotStart start it from.
const QString kRunner = QStringLiteral("orvik-batch-runner");
// Tests copy the recorder under whatever name they want started. Next to its own path it leaves
// NAME.ran and NAME.fds, which recordOf and descriptorsOf read.
const QString kRecorder = QStringLiteral("orvik-test-recorder");
// These are the owner, group and other execute rights a file needs to be found and started as a
// program.
const QFile::Permissions kExecutable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
        | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
// No execute bit is set anywhere, so a file with these rights is a document to the runner, and a
// runner copied with them fails with Permission denied.
const QFile::Permissions kDocument =
        QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;

// Copies a binary built beside the test executable to `to` and sets its mode. It returns false if
// either step fails, so the caller's QVERIFY stops before anything is launched. QFile::copy does
// not overwrite, which is why tests that replace the runner remove it first.
bool copyBuilt(const QString &binary, const QString &to, QFile::Permissions permissions)
{
    const QString from = QCoreApplication::applicationDirPath() + u'/' + binary;
    return QFile::copy(from, to) && QFile::setPermissions(to, permissions);
}

// Every path below `root`, relative to it.
QSet<QString> everythingUnder(const QString &root)
{
    QSet<QString> found;
    // Hidden and System are included so that dotfiles, FIFOs and links also count. Any stray file
    // a launch makes, such as one created by "touch x" hidden in a name, changes the set.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir(root).relativeFilePath(it.next());
    return found;
}

// What the recorder at `program` noted: its resolved path, argv[0], arguments.
QList<QByteArray> recordOf(const QString &program)
{
    // A missing record yields an empty list, which fails any comparison with an expected record
    // rather than crashing.
    QFile file(program + QStringLiteral(".ran"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Fields are separated by NUL, so names holding spaces, quotes or line breaks survive intact.
    // For example, "a\0b\0" splits into "a", "b" and "", and the empty last piece is dropped to
    // give {"a", "b"}.
    QList<QByteArray> fields = file.readAll().split('\0');
    if (!fields.isEmpty() && fields.last().isEmpty())
        fields.removeLast();
    return fields;
}

// The descriptors the recorder at `program` was started with: "0 /dev/null"...
QStringList descriptorsOf(const QString &program)
{
    QFile file(program + QStringLiteral(".fds"));
    // A single "no record" line makes the later comparison with the three expected descriptors
    // fail with a readable difference.
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("no record")};
    QStringList lines = QString::fromLocal8Bit(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    // Sorting makes the comparison independent of the order in which the recorder listed its
    // descriptors.
    lines.sort();
    return lines;
}

// Processes of ours that ended and were never reaped.
QList<int> zombieChildren()
{
    QList<int> zombies;
    const QString me = QString::number(getpid());
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &pid : pids) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        // Directories under /proc that are not processes, or processes that have already vanished,
        // fail to open and are skipped.
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        // "pid (name) state ppid ...": the name may hold spaces and brackets.
        const QList<QByteArray> rest = line.mid(line.lastIndexOf(')') + 2).split(' ');
        // Only zombies whose parent is this test process count: a start that never waits for the
        // child it forked leaves one here.
        if (rest.size() > 1 && rest[0] == "Z" && rest[1] == me.toLatin1())
            zombies << pid.toInt();
    }
    return zombies;
}

// The timer that empties the batch file a second after a launch.
QTimer &emptyingTimer(BatchLauncher &launcher)
{
    // The timer is found among the launcher's children by object name. The tests read only
    // isActive(): it is true after a launch that handed the file to the runner, and false after a
    // launch that threw or an emptying that went through.
    return *launcher.findChild<QTimer *>(QStringLiteral("Timer3"));
}

}  // namespace

// Each test gets a fresh temporary root holding a folder whose name has spaces and contains a real
// copy of the runner. It also gets a BatchLauncher that uses fake file services but really starts
// processes.
class TestBatchRunnerE2E : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> root;
    QString programFolder;
    QString realProgramFolder;  // as the runner's getcwd() reports it
    std::unique_ptr<FakeServices> fakes;
    // The real starter, shared by the launcher and by the tests that start the runner or the
    // system information tool directly.
    DetachedProcessStarter realProcesses;
    std::unique_ptr<BatchLauncher> launcher;
    // PATH as the test process found it; tests that put stub folders in front of it rely on
    // cleanup to restore it.
    QByteArray savedPath;

private slots:
    void init()
    {
        root = std::make_unique<QTemporaryDir>();
        QVERIFY(root->isValid());
        // The spaces in the folder name check that neither the launcher nor the runner splits the
        // path on blanks.
        programFolder = root->filePath(QStringLiteral("Program Folder With Spaces"));
        QVERIFY(QDir().mkdir(programFolder));
        // The canonical form resolves any symbolic links in the temporary path, so it matches what
        // the runner reports for a relative name.
        realProgramFolder = QFileInfo(programFolder).canonicalFilePath();
        QVERIFY(copyBuilt(kRunner, programFolder + u'/' + kRunner, kExecutable));

        fakes = std::make_unique<FakeServices>();
        fakes->files.folder = programFolder;
        // The launcher is built over fakes->files, so it is created after the fakes and destroyed
        // before them.
        launcher = std::make_unique<BatchLauncher>(fakes->files, realProcesses);
        savedPath = qgetenv("PATH");
    }
    void cleanup()
    {
        qputenv("PATH", savedPath);
        // Order matters: the launcher and its timer go first, then the fakes they use, and the
        // folder last, so nothing is deleted while still in use.
        launcher.reset();
        fakes.reset();
        root.reset();
    }

    void startsExactlyTheNamedFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("relative");
        // Each name holds something a shell would act on. Run through a shell, names such as
        // "$(touch x)" or "a; touch x" would create x, and the test checks for that file
        // afterwards.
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
        // The relative rows pass the bare name. A leading dash checks that the name is never taken
        // as an option.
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
        // The snapshot is taken after every copy, so only files made by the launch can differ from
        // it.
        const QSet<QString> before = everythingUnder(root->path());

        launcher->launch(relative ? name : program);
        // An active emptying timer shows that launch returned after handing the batch file to the
        // runner.
        QVERIFY(emptyingTimer(*launcher).isActive());
        // Polls for up to 5 seconds, since the runner and the recorder run detached.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(program + QStringLiteral(".ran")), 5000);

        // The second field is argv[0]. For a relative name the runner starts the file by its full
        // path under the canonical folder, so that path is what the recorder sees.
        const QByteArray startedAs = (relative ? realProgramFolder + u'/' + name : program).toLocal8Bit();
        const QList<QByteArray> record = recordOf(program);
        // Exactly two fields are expected, the resolved path and argv[0]; any argument split off
        // the name would add a third.
        QCOMPARE(record,
                 (QList<QByteArray> {QFileInfo(program).canonicalFilePath().toLocal8Bit(), startedAs}));

        const QString folderName = QFileInfo(programFolder).fileName();
        QSet<QString> expected = before;
        // Only the batch file and the recorder's two notes may appear. A decoy starting would add
        // a.ran or tool.ran, and a shell redirection would add x.
        expected << folderName + QStringLiteral("/AppFile.bat")
                 << folderName + u'/' + name + QStringLiteral(".ran")
                 << folderName + u'/' + name + QStringLiteral(".fds");
        QCOMPARE(everythingUnder(root->path()), expected);
        // The relative path "x" checks the test's own working directory, where a substituted or
        // chained command would create it.
        QVERIFY(!QFile::exists(QStringLiteral("x")));
        // The detached start must leave no unreaped child of the test process.
        QCOMPARE(zombieChildren(), QList<int>());

        // Emptying is called directly instead of waiting for the timer. Afterwards the file holds
        // only a CRLF line end, no path.
        launcher->emptyBatchFile();
        QFile batch(programFolder + QStringLiteral("/AppFile.bat"));
        QVERIFY(batch.open(QIODevice::ReadOnly));
        QCOMPARE(batch.readAll(), QByteArray("\r\n"));
    }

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
        // Without any execute bit, the runner hands the file to an opener instead of starting it.
        QVERIFY(file.setPermissions(kDocument));

        // The stub folder's name also contains a space. Putting it first on PATH makes the
        // recorder the xdg-open that gets found before any real one.
        const QString stubs = root->filePath(QStringLiteral("stub bin"));
        QVERIFY(QDir().mkdir(stubs));
        const QString opener = stubs + QStringLiteral("/xdg-open");
        QVERIFY(copyBuilt(kRecorder, opener, kExecutable));
        qputenv("PATH", QFile::encodeName(stubs) + ':' + savedPath);

        launcher->launch(relative ? name : document);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(opener + QStringLiteral(".ran")), 5000);

        // The opener always receives an absolute path, so "-notes.txt" reaches it as a path and
        // cannot be read as an option.
        const QString absolute = relative ? realProgramFolder + u'/' + name : document;
        // Three fields are expected: the resolved path, argv[0] as "xdg-open" found on PATH, and
        // the document as one single argument.
        QCOMPARE(recordOf(opener),
                 (QList<QByteArray> {QFileInfo(opener).canonicalFilePath().toLocal8Bit(), "xdg-open",
                                     absolute.toLocal8Bit()}));
        QCOMPARE(zombieChildren(), QList<int>());
    }

    void runnerThatCannotStartIsAnError_data()
    {
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << false << "No such file or directory";
        // Copying with document rights makes exec of the runner fail with Permission denied.
        QTest::newRow("not executable") << true << "Permission denied";
    }
    void runnerThatCannotStartIsAnError()
    {
        QFETCH(bool, present);
        QFETCH(QString, reason);
        const QString runner = programFolder + u'/' + kRunner;
        // The copy made by init is removed first, because copyBuilt will not overwrite it.
        QVERIFY(QFile::remove(runner));
        if (present)
            QVERIFY(copyBuilt(kRunner, runner, kDocument));

        try {
            // /bin/true is never reached: launch must throw because the runner itself cannot be
            // started.
            launcher->launch(QStringLiteral("/bin/true"));
            QFAIL("the launch did not report the runner");
        } catch (const RuntimeError &error) {
            // The runner's full path and the system reason are checked separately, so the wording
            // around them may vary.
            QVERIFY2(error.description().contains(runner), qPrintable(error.description()));
            QVERIFY2(error.description().contains(reason), qPrintable(error.description()));
        }
        // A launch that threw must leave the emptying timer stopped.
        QVERIFY(!emptyingTimer(*launcher).isActive());
    }

    // The runner on its own: a batch file that names no startable file makes
    // it fail loudly, with the reason, in bounded time, and start nothing.
    void runnerRefusesWhatItCannotStart_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("setup");  // how AppFile.bat is made, when not from `content`
        QTest::addColumn<QString>("says");   // on standard error, after "orvik-batch-runner: "
        const QString bat = QStringLiteral("Cannot read \"%1\": ");
        // Rows with an empty setup write `content` as AppFile.bat. Any "%1" in `says` is replaced
        // with the batch file's path.
        QTest::newRow("empty line") << QByteArray("\r\n") << ""
                                    << "\"%1\" names no program";
        QTest::newRow("empty file") << QByteArray() << ""
                                    << "\"%1\" names no program";
        QTest::newRow("empty quotes") << QByteArray("\"\"\r\n") << ""
                                      << "\"%1\" names no program";
        // These setups make AppFile.bat something the runner must refuse to read: absent, a
        // folder, a link (even one to a readable file or to an endless device), or a FIFO, which
        // would block an open for reading with no writer.
        QTest::newRow("missing batch file") << QByteArray() << "no file" << bat + "No such file or directory";
        QTest::newRow("batch file is a folder") << QByteArray() << "folder" << bat + "it is a folder";
        QTest::newRow("batch file is a link") << QByteArray() << "link" << bat + "it is a symbolic link";
        QTest::newRow("link to /dev/zero") << QByteArray() << "zero" << bat + "it is a symbolic link";
        QTest::newRow("batch file is a FIFO") << QByteArray() << "fifo" << bat + "it is not a regular file";
        // Both rows exceed the limit: 40 KiB with no line end, and 32 KiB plus one byte followed
        // by CRLF. The second shows the limit applies to a line, not only to an unterminated file.
        QTest::newRow("line over 32 KiB")
                << QByteArray(40 * 1024, 'a') << "" << bat + "its line is longer than 32 KiB";
        QTest::newRow("line over 32 KiB, then a line end") << QByteArray(32 * 1024 + 1, 'a') + "\r\n"
                                                           << "" << bat + "its line is longer than 32 KiB";
        // The length of 14 is passed explicitly, so the embedded NUL stays in the array instead of
        // ending the literal.
        QTest::newRow("NUL byte") << QByteArray("\"/bin/tr\0ue\"\r\n", 14) << ""
                                  << bat + "its line holds a NUL byte";
        // The quote opened on the first line closes only on the second, so the first line is not
        // one quoted path.
        QTest::newRow("quote never closed (path with a line break)")
                << QByteArray("\"pre\n\"x\r\n") << "" << bat + "its line is not one quoted path";
        QTest::newRow("named file missing")
                << QByteArray("\"/nonexistent/tool\"\r\n") << ""
                << "Cannot start \"/nonexistent/tool\": No such file or directory";
        // PATH points to a folder that does not exist, so a bare name missing from the program
        // folder is found nowhere.
        QTest::newRow("bare name found nowhere")
                << QByteArray("\"no-such-tool-for-orvik\"\r\n") << ""
                << "Cannot start \"no-such-tool-for-orvik\": No such file in the program folder or on PATH";
        QTest::newRow("named file is a folder") << QByteArray("\"/tmp\"\r\n") << ""
                                                << "Cannot start \"/tmp\": Is a directory";
        QTest::newRow("named file is a device") << QByteArray("\"/dev/null\"\r\n") << ""
                                                << "Cannot start \"/dev/null\": not a regular file";
        // The script would leave a marker file if a shell ran it. The runner must refuse it
        // instead of falling back to a shell.
        QTest::newRow("script without #!") << QByteArray("\"noshebang\"\r\n") << "script"
                                           << "Cannot start \"noshebang\": Exec format error";
        // With no usable PATH, no xdg-open is found, so the document cannot be handed on.
        QTest::newRow("document, no opener") << QByteArray("\"./notes.txt\"\r\n") << "document"
                                             << "Cannot open \"./notes.txt\": no program to open documents "
                                                "was found (xdg-open: No such file or directory)";
        // Text after the closing quote makes the line invalid; it is never passed on as arguments.
        QTest::newRow("arguments are not split off") << QByteArray("\"rec\" -x\r\n") << ""
                                                     << "Cannot read \"%1\": its line is not one quoted path";
        // Only the outer pair of quotes is stripped, leaving "rec" still wrapped in quotes. That
        // names no file even though rec exists.
        QTest::newRow("only one quote pair is removed")
                << QByteArray("\"\"rec\"\"\r\n") << ""
                << "Cannot start \"\"rec\"\": No such file in the program folder or on PATH";
    }
    void runnerRefusesWhatItCannotStart()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, setup);
        QFETCH(QString, says);
        const QString batch = programFolder + QStringLiteral("/AppFile.bat");
        // Native encoding for the POSIX mkfifo call.
        const QByteArray batchBytes = QFile::encodeName(batch);
        if (setup == "folder") {
            QVERIFY(QDir().mkdir(batch));
        } else if (setup == "link") {
            // The link target exists and is readable; the runner must refuse the link itself,
            // whatever it leads to.
            QVERIFY(copyBuilt(kRecorder, programFolder + QStringLiteral("/target"), kDocument));
            QVERIFY(QFile::link(programFolder + QStringLiteral("/target"), batch));
        } else if (setup == "zero") {
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), batch));
        } else if (setup == "fifo") {
            QCOMPARE(::mkfifo(batchBytes.constData(), 0644), 0);
        } else if (setup != "no file") {
            QFile file(batch);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        if (setup == "script") {
            QFile script(programFolder + QStringLiteral("/noshebang"));
            QVERIFY(script.open(QIODevice::WriteOnly));
            script.write("touch started-by-a-shell\n");
            script.close();
            QVERIFY(script.setPermissions(kExecutable));
        } else if (setup == "document") {
            QFile document(programFolder + QStringLiteral("/notes.txt"));
            QVERIFY(document.open(QIODevice::WriteOnly));
            document.write("text\n");
        }
        // rec is always present and executable, so a runner that parsed a bad line down to "rec"
        // would leave rec.ran behind.
        QVERIFY(copyBuilt(kRecorder, programFolder + QStringLiteral("/rec"), kExecutable));

        QProcess runner;
        runner.setWorkingDirectory(programFolder);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // PATH is a folder that is never created, which keeps real tools, xdg-open included, out
        // of reach.
        environment.insert(QStringLiteral("PATH"), root->filePath(QStringLiteral("empty")));
        runner.setProcessEnvironment(environment);
        // The runner is started without the launcher and given only the batch path, so its own
        // checks are observed directly.
        runner.start(programFolder + u'/' + kRunner, {batch});
        QVERIFY(runner.waitForFinished(5000));
        // A normal exit with a nonzero code means the runner reported and quit, rather than
        // crashing or hanging past 5 seconds.
        QCOMPARE(runner.exitStatus(), QProcess::NormalExit);
        QVERIFY(runner.exitCode() != 0);
        // Standard error must hold exactly one line, prefixed with the runner's name.
        QCOMPARE(QString::fromLocal8Bit(runner.readAllStandardError()),
                 QStringLiteral("orvik-batch-runner: ")
                         + (says.contains(QStringLiteral("%1")) ? says.arg(batch) : says) + u'\n');
        QVERIFY(!QFile::exists(programFolder + QStringLiteral("/rec.ran")));
        QVERIFY(!QFile::exists(programFolder + QStringLiteral("/started-by-a-shell")));
    }

    // A name without "/" is looked for in the program folder, then on PATH,
    // and the first regular file that may be executed is started.
    void bareNameIsFoundInTheProgramFolderThenOnPath_data()
    {
        QTest::addColumn<QStringList>(
                "copies");  // folders holding a file of that name, "-" for not executable
        QTest::addColumn<QString>("started");
        // A leading '-' gives that copy document rights. For example, "-program" leaves a
        // non-executable file of the name in the program folder, which must be passed over in
        // favour of path1.
        QTest::newRow("program folder first") << QStringList {"program", "path1"} << "program";
        QTest::newRow("only on PATH") << QStringList {"path2"} << "path2";
        QTest::newRow("first PATH folder wins") << QStringList {"path1", "path2"} << "path1";
        QTest::newRow("not executable is skipped") << QStringList {"-path1", "path2"} << "path2";
        QTest::newRow("document in program folder, program on PATH")
                << QStringList {"-program", "path1"} << "path1";
    }
    void bareNameIsFoundInTheProgramFolderThenOnPath()
    {
        QFETCH(QStringList, copies);
        QFETCH(QString, started);
        const QString name = QStringLiteral("orvik bare tool");
        // Maps a key to its folder, dropping the '-' marker, so "-path1" and "path1" name the same
        // folder.
        const auto folderOf = [&](QString key) {
            key.remove(u'-');
            return key == "program" ? programFolder : root->filePath(key);
        };
        QVERIFY(QDir().mkpath(root->filePath(QStringLiteral("path1"))));
        QVERIFY(QDir().mkpath(root->filePath(QStringLiteral("path2"))));
        for (const QString &copy : copies)
            QVERIFY(copyBuilt(kRecorder, folderOf(copy) + u'/' + name,
                              copy.startsWith(u'-') ? kDocument : kExecutable));
        // PATH holds only these two folders in this order, so the search visits path1 and then
        // path2.
        qputenv("PATH",
                QFile::encodeName(root->filePath(QStringLiteral("path1")) + u':'
                                  + root->filePath(QStringLiteral("path2"))));
        QSignalSpy failed(launcher.get(), &BatchLauncher::programFailed);

        launcher->launch(name);
        const QString program = folderOf(started) + u'/' + name;
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(program + QStringLiteral(".ran")), 5000);
        // Every copy is the same binary, so only the resolved path in the record proves which copy
        // ran.
        QCOMPARE(recordOf(program).value(0), QFileInfo(program).canonicalFilePath().toLocal8Bit());
        for (const QString &copy : copies) {
            if (folderOf(copy) != folderOf(started))
                QVERIFY(!QFile::exists(folderOf(copy) + u'/' + name + QStringLiteral(".ran")));
        }
        // Waits so that a failure report arriving after a correct start would still be counted.
        QTest::qWait(200);
        QCOMPARE(failed.size(), 0);
        QCOMPARE(zombieChildren(), QList<int>());
    }

    // Started through the real launcher, a program that cannot start comes
    // back as one report naming it and the reason; the launch itself
    // returned at once.
    void launchReportsAProgramThatCannotStart_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << "/nonexistent/backup tool"
                                 << "No such file or directory";
        // A bare name starting with a dash is searched for like any other bare name, not taken as
        // an option.
        QTest::newRow("leading dash, missing") << "-x"
                                               << "No such file in the program folder or on PATH";
        QTest::newRow("script without #!") << "noshebang"
                                           << "Exec format error";
        QTest::newRow("folder") << "/tmp"
                                << "Is a directory";
    }
    void launchReportsAProgramThatCannotStart()
    {
        QFETCH(QString, typed);
        QFETCH(QString, reason);
        // The script has an execute bit but no "#!" line, so exec fails with Exec format error
        // instead of a shell running it.
        QFile script(programFolder + QStringLiteral("/noshebang"));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("echo hi\n");
        script.close();
        QVERIFY(script.setPermissions(kExecutable));
        QSignalSpy failed(launcher.get(), &BatchLauncher::programFailed);

        launcher->launch(typed);
        // The timer is active, so launch returned having started the runner; the failure arrives
        // later as a signal.
        QVERIFY(emptyingTimer(*launcher).isActive());
        QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, 5000);
        // The report quotes the name exactly as typed, not a resolved path.
        QCOMPARE(failed.first().first().toString(),
                 QStringLiteral("Cannot start \"%1\": %2").arg(typed, reason));
        // Waits again to show that exactly one report arrives.
        QTest::qWait(100);
        QCOMPARE(failed.size(), 1);
        QCOMPARE(zombieChildren(), QList<int>());
    }

    // A started program gets the standard three on /dev/null and nothing
    // else of ours: no pipe we were started with (a "| tee" that would then
    // wait for it), no descriptor we inherited, not our standard error.
    void startedProgramsGetOnlyTheStandardThree_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("program through the batch runner") << "program";
        QTest::newRow("system information tool") << "tool";
    }
    void startedProgramsGetOnlyTheStandardThree()
    {
        QFETCH(QString, how);
        // What a shell or a desktop may leave open for us: a pipe, and
        // /dev/null at 10, neither closed on exec.
        int stray[2];
        // Neither end of the pipe is close-on-exec, so a child that does not close inherited
        // descriptors keeps both.
        QCOMPARE(::pipe(stray), 0);
        const int null = ::open("/dev/null", O_RDONLY);
        QVERIFY(null >= 0);
        // Descriptor 10 now refers to /dev/null without close-on-exec. The original descriptor is
        // closed so that only 10 remains.
        QCOMPARE(::dup2(null, 10), 10);
        ::close(null);
        // Our standard error as a pipe, as under "2>&1 | tee log".
        int errorPipe[2];
        // The test's own ends are close-on-exec, so only a deliberate hand-down of standard error
        // would let the child hold this pipe.
        QCOMPARE(::pipe2(errorPipe, O_CLOEXEC), 0);
        // Saves the real standard error at descriptor 3 or above, marked close-on-exec, so it can
        // be put back afterwards.
        const int savedError = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
        // From here until it is restored, failure output would go into the pipe, so no check that
        // can end the test runs in between.
        QCOMPARE(::dup2(errorPipe[1], STDERR_FILENO), STDERR_FILENO);

        const QString program = programFolder + QStringLiteral("/started tool");
        QVERIFY(copyBuilt(kRecorder, program, kExecutable));
        if (how == "program") {
            launcher->launch(program);
        } else {
            // Writes the recorder's path, NUL-terminated, as a text value in the fake registry
            // under the key handed to SysInfoLauncher.
            fakes->registry.setValue(
                    reg::LocalMachine, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"),
                    QStringLiteral("PATH"), reg::TypeText, QFile::encodeName(program) + '\0');
            SysInfoLauncher(fakes->registry, fakes->files, realProcesses, fakes->messageBox).start();
        }
        // The result is kept rather than verified, so standard error and the stray descriptors are
        // restored before any check can end the test.
        const bool ran =
                QTest::qWaitFor([&] { return QFile::exists(program + QStringLiteral(".ran")); }, 5000);

        ::dup2(savedError, STDERR_FILENO);
        // Closes everything opened above, so later tests start with only the test's own
        // descriptors.
        for (int fd : {savedError, errorPipe[0], errorPipe[1], stray[0], stray[1], 10})
            ::close(fd);
        QVERIFY(ran);
        QVERIFY(fakes->messageBox.shown.isEmpty());
        // Only 0, 1 and 2 may be listed, each as /dev/null. An inherited pipe, descriptor 10, or
        // the standard error pipe would add or change a line.
        QCOMPARE(descriptorsOf(program), (QStringList {"0 /dev/null", "1 /dev/null", "2 /dev/null"}));
    }

    // The runner reads the file the scheduler wrote and handed over, open
    // and locked, whatever its name leads to by the time it looks.
    void runnerReadsTheFileHandedOverNotTheName()
    {
        const QString mine = programFolder + QStringLiteral("/mine");
        const QString theirs = programFolder + QStringLiteral("/theirs");
        QVERIFY(copyBuilt(kRecorder, mine, kExecutable));
        QVERIFY(copyBuilt(kRecorder, theirs, kExecutable));
        const QString written = root->filePath(QStringLiteral("written.bat"));
        const QString named = programFolder + QStringLiteral("/AppFile.bat");
        // The locked file at another path names "mine", while the file at the name passed to the
        // runner names "theirs".
        FileHandle held = fakes->files.writeLockedTextFile(written, {u'"' + mine + u'"'});
        fakes->files.writeTextFile(named, {u'"' + theirs + u'"'});

        // The held descriptor is passed both as --batch-fd and in the list of descriptors to
        // inherit, and the name comes alongside as a separate argument.
        realProcesses.startInheriting(programFolder + u'/' + kRunner,
                                      {QStringLiteral("--batch-fd=%1").arg(held.fd()), named}, programFolder,
                                      {held.fd()});
        // The test closes its own copy once the runner has been started with the inherited one.
        held.close();
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(mine + QStringLiteral(".ran")), 5000);
        // Leaves time for a runner that wrongly read the name to start "theirs".
        QTest::qWait(200);
        QVERIFY(!QFile::exists(theirs + QStringLiteral(".ran")));
    }

    // A runner that dies before it has started the program (killed, out of
    // memory) says nothing at all: that is a failure, never a start.
    void runnerThatDiesBeforeStartingIsReported()
    {
        const QString runner = programFolder + u'/' + kRunner;
        // The runner is replaced by a script that kills itself with SIGKILL, so it never prints
        // anything and never starts the program.
        QVERIFY(QFile::remove(runner));
        QFile script(runner);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nkill -KILL $$\n");
        script.close();
        QVERIFY(script.setPermissions(kExecutable));
        const QString program = programFolder + QStringLiteral("/never started");
        QVERIFY(copyBuilt(kRecorder, program, kExecutable));
        QSignalSpy failed(launcher.get(), &BatchLauncher::programFailed);

        launcher->launch(program);
        QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, 5000);
        // The launcher must turn a runner that ended silently into a failure report quoting the
        // program.
        QCOMPARE(failed.first().first().toString(),
                 QStringLiteral("Cannot start \"%1\": the batch runner ended before it started the program")
                         .arg(program));
        QVERIFY(!QFile::exists(program + QStringLiteral(".ran")));
    }

    // Two launches into one folder at the same moment, as two instances
    // whose countdowns end together: each runner reads its own line, and
    // neither emptying wipes the other's line.
    void twoLaunchesInOneFolderEachStartTheirOwn()
    {
        // A second launcher over the same fake files and folder, standing for another instance.
        BatchLauncher other(fakes->files, realProcesses);
        const QString first = programFolder + QStringLiteral("/first tool");
        const QString second = programFolder + QStringLiteral("/second tool");
        QVERIFY(copyBuilt(kRecorder, first, kExecutable));
        QVERIFY(copyBuilt(kRecorder, second, kExecutable));
        const QString batch = programFolder + QStringLiteral("/AppFile.bat");

        // Ten rounds, since an interleaving that a single round misses may show up in a later one.
        for (int round = 0; round < 10; ++round) {
            QFile::remove(first + QStringLiteral(".ran"));
            QFile::remove(second + QStringLiteral(".ran"));
            launcher->launch(first);
            // While the first runner still holds the file, the second launch
            // is told so at once and tries again, as its next tick would.
            for (;;) {
                try {
                    // Started ends the retry loop. While the first runner holds the batch file,
                    // launch returns another outcome or throws BusyError.
                    if (other.launch(second) == ProgramLauncher::Outcome::Started)
                        break;
                } catch (const BusyError &) {
                    // Named once the file has been held a few tries.
                }
                QTest::qWait(5);
            }
            // The first launch's emptying comes while the second's line is there.
            launcher->emptyBatchFile();
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(first + QStringLiteral(".ran"))
                                             && QFile::exists(second + QStringLiteral(".ran")),
                                     5000);
            QCOMPARE(recordOf(first).value(0), QFileInfo(first).canonicalFilePath().toLocal8Bit());
            QCOMPARE(recordOf(second).value(0), QFileInfo(second).canonicalFilePath().toLocal8Bit());
            QFile content(batch);
            QVERIFY(content.open(QIODevice::ReadOnly));
            // The file still holds the second launcher's quoted path followed by CRLF.
            QCOMPARE(content.readAll(), '"' + QFile::encodeName(second) + "\"\r\n");
            content.close();
            // A lock still held by the second runner makes its emptying wait a tick.
            QTRY_VERIFY_WITH_TIMEOUT((other.emptyBatchFile(), !emptyingTimer(other).isActive()), 5000);
            QVERIFY(content.open(QIODevice::ReadOnly));
            // Once emptying has gone through, only a line end remains.
            QCOMPARE(content.readAll(), QByteArray("\r\n"));
        }
        // Checked once after all twenty runners have started and ended.
        QCOMPARE(zombieChildren(), QList<int>());
    }
};

// Only a QCoreApplication is needed; copyBuilt reads applicationDirPath from it.
QTEST_GUILESS_MAIN(TestBatchRunnerE2E)
#include "test_batch_runner_e2e.moc"
