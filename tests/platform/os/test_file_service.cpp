/*
 * Checks DiskFileService on a real temporary folder. It covers plain writes, writes that return
 * holding an exclusive flock, and rewrites that replace a file only if it still holds given bytes.
 * Each test gets a fresh folder with precious.txt, which symbolic and hard links point at, so a
 * write through them would show in its bytes. Calls that might block run through returnsAtOnce,
 * whose release step unblocks them so a waiting call can finish and be reported. LockHolder
 * provides a second process that holds the lock.
 */
#include "FileFixtures.h"
#include "FileService.h"
#include "RuntimeError.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace filefixtures;

// Lets the Rewrite outcome be used as a QTest data column.
Q_DECLARE_METATYPE(FileService::Rewrite)

namespace {

const QByteArray kPrecious("keep me\n");
const QStringList kLines {QStringLiteral("\"/opt/tool/run me\"")};
// kLines written as one CR LF line gives exactly these bytes, which the rewrite tests pass as the
// content the service must recognise.
const QByteArray kWritten("\"/opt/tool/run me\"\r\n");

// Another open of the file, as another instance of the program makes, can
// take its lock.
bool lockIsFree(const QString &path)
{
    // A separate open gets its own open file description, so flock on it conflicts with a lock
    // held by the service's handle, even inside this process.
    const int fd = ::open(native(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return free;
}

}  // namespace

class TestFileService : public QObject {
    Q_OBJECT
    QTemporaryDir *root = nullptr;
    DiskFileService files;

    QString batch() const { return root->filePath(QStringLiteral("AppFile.bat")); }
    QString precious() const { return root->filePath(QStringLiteral("precious.txt")); }

private slots:
    void init()
    {
        // Each test gets a fresh folder holding precious.txt, and cleanup deletes it, so no file
        // left by one test reaches the next.
        root = new QTemporaryDir;
        QVERIFY(root->isValid());
        QVERIFY(writeBytes(precious(), kPrecious));
    }
    void cleanup() { delete root; }

    // The file is written whole in CR LF lines, over anything longer it held.
    void writesTheLinesAndNothingElse()
    {
        // 300 bytes go in first, so a write that did not truncate would leave x bytes after the
        // new lines.
        QVERIFY(writeBytes(batch(), QByteArray(300, 'x')));
        files.writeTextFile(batch(), {QStringLiteral("first"), QStringLiteral("second")});
        QCOMPARE(bytesOf(batch()), QByteArray("first\r\nsecond\r\n"));
        // The file is removed so the second write also covers creating it.
        QVERIFY(QFile::remove(batch()));
        files.writeTextFile(batch(), kLines);
        QCOMPARE(bytesOf(batch()), kWritten);
    }

    // Each way of writing refuses what was put in the file's place, at once,
    // with the file's name and the reason, and changes nothing.
    void refusesWhatIsNotAnOwnRegularFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("reason");
        const struct {
            const char *kind;
            const char *reason;
        } kinds[] = {
                {"link", "it is a symbolic link"},
                {"FIFO", "it is not a regular file"},
                {"another user's file", "it belongs to another user"},
                {"hard link", "it has other hard links"},
        };
        // Four kinds crossed with three ways give twelve rows.
        for (const auto &kind : kinds)
            for (const char *way : {"write", "write locked", "rewrite"})
                QTest::addRow("%s, %s", kind.kind, way) << kind.kind << way << kind.reason;
    }
    void refusesWhatIsNotAnOwnRegularFile()
    {
        QFETCH(QString, kind);
        QFETCH(QString, way);
        QFETCH(QString, reason);
        const QByteArray name = native(batch());
        if (kind == QLatin1String("link")) {
            QVERIFY(QFile::link(precious(), batch()));
        } else if (kind == QLatin1String("FIFO")) {
            QCOMPARE(::mkfifo(name.constData(), 0644), 0);
        } else if (kind == QLatin1String("another user's file")) {
            // Only root can chown to another account, so this kind is skipped otherwise.
            if (::geteuid() != 0)
                QSKIP("only root can give a file to another user");
            QVERIFY(writeBytes(batch(), kPrecious));
            QCOMPARE(::chown(name.constData(), kNobody, kNobody), 0);
        } else {
            // The last kind is a hard link to precious.txt, so both names share one file with a
            // link count of two.
            QCOMPARE(::link(native(precious()).constData(), name.constData()), 0);
        }

        QString error;
        const bool returned = returnsAtOnce(
                [&] {
                    try {
                        if (way == QLatin1String("write"))
                            files.writeTextFile(batch(), kLines);
                        else if (way == QLatin1String("write locked"))
                            files.writeLockedTextFile(batch(), kLines);
                        else
                            files.rewriteTextFileIf(batch(), kPrecious, {});
                    } catch (const RuntimeError &e) {
                        error = e.description();
                    }
                },
                [&] {
                    // The release step opens the path read-write. For the FIFO, this supplies the
                    // other end that a blocked open waits for.
                    const int other = ::open(name.constData(), O_RDWR);
                    if (other >= 0)
                        ::close(other);
                });
        QVERIFY2(returned, "the call waited");
        // startsWith lets the description carry more after the reason.
        QVERIFY2(error.startsWith(QStringLiteral("Cannot write \"%1\": %2").arg(batch(), reason)),
                 qPrintable(error));
        // precious.txt, the target of both link kinds, must keep its bytes whatever the way.
        QCOMPARE(bytesOf(precious()), kPrecious);
        if (kind == QLatin1String("another user's file"))
            QCOMPARE(bytesOf(batch()), kPrecious);
    }

    // The file comes back locked: no other instance can take it until the
    // handle goes, and then one can.
    void lockedWriteHoldsTheLockAsLongAsTheHandle()
    {
        FileHandle held = files.writeLockedTextFile(batch(), kLines);
        QVERIFY(held.isOpen());
        QCOMPARE(bytesOf(batch()), kWritten);
        QVERIFY(!lockIsFree(batch()));

        // After the move the source is closed but the lock is still held, so the lock follows the
        // open file and not the handle object.
        FileHandle moved = std::move(held);
        QVERIFY(!held.isOpen());
        QVERIFY(!lockIsFree(batch()));
        moved.close();
        QVERIFY(lockIsFree(batch()));
    }

    // Another process holds the lock: neither way of writing under it waits
    // for it, and the file keeps what it held.
    void lockHeldByAnotherProcessIsNeverWaitedFor()
    {
        QVERIFY(writeBytes(batch(), kPrecious));
        LockHolder other(batch());
        // If the child failed to take the lock, the test stops here instead of checking busy
        // behaviour it could not set up.
        QVERIFY(other.holds());

        bool busy = false;
        // The locked write must throw BusyError, while the rewrite returns Busy without throwing,
        // and neither may wait.
        QVERIFY2(returnsAtOnce(
                         [&] {
                             try {
                                 files.writeLockedTextFile(batch(), kLines);
                             } catch (const BusyError &) {
                                 busy = true;
                             }
                         },
                         [&] { other.release(); }),
                 "the locked write waited for the lock");
        QVERIFY(busy);
        FileService::Rewrite rewrite = FileService::Rewrite::Done;
        QVERIFY2(returnsAtOnce([&] { rewrite = files.rewriteTextFileIf(batch(), kPrecious, kLines); },
                               [&] { other.release(); }),
                 "the rewrite waited for the lock");
        QCOMPARE(rewrite, FileService::Rewrite::Busy);
        QCOMPARE(bytesOf(batch()), kPrecious);

        // Killing the other process drops its lock, after which the same locked write succeeds.
        other.release();
        files.writeLockedTextFile(batch(), kLines);
        QCOMPARE(bytesOf(batch()), kWritten);
    }

    // Only the very bytes written before are ours to replace.
    void rewritesOnlyWhatItWrote_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<FileService::Rewrite>("outcome");
        QTest::newRow("as written") << true << kWritten << FileService::Rewrite::Done;
        QTest::newRow("changed") << true << QByteArray("\"/opt/other\"\r\n") << FileService::Rewrite::NotOurs;
        QTest::newRow("shortened") << true << kWritten.left(5) << FileService::Rewrite::NotOurs;
        QTest::newRow("more after it") << true << kWritten + "\"/opt/more\"\r\n"
                                       << FileService::Rewrite::NotOurs;
        // Four MiB of extra bytes after kWritten must still be NotOurs, not a match on the leading
        // bytes.
        QTest::newRow("over-long") << true << kWritten + QByteArray(4 * 1024 * 1024, 'x')
                                   << FileService::Rewrite::NotOurs;
        // A missing file is NotOurs, and the rewrite must not create it.
        QTest::newRow("gone") << false << QByteArray() << FileService::Rewrite::NotOurs;
    }
    void rewritesOnlyWhatItWrote()
    {
        QFETCH(bool, exists);
        QFETCH(QByteArray, content);
        QFETCH(FileService::Rewrite, outcome);
        if (exists)
            QVERIFY(writeBytes(batch(), content));
        // Rewriting with one empty line leaves a lone CR LF when the rewrite happens.
        QCOMPARE(files.rewriteTextFileIf(batch(), kWritten, {QStringLiteral("")}), outcome);
        if (outcome == FileService::Rewrite::Done)
            QCOMPARE(bytesOf(batch()), QByteArray("\r\n"));
        else if (exists)
            QCOMPARE(bytesOf(batch()), content);
        else
            QVERIFY(!QFileInfo::exists(batch()));
    }

    void fileExistsOnlyForAVisibleOrdinaryFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("exists");
        QTest::newRow("file") << "precious.txt" << true;
        QTest::newRow("folder") << "folder" << false;
        // A name starting with a dot counts as hidden, even for a regular file.
        QTest::newRow("hidden file") << ".hidden" << false;
        QTest::newRow("missing") << "missing.txt" << false;
    }
    void fileExistsOnlyForAVisibleOrdinaryFile()
    {
        QFETCH(QString, name);
        QFETCH(bool, exists);
        // Every row creates the folder and the hidden file, so each name is judged with the others
        // present.
        QVERIFY(QDir(root->path()).mkdir(QStringLiteral("folder")));
        QVERIFY(writeBytes(root->filePath(QStringLiteral(".hidden")), kPrecious));
        QCOMPARE(files.fileExists(root->filePath(name)), exists);
    }
};

QTEST_GUILESS_MAIN(TestFileService)
#include "test_file_service.moc"
