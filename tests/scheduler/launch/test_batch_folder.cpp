/*
 * Checks BatchFolder::choose, which picks the folder for AppFile.bat from a set of Places. It
 * takes the program folder when this user may write it and no one else can change it. Otherwise it
 * makes a private folder of the program's own name, mode 0700, in the runtime folder, and failing
 * that in the data folder. An existing folder of that name that is a link or a file, or that
 * others can change, makes choose throw a RuntimeError with a reason, as does having no usable
 * folder at all. Each case builds a fresh temporary tree in init and changes only what it tests,
 * and the last case checks BatchFolder::current, which reads the places from the environment.
 */
#include "BatchFolder.h"
#include "FileService.h"
#include "RuntimeError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Mode bits of `path` itself, not of what a link leads to.
int modeOf(const QString &path)
{
    // lstat rather than stat, so a link reports its own bits and the tests can see that the link
    // itself was left alone.
    struct stat info;
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    // 07777 keeps the permission, setuid, setgid and sticky bits and drops the file-type bits.
    return int(info.st_mode & 07777);
}

bool setMode(const QString &path, int mode)
{
    // chmod follows links; it is used here only on real folders.
    return ::chmod(QFile::encodeName(path).constData(), mode_t(mode)) == 0;
}

// Another account, for the folders a test makes belong to someone else.
constexpr uid_t kNobody = 65534;

}  // namespace

// Owns a QTemporaryDir made anew in each init and deleted in cleanup, so no case sees another's
// files.
class TestBatchFolder : public QObject {
    Q_OBJECT
    QTemporaryDir *root = nullptr;
    BatchFolder::Places places;

    // Paths inside the temporary root; ownInRuntime and ownInData are where choose makes its
    // private folder.
    QString at(const QString &name) const { return root->filePath(name); }
    QString ownInRuntime() const { return at(QStringLiteral("runtime/orvik-task-scheduler")); }
    QString ownInData() const { return at(QStringLiteral("home/.local/share/orvik-task-scheduler")); }

    // The folders of a system-wide install: a program folder this user
    // cannot write, a private runtime folder, a data folder yet to be made.
    void systemWide()
    {
        // The lambda captures programFolder as it is now, so systemWide must come after that path
        // is set. A path set later, as in the missing-folder case, counts as writable.
        places.canWrite = [program = places.programFolder](const QString &folder) {
            return folder != program;
        };
    }

private slots:
    void init()
    {
        root = new QTemporaryDir;
        QVERIFY(root->isValid());
        QVERIFY(QDir(root->path()).mkdir(QStringLiteral("program")));
        // Set explicitly because the mode mkdir leaves depends on the umask.
        QVERIFY(setMode(at(QStringLiteral("program")), 0755));  // whatever the umask
        QVERIFY(QDir(root->path()).mkdir(QStringLiteral("runtime")));
        QVERIFY(setMode(at(QStringLiteral("runtime")), 0700));
        places = {};
        places.programFolder = at(QStringLiteral("program"));
        places.runtimeFolder = at(QStringLiteral("runtime"));
        // The data folder does not exist yet; choose must make it only when it falls back to it.
        places.dataFolder = at(QStringLiteral("home/.local/share"));
        places.canWrite = [](const QString &) { return true; };
    }
    void cleanup() { delete root; }

    void writableProgramFolderKeepsTheFileBesideTheProgram()
    {
        // The writable program folder is chosen, and nothing else is created on disk.
        QCOMPARE(BatchFolder::choose(places), places.programFolder);
        QVERIFY(!QFileInfo::exists(ownInRuntime()));
        QVERIFY(!QFileInfo::exists(at(QStringLiteral("home"))));
    }

    // A program folder that others can change is no place for the file:
    // another user could put their own AppFile.bat there, or rename one over
    // ours. It is treated as one this user cannot write.
    void programFolderOthersCanChangeIsNotUsed_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("anyone can write") << "0777";
        QTest::newRow("anyone can write, sticky") << "01777";
        QTest::newRow("group can write") << "0775";
        QTest::newRow("another user's") << "other-owner";
        QTest::newRow("superuser, in a system folder") << "system";
    }
    void programFolderOthersCanChangeIsNotUsed()
    {
        QFETCH(QString, kind);
        // Giving a folder away with chown and testing a root-owned system path as user 0 both need
        // root, so both rows are skipped for other accounts.
        if ((kind == "other-owner" || kind == "system") && ::geteuid() != 0)
            QSKIP("needs root");
        if (kind == "other-owner") {
            QCOMPARE(::chown(QFile::encodeName(places.programFolder).constData(), kNobody, kNobody), 0);
        } else if (kind == "system") {
            // Root owns it and everything above it, as a package's folder.
            places.programFolder = QStringLiteral("/usr/lib");
            places.user = 0;
        } else {
            // The row name is the mode in octal: "01777" parses as 01777, which is the sticky bit
            // plus read, write and search for all.
            QVERIFY(setMode(places.programFolder, kind.toInt(nullptr, 8)));
        }
        QCOMPARE(BatchFolder::choose(places), ownInRuntime());
        QCOMPARE(modeOf(ownInRuntime()), 0700);
        // The refused program folder gets no file.
        QVERIFY(!QFileInfo::exists(places.programFolder + QStringLiteral("/AppFile.bat")));
    }

    // The superuser's own copy outside the system folders (a build, a
    // portable copy) keeps the file beside itself like anyone's.
    void superusersCopyOutsideTheSystemFoldersKeepsTheFileBesideIt()
    {
        if (::geteuid() != 0)
            QSKIP("needs root");
        places.user = 0;
        // User 0 alone does not reject a program folder that sits in the temporary tree.
        QCOMPARE(BatchFolder::choose(places), places.programFolder);
    }

    // Writing into a folder that is gone fails, and says so, where it always did.
    void missingProgramFolderStaysTheChoice()
    {
        systemWide();
        places.programFolder = at(QStringLiteral("gone"));
        // The missing folder passes canWrite, since it is not the captured path, and stays the
        // choice: writing there fails later with its own error, and no private folder is made.
        QCOMPARE(BatchFolder::choose(places), at(QStringLiteral("gone")));
        QVERIFY(!QFileInfo::exists(ownInRuntime()));
    }

    void readOnlyProgramFolderUsesAPrivateFolderInTheRuntimeFolder()
    {
        systemWide();
        QCOMPARE(BatchFolder::choose(places), ownInRuntime());
        QVERIFY(QFileInfo(ownInRuntime()).isDir());
        QCOMPARE(modeOf(ownInRuntime()), 0700);
        QVERIFY(!QFileInfo::exists(at(QStringLiteral("home"))));

        // Found again as it was left, with what it holds.
        QFile batch(ownInRuntime() + QStringLiteral("/AppFile.bat"));
        QVERIFY(batch.open(QIODevice::WriteOnly));
        batch.close();
        QCOMPARE(BatchFolder::choose(places), ownInRuntime());
        QVERIFY(batch.exists());
    }

    void trailingSeparatorOfTheRuntimeFolderIsDropped()
    {
        systemWide();
        // The two trailing slashes must not show in the result, which compares equal to the plain
        // path.
        places.runtimeFolder += QStringLiteral("//");
        QCOMPARE(BatchFolder::choose(places), ownInRuntime());
    }

    // Without a runtime folder this user alone controls, the data folder.
    void unusableRuntimeFolderFallsBackToTheDataFolder_data()
    {
        QTest::addColumn<QString>("runtime");
        QTest::newRow("unset") << "unset";
        QTest::newRow("relative") << "relative";
        QTest::newRow("missing") << "missing";
        QTest::newRow("a file") << "file";
        QTest::newRow("a link to a private folder") << "link";
        QTest::newRow("group can write") << "group-writable";
        QTest::newRow("anyone can write, sticky") << "world-writable";
        QTest::newRow("another user's") << "other-owner";
    }
    void unusableRuntimeFolderFallsBackToTheDataFolder()
    {
        QFETCH(QString, runtime);
        systemWide();
        const QString folder = at(QStringLiteral("runtime"));
        // Each row spoils the runtime folder in one way. In every row choose falls back to the
        // data folder and makes nothing in the runtime one.
        if (runtime == "unset") {
            places.runtimeFolder.clear();
        } else if (runtime == "relative") {
            places.runtimeFolder = QStringLiteral("runtime");
            // A relative "runtime" would resolve to the real folder from the temporary root, so
            // the refusal must come from its being relative.
            QVERIFY(QDir::setCurrent(root->path()));
        } else if (runtime == "missing") {
            places.runtimeFolder = at(QStringLiteral("no such folder"));
        } else if (runtime == "file") {
            // The folder is removed and a plain file is put at its path.
            QVERIFY(QDir(folder).removeRecursively());
            QFile file(folder);
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else if (runtime == "link") {
            // The link leads to a 0700 folder, yet a link is still refused.
            QVERIFY(QFile::link(folder, at(QStringLiteral("runtime-link"))));
            places.runtimeFolder = at(QStringLiteral("runtime-link"));
        } else if (runtime == "group-writable") {
            QVERIFY(setMode(folder, 0770));
        } else if (runtime == "world-writable") {
            QVERIFY(setMode(folder, 01777));
        } else if (runtime == "other-owner") {
            if (::geteuid() != 0)
                QSKIP("only root can give a folder to another user");
            QCOMPARE(::chown(QFile::encodeName(folder).constData(), kNobody, kNobody), 0);
        }

        QCOMPARE(BatchFolder::choose(places), ownInData());
        QCOMPARE(modeOf(ownInData()), 0700);
        QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/orvik-task-scheduler")));
    }

    // A folder of that name that someone else could have made or can still
    // change is refused with a reason, never used nor repaired.
    void ownFolderThatIsNotThisUsersAloneIsRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("link to a private folder") << "link"
                                                  << "it is a link, not a folder";
        QTest::newRow("dangling link") << "dangling"
                                       << "it is a link, not a folder";
        QTest::newRow("ordinary file") << "file"
                                       << "it is not a folder";
        QTest::newRow("group can write") << "group-writable"
                                         << "other users can write to it";
        QTest::newRow("anyone can write") << "world-writable"
                                          << "other users can write to it";
        QTest::newRow("another user's") << "other-owner"
                                        << "it belongs to another user";
    }
    void ownFolderThatIsNotThisUsersAloneIsRefused()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        systemWide();
        // The private folder's path in the runtime folder is prepared in each row's spoiled form
        // before choose runs.
        const QString own = ownInRuntime();
        const QString elsewhere = at(QStringLiteral("elsewhere"));
        QVERIFY(QDir().mkdir(elsewhere));
        QVERIFY(setMode(elsewhere, 0700));
        if (kind == "link") {
            QVERIFY(QFile::link(elsewhere, own));
        } else if (kind == "dangling") {
            QVERIFY(QFile::link(at(QStringLiteral("nowhere")), own));
        } else if (kind == "file") {
            QFile file(own);
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else if (kind == "other-owner") {
            if (::geteuid() != 0)
                QSKIP("only root can give a folder to another user");
            QVERIFY(QDir().mkdir(own));
            QVERIFY(setMode(own, 0700));
            QCOMPARE(::chown(QFile::encodeName(own).constData(), kNobody, kNobody), 0);
        } else {
            QVERIFY(QDir().mkdir(own));
            QVERIFY(setMode(own, kind == "group-writable" ? 0770 : 0777));
        }
        // Recorded so the test can show that choose neither changes the mode of what it refuses
        // nor replaces it.
        const int modeBefore = modeOf(own);

        try {
            const QString chosen = BatchFolder::choose(places);
            QFAIL(qPrintable(QStringLiteral("chose %1").arg(chosen)));
        } catch (const RuntimeError &error) {
            // The message quotes the path, then gives the row's reason, and ends with a full stop.
            QCOMPARE(error.description(),
                     QStringLiteral("AppFile.bat is not written into \"%1\": %2.").arg(own, reason));
        }
        QCOMPARE(modeOf(own), modeBefore);
        // The dangling link's target is not created and the linked folder stays empty, so choose
        // followed neither link.
        QVERIFY(!QFileInfo::exists(at(QStringLiteral("nowhere"))));
        QVERIFY(QDir(elsewhere).isEmpty());
    }

    void noFolderOfTheUsersOwnIsAnError()
    {
        systemWide();
        // With the program folder unwritable and both other places empty, nothing remains; the
        // error names AppFile.bat and the program folder.
        places.runtimeFolder.clear();
        places.dataFolder.clear();
        try {
            BatchFolder::choose(places);
            QFAIL("a folder was chosen");
        } catch (const RuntimeError &error) {
            QVERIFY2(error.description().contains(QStringLiteral("AppFile.bat"))
                             && error.description().contains(places.programFolder),
                     qPrintable(error.description()));
        }
    }

    // The places of a real run come from the program and its environment.
    // A relative XDG_DATA_HOME is ignored, as the base-directory rules say.
    void currentPlacesFollowTheEnvironment_data()
    {
        QTest::addColumn<QString>("dataHome");  // "unset", or the value
        QTest::addColumn<QString>("expected");  // relative to the temporary root
        QTest::newRow("absolute") << "<root>/data"
                                  << "data";
        QTest::newRow("relative") << "data"
                                  << "home/.local/share";
        QTest::newRow("dot-relative") << "./data"
                                      << "home/.local/share";
        QTest::newRow("empty") << ""
                               << "home/.local/share";
        QTest::newRow("unset") << "unset"
                               << "home/.local/share";
    }
    void currentPlacesFollowTheEnvironment()
    {
        QFETCH(QString, dataHome);
        QFETCH(QString, expected);
        const QByteArray savedHome = qgetenv("HOME");
        // Runs on any exit from the case, including an early return from a failed QCOMPARE.
        const auto restore = qScopeGuard([&] {
            qputenv("HOME", savedHome);
            qunsetenv("XDG_DATA_HOME");
        });
        // HOME points into the temporary root, so the default data folder is
        // <root>/home/.local/share.
        qputenv("HOME", QFile::encodeName(at(QStringLiteral("home"))));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(at(QStringLiteral("runtime"))));
        if (dataHome == "unset")
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME",
                    QFile::encodeName(QString(dataHome).replace(QStringLiteral("<root>"), root->path())));
        DiskFileService files;
        const BatchFolder::Places current = BatchFolder::current(files);
        QCOMPARE(current.runtimeFolder, at(QStringLiteral("runtime")));
        QCOMPARE(current.dataFolder, at(expected));
        // user is the effective user id.
        QCOMPARE(current.user, unsigned(::geteuid()));
        // canWrite from the disk service is true for the existing program folder and false for a
        // missing one.
        QVERIFY(current.canWrite(at(QStringLiteral("program"))));
        QVERIFY(!current.canWrite(at(QStringLiteral("no such folder"))));

        // Without a runtime folder the file goes into the usable data folder.
        BatchFolder::Places places = current;
        places.runtimeFolder.clear();
        places.canWrite = [](const QString &) { return false; };
        places.programFolder = at(QStringLiteral("program"));
        // With the runtime folder cleared and the program folder unwritable, choose appends the
        // program's own folder name to the data folder read from the environment.
        QCOMPARE(BatchFolder::choose(places), at(expected) + QStringLiteral("/orvik-task-scheduler"));
    }
};

QTEST_MAIN(TestBatchFolder)
#include "test_batch_folder.moc"
