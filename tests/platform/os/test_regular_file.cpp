/*
 * Exercises regularfile's open, descriptor check, bounded read and content replacement against
 * real files in a temporary folder made fresh for each test. Each refusal case is set up by
 * place(), which puts a link, FIFO, folder, another user's file or hard link at AppFile.bat,
 * beside a precious.txt holding kPrecious. The test then calls regularfile and compares the
 * descriptor, the reason string and the bytes left on disk. init also makes a world-writable
 * sticky subfolder so every case runs in both kinds of folder. Cases that need chown are skipped
 * unless the test runs as root.
 */
#include "FileFixtures.h"
#include "RegularFile.h"

#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>

#include <sys/resource.h>

using namespace filefixtures;
using regularfile::Access;

// Registers Access so it can sit in a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(regularfile::Access)

namespace {

// Written to precious.txt before each case and compared after it; any change means something was
// written through the placed name.
const QByteArray kPrecious("keep me\n");

// Gives the short word used in row names; the empty return after the switch is reached only for a
// value outside the three enumerators.
QString accessName(Access access)
{
    switch (access) {
    case Access::Read: return QStringLiteral("read");
    case Access::ReadWrite: return QStringLiteral("write");
    case Access::ReadWriteCreate: return QStringLiteral("create");
    }
    return {};
}

}  // namespace

// root is made in init and deleted in cleanup, so each test starts with an empty folder and
// nothing left by the one before.
class TestRegularFile : public QObject {
    Q_OBJECT
    QTemporaryDir *root = nullptr;

    QString at(const QString &name) const { return root->filePath(name); }

    // Puts a thing of `kind` at `path`; "precious.txt" beside it holds bytes
    // that must survive whatever is done through `path`.
    bool place(const QString &kind, const QString &path)
    {
        // precious.txt goes in the same folder as path, so in the shared rows it too sits in the
        // sticky folder.
        const QString precious = QFileInfo(path).dir().filePath(QStringLiteral("precious.txt"));
        if (!writeBytes(precious, kPrecious))
            return false;
        // The native bytes of path, for the POSIX calls below.
        const QByteArray name = native(path);
        if (kind == QLatin1String("link to a file"))
            return QFile::link(precious, path);
        if (kind == QLatin1String("link to nowhere"))
            return QFile::link(at(QStringLiteral("nowhere")), path);
        // A link whose target is a character device that always exists.
        if (kind == QLatin1String("link to a device"))
            return QFile::link(QStringLiteral("/dev/zero"), path);
        if (kind == QLatin1String("FIFO"))
            return ::mkfifo(name.constData(), 0644) == 0;
        if (kind == QLatin1String("folder"))
            return QDir().mkdir(path);
        // The file is written as the current user first and then handed to kNobody; chown to
        // another user needs root, hence the skips in the tests.
        if (kind == QLatin1String("another user's file"))
            return writeBytes(path, kPrecious) && ::chown(name.constData(), kNobody, kNobody) == 0;
        // A second name for precious.txt, so that file now has two links.
        if (kind == QLatin1String("hard link"))
            return ::link(native(precious).constData(), name.constData()) == 0;
        // An unknown kind returns false, so the QVERIFY around place() fails instead of testing
        // nothing.
        return false;
    }

private slots:
    void init()
    {
        root = new QTemporaryDir;
        QVERIFY(root->isValid());
        // As /tmp is: anyone may add files, only their owner remove them.
        QVERIFY(QDir(root->path()).mkdir(QStringLiteral("shared")));
        // chmod comes after mkdir because mkdir's mode would be reduced by the umask and could
        // lose the sticky or world-write bits.
        QCOMPARE(::chmod(native(at(QStringLiteral("shared"))).constData(), 01777), 0);
    }
    // Deleting the QTemporaryDir removes the folder and everything placed in it.
    void cleanup() { delete root; }

    // Whatever was put in the file's place is refused, for reading as for
    // writing, at once, and neither it nor what it leads to changes.
    void anythingButAnOwnRegularFileIsRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<Access>("access");
        QTest::addColumn<QString>("reason");
        const struct {
            const char *kind;
            const char *reason;
        } kinds[] = {
                {"link to a file", "it is a symbolic link"},
                {"link to nowhere", "it is a symbolic link"},
                {"link to a device", "it is a symbolic link"},
                {"FIFO", "it is not a regular file"},
                {"folder", "it is a folder"},
                {"another user's file", "it belongs to another user"},
        };
        // Six kinds, two folders and three access modes make 36 rows; an empty folder string means
        // the temporary root itself.
        for (const char *folder : {"", "shared"})
            for (const auto &kind : kinds)
                for (Access access : {Access::Read, Access::ReadWrite, Access::ReadWriteCreate})
                    QTest::addRow("%s, %s%s", kind.kind, qPrintable(accessName(access)),
                                  *folder ? ", folder others can write" : "")
                            << kind.kind << folder << access << kind.reason;
        // Hard links add only 2 × 2 = 4 rows, for writing, because a hard link opened just to read
        // is accepted (see the read row of openDescriptorIsCheckedItself).
        for (const char *folder : {"", "shared"})
            for (Access access : {Access::ReadWrite, Access::ReadWriteCreate})
                QTest::addRow("hard link, %s%s", qPrintable(accessName(access)),
                              *folder ? ", folder others can write" : "")
                        << "hard link" << folder << access << "it has other hard links";
    }
    void anythingButAnOwnRegularFileIsRefused()
    {
        QFETCH(QString, kind);
        QFETCH(QString, folder);
        QFETCH(Access, access);
        QFETCH(QString, reason);
        if (kind == QLatin1String("another user's file") && ::geteuid() != 0)
            QSKIP("only root can give a file to another user");
        const QString path = QDir(root->filePath(folder)).filePath(QStringLiteral("AppFile.bat"));
        QVERIFY(place(kind, path));

        // -2 is neither a descriptor nor the -1 failure value, so the comparison below also
        // catches an open that never assigned fd.
        int fd = -2;
        std::string why;
        const QByteArray name = native(path);
        // The second lambda is the way out handed to returnsAtOnce: on Linux an O_RDWR open of a
        // FIFO does not block and provides the other end, so an open stuck on the FIFO can finish
        // and be reported instead of hanging the test.
        const bool returned = returnsAtOnce([&] { fd = regularfile::open(name.constData(), access, why); },
                                            [&] {
                                                // Gives a waiting open of the FIFO its other end.
                                                const int other = ::open(name.constData(), O_RDWR);
                                                if (other >= 0)
                                                    ::close(other);
                                            });
        QVERIFY2(returned, "the open waited");
        // A descriptor that was wrongly returned is closed before the comparison fails, so it does
        // not leak into later rows.
        if (fd >= 0)
            ::close(fd);
        QCOMPARE(fd, -1);
        // Where the kernel protects files in such folders (protected_regular),
        // it refuses another user's file itself.
        const bool kernelRefused = !folder.isEmpty() && kind == QLatin1String("another user's file")
                && why == std::strerror(EACCES);
        QVERIFY2(kernelRefused || QString::fromStdString(why).startsWith(reason), why.c_str());

        const QFileInfo left(path);
        // The link target, the hard-linked file and precious.txt must all still hold kPrecious, so
        // nothing was truncated or written through.
        QCOMPARE(bytesOf(left.dir().filePath(QStringLiteral("precious.txt"))), kPrecious);
        // A create through the dangling link would have made its missing target.
        QVERIFY(!QFileInfo::exists(at(QStringLiteral("nowhere"))));
        // Another user's file must itself be left as it was written.
        if (kind == QLatin1String("another user's file"))
            QCOMPARE(bytesOf(path), kPrecious);
    }

    // The check made on the open descriptor, where the name may have been
    // swapped for something else after it was looked at.
    void openDescriptorIsCheckedItself_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<Access>("access");
        QTest::addColumn<QString>("reason");
        QTest::newRow("FIFO") << "FIFO" << Access::Read << "it is not a regular file";
        QTest::newRow("folder") << "folder" << Access::Read << "it is a folder";
        QTest::newRow("another user's file")
                << "another user's file" << Access::Read << "it belongs to another user";
        QTest::newRow("hard link, to write") << "hard link" << Access::ReadWrite << "it has other hard links";
        // A hard link opened only to read passes: the empty reason means the check must return
        // true and leave why empty.
        QTest::newRow("hard link, to read") << "hard link" << Access::Read << "";
    }
    void openDescriptorIsCheckedItself()
    {
        QFETCH(QString, kind);
        QFETCH(Access, access);
        QFETCH(QString, reason);
        if (kind == QLatin1String("another user's file") && ::geteuid() != 0)
            QSKIP("only root can give a file to another user");
        const QString path = at(QStringLiteral("AppFile.bat"));
        QVERIFY(place(kind, path));
        // O_NONBLOCK lets the FIFO open without a writer, and O_RDONLY opens a folder, so
        // isOwnRegularFile gets a descriptor of each wrong kind.
        const int fd = ::open(native(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        QVERIFY(fd >= 0);
        const auto closeFd = qScopeGuard([fd] { ::close(fd); });
        std::string why;
        // The result must be true exactly when no reason is expected; why must then be empty, and
        // otherwise start with the reason.
        QCOMPARE(regularfile::isOwnRegularFile(fd, access, why), reason.isEmpty());
        QVERIFY2(QString::fromStdString(why).startsWith(reason), why.c_str());
        QCOMPARE(why.empty(), reason.isEmpty());
    }

    void ownFileOpensAndMissingOneOnlyForCreate()
    {
        const QString path = at(QStringLiteral("AppFile.bat"));
        const QByteArray name = native(path);
        std::string why;
        // Without create, a missing file fails with the plain ENOENT text and nothing is made.
        for (Access access : {Access::Read, Access::ReadWrite}) {
            QCOMPARE(regularfile::open(name.constData(), access, why), -1);
            QCOMPARE(QString::fromStdString(why), QString::fromLocal8Bit(std::strerror(ENOENT)));
            QVERIFY(!QFileInfo::exists(path));
        }
        // Only ReadWriteCreate makes the missing file, and it must be a regular file.
        const int created = regularfile::open(name.constData(), Access::ReadWriteCreate, why);
        QVERIFY2(created >= 0, why.c_str());
        ::close(created);
        QVERIFY(QFileInfo(path).isFile());

        // From here the file exists, so every mode must open it and read back its 13 bytes.
        QVERIFY(writeBytes(path, "\"/opt/tool\"\r\n"));
        for (Access access : {Access::Read, Access::ReadWrite, Access::ReadWriteCreate}) {
            const int fd = regularfile::open(name.constData(), access, why);
            QVERIFY2(fd >= 0, why.c_str());
            // Closed on exec, and reads and writes wait as on any file.
            QVERIFY(::fcntl(fd, F_GETFD) & FD_CLOEXEC);
            QCOMPARE(::fcntl(fd, F_GETFL) & O_NONBLOCK, 0);
            std::string bytes;
            // The limit of 100 is above the 13 bytes, so all of them come back.
            QVERIFY(regularfile::readAtMost(fd, 100, bytes, why));
            QCOMPARE(QByteArray::fromStdString(bytes), QByteArray("\"/opt/tool\"\r\n"));
            ::close(fd);
        }
    }

    // A read never takes more than asked for, from the file's start wherever
    // the descriptor stands.
    void readIsBounded_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("limit");
        QTest::addColumn<bool>("atEnd");
        QTest::addColumn<int>("expected");
        QTest::newRow("shorter than the limit") << 13 << 100 << false << 13;
        QTest::newRow("as long as the limit") << 100 << 100 << false << 100;
        QTest::newRow("one byte over") << 101 << 100 << false << 100;
        // A 1 MiB file read with a limit of 32770 bytes must stop at exactly that byte, not at
        // some rounded size.
        QTest::newRow("over-long, many buffers") << 1024 * 1024 << 32 * 1024 + 2 << false << 32 * 1024 + 2;
        // A limit of 0 yields an empty result, not the whole file.
        QTest::newRow("no limit") << 10 << 0 << false << 0;
        // The descriptor is moved to the end first, yet all 50 bytes must still come back.
        QTest::newRow("descriptor at the end") << 50 << 100 << true << 50;
    }
    void readIsBounded()
    {
        QFETCH(int, size);
        QFETCH(int, limit);
        QFETCH(bool, atEnd);
        QFETCH(int, expected);
        QByteArray content(size, '\0');
        // Letters a to z repeating, so a chunk that is misplaced or repeated no longer matches
        // content.left.
        for (int i = 0; i < size; ++i)
            content[i] = char('a' + i % 26);
        const QString path = at(QStringLiteral("AppFile.bat"));
        QVERIFY(writeBytes(path, content));
        std::string why;
        const int fd = regularfile::open(native(path).constData(), Access::Read, why);
        QVERIFY(fd >= 0);
        const auto closeFd = qScopeGuard([fd] { ::close(fd); });
        if (atEnd)
            QCOMPARE(::lseek(fd, 0, SEEK_END), off_t(size));
        // bytes starts non-empty, so the comparison also proves that readAtMost replaces its
        // contents rather than appending to them.
        std::string bytes = "left from before";
        QVERIFY(regularfile::readAtMost(fd, std::size_t(limit), bytes, why));
        QCOMPARE(QByteArray::fromStdString(bytes), content.left(expected));
    }

    void replacingLeavesExactlyTheNewBytes_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("empty file") << QByteArray() << QByteArray("\"/opt/new\"\r\n");
        // The rows cover growing, shrinking, equal length and emptying; a shorter new content
        // matches only if the old tail was cut off.
        QTest::newRow("longer before") << QByteArray("\"/opt/a much longer path\"\r\n") << QByteArray("\r\n");
        QTest::newRow("same length") << QByteArray("\"/opt/aa\"\r\n") << QByteArray("\"/opt/bb\"\r\n");
        QTest::newRow("emptied") << QByteArray("\"/opt/tool\"\r\n") << QByteArray();
    }
    void replacingLeavesExactlyTheNewBytes()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        const QString path = at(QStringLiteral("AppFile.bat"));
        QVERIFY(writeBytes(path, before));
        std::string why;
        const int fd = regularfile::open(native(path).constData(), Access::ReadWrite, why);
        QVERIFY(fd >= 0);
        const auto closeFd = qScopeGuard([fd] { ::close(fd); });
        // bytesOf reads the file again by its name, so the comparison is against what is on disk.
        QVERIFY2(regularfile::replaceContent(fd, after.toStdString(), why), why.c_str());
        QCOMPARE(bytesOf(path), after);
    }

    // A write that fails halfway, as on a full disk (here the file size
    // limit), leaves what the file held before.
    void failedWriteKeepsTheOldBytes()
    {
        const QString path = at(QStringLiteral("AppFile.bat"));
        const QByteArray before("\"/opt/old\"\r\n");
        QVERIFY(writeBytes(path, before));
        std::string why;
        const int fd = regularfile::open(native(path).constData(), Access::ReadWrite, why);
        QVERIFY(fd >= 0);
        const auto closeFd = qScopeGuard([fd] { ::close(fd); });

        rlimit saved {};
        // The current limit is saved so it can be put back afterwards.
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        // Going over RLIMIT_FSIZE raises SIGXFSZ, which kills the process by default; ignoring it
        // makes the write fail with EFBIG instead.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        // 64 bytes is more than the 12 old bytes but far less than the 4096 being written, so the
        // write runs out partway.
        small.rlim_cur = 64;
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
        const bool replaced = regularfile::replaceContent(fd, std::string(4096, 'x'), why);
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);

        QVERIFY(!replaced);
        QCOMPARE(QString::fromStdString(why), QString::fromLocal8Bit(std::strerror(EFBIG)));
        // The old 12 bytes must survive the failed replacement.
        QCOMPARE(bytesOf(path), before);
    }
};

QTEST_GUILESS_MAIN(TestRegularFile)
#include "test_regular_file.moc"
