/*
 * Tests how the system information launcher finds and starts its tool. A click reads a command
 * from a first registry place, and when that read returns false it builds a path from a folder in
 * a second place plus the tool's file name and checks that the file exists. When nothing starts,
 * one box says the tool is unavailable. Each row puts registry values in the fake registry, a file
 * list in ListedFiles and refused commands in CommandStarter, then checks the keys opened, the
 * access asked, that every key was closed, and what was attempted. The desktop registry double,
 * which searches a path for a viewer, is driven through the same launcher.
 */
#include "DesktopToolRegistry.h"
#include "FakeServices.h"
#include "Registry.h"
#include "RuntimeError.h"
#include "SysInfoLauncher.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The first place holds the tool's command in the value PATH. The second holds the tool's folder
// in the value MSINFO.
const QString kToolKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QString kFolderKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");
const QString kUnavailable = QStringLiteral("System Information Is Unavailable At This Time");

// Its 21 characters make the rows with and without a trailing NUL differ by one byte, 22 against
// 21.
const QString kTool21 = QStringLiteral("C:\\Tools\\msinfo32.exe");  // 21 characters
const QString kFolder = QStringLiteral("C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo");
// The launcher appends the file name after a backslash of its own, so a folder that already ends
// in one gives a doubled backslash, as one row shows.
const QString kFolderTool = kFolder + QStringLiteral("\\MSINFO32.EXE");

// What place 1 holds, besides a value of a given type (0 and up).
constexpr int kNoKey = -1;
constexpr int kNoValue = -2;  // the key exists, the value does not
constexpr int kRefused = -3;  // the open is refused

// What reading the first place on its own must do: return false, return true, or throw.
enum Read { ReadsFalse, ReadsTrue, Throws };

// Encodes n in four bytes, lowest first. For example 300 is 0x12C and gives the bytes 0x2C, 0x01,
// 0x00, 0x00.
QByteArray number(quint32 n)
{
    QByteArray bytes;
    for (int shift = 0; shift < 32; shift += 8)
        bytes.append(static_cast<char>((n >> shift) & 0xFF));
    return bytes;
}

// Holds exactly the listed files and records every existence test.
class ListedFiles : public FakeFiles {
public:
    // The path is recorded before any throw, so a search that fails still shows up in asked.
    bool fileExists(const QString &path) override
    {
        asked << path;
        if (failSearch)
            throw RuntimeError(QStringLiteral("Bad file name"));
        return existing.contains(path);
    }
    QStringList existing;
    QStringList asked;
    bool failSearch = false;
};

// Like the real starter, an empty command line does not start; listed ones
// stand for programs that are missing.
class CommandStarter : public FakeProcesses {
public:
    // Each attempt is recorded before it is refused, so attempts also lists commands that never
    // started.
    void startCommandLine(const QString &commandLine, const QString &workingFolder, WindowMode mode) override
    {
        attempts << commandLine;
        if (commandLine.isEmpty() || refused.contains(commandLine))
            throw RuntimeError(QStringLiteral("File not found"));
        FakeProcesses::startCommandLine(commandLine, workingFolder, mode);
    }
    void start(const QString &program, const QStringList &arguments, const QString &workingFolder,
               WindowMode mode) override
    {
        attempts << program;
        if (program.isEmpty() || refused.contains(program))
            throw RuntimeError(QStringLiteral("File not found"));
        FakeProcesses::start(program, arguments, workingFolder, mode);
    }
    QStringList attempts;
    QStringList refused;
};

// The doubles of one test, with the file system and starter above in place.
struct Rig {
    // Members are built in declaration order: fakes, files and starter exist before launcher is
    // built from references to them. Moving launcher up would hand it unbuilt objects.
    explicit Rig(Registry *registry = nullptr)
        : launcher(registry ? *registry : fakes.registry, files, starter, fakes.messageBox)
    {
    }
    FakeServices fakes;
    ListedFiles files;
    CommandStarter starter;
    SysInfoLauncher launcher;
};

}  // namespace

class TestSysInfo : public QObject {
    Q_OBJECT

    static void verifyUnavailableBox(const MsgBoxRequest &box)
    {
        QCOMPARE(box.text, kUnavailable);
        QCOMPARE(box.title, QStringLiteral("Orvik Task Scheduler"));
        QCOMPARE(box.buttons, MsgButtons::Ok);
        QCOMPARE(box.icon, MsgIcon::None);
    }

private slots:
    // Each row sets up the first place (a value of a type, or a key that is missing, valueless or
    // refused), an optional folder, the files the search finds, the commands that fail and whether
    // the search throws. It then states what a click and a direct read must yield.
    void lookups_data()
    {
        QTest::addColumn<int>("place1Type");
        QTest::addColumn<QByteArray>("place1Bytes");
        QTest::addColumn<QString>("place2Folder");  // null: no such key
        QTest::addColumn<QStringList>("existing");  // files the search finds
        QTest::addColumn<QStringList>("unstartable");
        QTest::addColumn<bool>("searchFails");
        // Expected from a click:
        QTest::addColumn<QString>("attempted");  // null: no start tried
        QTest::addColumn<bool>("unavailable");
        QTest::addColumn<bool>("place2Tried");
        QTest::addColumn<QStringList>("existenceTests");
        // Expected from reading place 1 alone:
        QTest::addColumn<int>("read");
        QTest::addColumn<QString>("readText");

        // Stored as bytes of text, the way the registry holds a type-1 value.
        const QByteArray tool21 = kTool21.toLatin1();
        const QString none;
        const QStringList nothing;

        // A trailing NUL is dropped, so the read gives the 21-character path. The folder is
        // present but never opened, because the first place read true.
        QTest::newRow("text with its NUL (22 bytes)")
                << 1 << tool21 + '\0' << kFolder << QStringList {kFolderTool} << nothing << false << kTool21
                << false << false << nothing << int(ReadsTrue) << kTool21;
        QTest::newRow("text without NUL (21 bytes)")
                << 1 << tool21 << none << nothing << nothing << false << kTool21 << false << false << nothing
                << int(ReadsTrue) << kTool21;
        // 1024 bytes are read whole, while the row with 1025 bytes reads false and falls back to
        // the folder. So 1024 is the largest value the first place accepts.
        QTest::newRow("exactly 1024 bytes")
                << 1 << QByteArray(1024, 'a') << none << nothing << nothing << false << QString(1024, 'a')
                << false << false << nothing << int(ReadsTrue) << QString(1024, 'a');
        // Type-4 numbers are read as text. The launcher's text for each is listed as refused, so
        // the start fails and the box appears, without falling back to the folder.
        QTest::newRow("number 1") << 4 << number(1) << none << nothing << QStringList {"&h001"} << false
                                  << "&h001" << true << false << nothing << int(ReadsTrue) << "&h001";
        QTest::newRow("number 300") << 4 << number(300) << none << nothing << QStringList {"&h012C"} << false
                                    << "&h012C" << true << false << nothing << int(ReadsTrue) << "&h012C";
        QTest::newRow("number with a high byte")
                << 4 << number(0x0A0000FF) << none << nothing << QStringList {"&hA00FF"} << false << "&hA00FF"
                << true << false << nothing << int(ReadsTrue) << "&hA00FF";
        // Type 2 reads true with an empty path. The empty command is refused like a missing
        // program, and the folder is not tried.
        QTest::newRow("type 2 leaves the path empty")
                << 2 << tool21 + '\0' << kFolder << QStringList {kFolderTool} << nothing << false << ""
                << true << false << nothing << int(ReadsTrue) << "";
        // An empty value makes the read throw. The click then starts nothing and shows the box,
        // without opening the folder key or trying the folder.
        QTest::newRow("no bytes stops at once")
                << 1 << QByteArray() << kFolder << QStringList {kFolderTool} << nothing << false << none
                << true << false << nothing << int(Throws) << "";
        QTest::newRow("over 1024 bytes falls back to the folder")
                << 1 << QByteArray(1025, 'a') << kFolder << QStringList {kFolderTool} << nothing << false
                << kFolderTool << false << true << QStringList {kFolderTool} << int(ReadsFalse) << "";
        QTest::newRow("place 1 missing, folder holds the tool")
                << kNoKey << QByteArray() << kFolder << QStringList {kFolderTool} << nothing << false
                << kFolderTool << false << true << QStringList {kFolderTool} << int(ReadsFalse) << "";
        // A refused open is treated like a missing key: the read returns false and the folder is
        // used.
        QTest::newRow("place 1 refused, folder holds the tool")
                << kRefused << QByteArray() << kFolder << QStringList {kFolderTool} << nothing << false
                << kFolderTool << false << true << QStringList {kFolderTool} << int(ReadsFalse) << "";
        QTest::newRow("folder without the tool")
                << kNoKey << QByteArray() << kFolder << nothing << nothing << false << none << true << true
                << QStringList {kFolderTool} << int(ReadsFalse) << "";
        // The folder's own trailing backslash is kept, so the path tested and started holds two
        // backslashes in a row.
        QTest::newRow("folder ending in a backslash")
                << kNoKey << QByteArray() << "D:\\MSInfo\\" << QStringList {"D:\\MSInfo\\\\MSINFO32.EXE"}
                << nothing << false << "D:\\MSInfo\\\\MSINFO32.EXE" << false << true
                << QStringList {"D:\\MSInfo\\\\MSINFO32.EXE"} << int(ReadsFalse) << "";
        // A search that throws is recorded once, starts nothing and ends in the box.
        QTest::newRow("search fails with an error")
                << kNoKey << QByteArray() << "D:\\<>" << nothing << nothing << true << none << true << true
                << QStringList {"D:\\<>\\MSINFO32.EXE"} << int(ReadsFalse) << "";
        // With no folder key there is no path to test, so no existence test is made at all.
        QTest::newRow("place 1 key without the value, place 2 missing")
                << kNoValue << QByteArray() << none << nothing << nothing << false << none << true << true
                << nothing << int(ReadsFalse) << "";
        // Only a false read leads to the folder. A first-place command that reads true but fails
        // to start ends in the box, even though the folder holds the tool.
        QTest::newRow("place 1 tool does not start")
                << 1 << tool21 + '\0' << kFolder << QStringList {kFolderTool} << QStringList {kTool21}
                << false << kTool21 << true << false << nothing << int(ReadsTrue) << kTool21;
    }

    void lookups()
    {
        QFETCH(int, place1Type);
        QFETCH(QByteArray, place1Bytes);
        QFETCH(QString, place2Folder);
        QFETCH(QStringList, existing);
        QFETCH(QStringList, unstartable);
        QFETCH(bool, searchFails);
        QFETCH(QString, attempted);
        QFETCH(bool, unavailable);
        QFETCH(bool, place2Tried);
        QFETCH(QStringList, existenceTests);
        QFETCH(int, read);
        QFETCH(QString, readText);

        // A fresh Rig per row, so counters, lists and registry contents never carry over between
        // rows.
        Rig rig;
        FakeRegistry &registry = rig.fakes.registry;
        if (place1Type >= 0)
            registry.setValue(reg::LocalMachine, kToolKey, QStringLiteral("PATH"), quint32(place1Type),
                              place1Bytes);
        else if (place1Type == kNoValue)
            registry.addKey(reg::LocalMachine, kToolKey);
        else if (place1Type == kRefused)
            registry.refuseOpen(reg::LocalMachine, kToolKey);
        // The folder is stored as text with its NUL, the way the launcher reads place 1.
        if (!place2Folder.isNull())
            registry.setValue(reg::LocalMachine, kFolderKey, QStringLiteral("MSINFO"), 1,
                              place2Folder.toLatin1() + '\0');
        rig.files.existing = existing;
        rig.files.failSearch = searchFails;
        rig.starter.refused = unstartable;

        rig.launcher.start();

        // The first place is always opened first, and the folder key is opened only when the row
        // falls back to it.
        QByteArrayList expectedKeys {kToolKey.toLatin1()};
        if (place2Tried)
            expectedKeys << kFolderKey.toLatin1();
        QCOMPARE(registry.openedPaths, expectedKeys);
        // Read rights only: write rights are refused to a user without elevation.
        for (const std::uint32_t access : std::as_const(registry.accessMasks))
            QCOMPARE(access, std::uint32_t(0x20019));
        // Every opened key was closed, on the failing paths too.
        QCOMPARE(registry.closes, registry.opens);
        QVERIFY(registry.openHandles.isEmpty());
        QCOMPARE(rig.files.asked, existenceTests);

        // A click makes at most one start attempt; a null expectation means none.
        QCOMPARE(rig.starter.attempts, attempted.isNull() ? QStringList() : QStringList {attempted});
        if (unavailable) {
            QVERIFY(rig.starter.started.isEmpty());
            QCOMPARE(rig.fakes.messageBox.shown.size(), 1);
            verifyUnavailableBox(rig.fakes.messageBox.shown.first());
        } else {
            QCOMPARE(rig.starter.started.size(), 1);
            // The first place's text is the whole command line, arguments and
            // all; the second place's names exactly the file, blanks and all.
            QCOMPARE(rig.starter.started.first().commandLine, read == ReadsTrue);
            QVERIFY(rig.starter.started.first().arguments.isEmpty());
            QCOMPARE(rig.starter.started.first().mode, WindowMode::Shown);
            QVERIFY(rig.fakes.messageBox.shown.isEmpty());
        }

        // The same place read on its own.
        registry.openedPaths.clear();
        registry.opens = registry.closes = 0;
        QString text;
        if (read == Throws) {
            QVERIFY_THROWS_EXCEPTION(
                    RuntimeError,
                    rig.launcher.keyValue(reg::LocalMachine, kToolKey, QStringLiteral("PATH"), text));
        } else {
            QCOMPARE(rig.launcher.keyValue(reg::LocalMachine, kToolKey, QStringLiteral("PATH"), text),
                     read == ReadsTrue);
        }
        QCOMPARE(text, readText);
        // One open and one close per read, even when the read throws.
        QCOMPARE(registry.opens, 1);
        QCOMPARE(registry.closes, 1);
        QVERIFY(registry.openHandles.isEmpty());
    }

    // Numbers add their digits to what the text held; a failure empties it and
    // an unknown type leaves it alone.
    void valueTextOnEntry()
    {
        Rig rig;
        rig.fakes.registry.setValue(reg::LocalMachine, kToolKey, QStringLiteral("N"), 4, number(1));
        // Type 3 holds two raw bytes, a type the launcher does not turn into text.
        rig.fakes.registry.setValue(reg::LocalMachine, kToolKey, QStringLiteral("B"), 3, "\x01\x02");

        // The "7" already in the text survives inside the result.
        QString text = QStringLiteral("7");
        QVERIFY(rig.launcher.keyValue(reg::LocalMachine, kToolKey, QStringLiteral("N"), text));
        QCOMPARE(text, QStringLiteral("&h7001"));

        text = QStringLiteral("kept");
        QVERIFY(rig.launcher.keyValue(reg::LocalMachine, kToolKey, QStringLiteral("B"), text));
        QCOMPARE(text, QStringLiteral("kept"));

        text = QStringLiteral("stale");
        // A missing value returns false and empties the text, and the key is still closed.
        QVERIFY(!rig.launcher.keyValue(reg::LocalMachine, kToolKey, QStringLiteral("gone"), text));
        QCOMPARE(text, QString());
        QCOMPARE(rig.fakes.registry.closes, rig.fakes.registry.opens);
    }

    void eachClickLooksUpAfresh()
    {
        // Nothing is cached between clicks: each start opens the key and queries the value again,
        // so a changed value is picked up.
        Rig rig;
        FakeRegistry &registry = rig.fakes.registry;
        registry.setValue(reg::LocalMachine, kToolKey, QStringLiteral("PATH"), 1, "C:\\A.exe");
        rig.launcher.start();
        registry.setValue(reg::LocalMachine, kToolKey, QStringLiteral("PATH"), 1, "C:\\B.exe");
        rig.launcher.start();

        QCOMPARE(registry.opens, 2);
        QCOMPARE(registry.queries, 2);
        QCOMPARE(rig.starter.attempts, (QStringList {"C:\\A.exe", "C:\\B.exe"}));

        // A tool that went away is not remembered either.
        registry.keys.clear();
        // With the keys gone this third click makes no start attempt, so attempts stays at two and
        // one box is shown.
        rig.launcher.start();
        QCOMPARE(rig.starter.attempts.size(), 2);
        QCOMPARE(rig.fakes.messageBox.shown.size(), 1);
        QCOMPARE(registry.closes, registry.opens);
    }

    // The desktop stand-in for the registry: the first listed viewer that is
    // an executable file on the search path, whatever folder it is in.
    void desktopRegistryFindsViewer()
    {
        QTemporaryDir first;
        QTemporaryDir second;
        QVERIFY(first.isValid() && second.isValid());
        auto makeFile = [](const QTemporaryDir &dir, const QString &name, bool executable) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("#!/bin/sh\n");
            file.close();
            QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
            if (executable)
                permissions |= QFileDevice::ExeOwner;
            QVERIFY(file.setPermissions(permissions));
        };
        // An existing file without execute permission is skipped.
        makeFile(first, QStringLiteral("hardinfo"), false);  // not runnable: passed over
        // lshw-gtk is executable and in the earlier folder, yet kinfocenter is expected, so folder
        // order does not decide which viewer is chosen.
        makeFile(first, QStringLiteral("lshw-gtk"), true);
        makeFile(second, QStringLiteral("kinfocenter"), true);
        const QString searchPath = first.path() + QDir::listSeparator() + second.path();
        const QString expected = QDir::toNativeSeparators(second.filePath(QStringLiteral("kinfocenter")));

        DesktopToolRegistry desktop(searchPath);
        Rig rig(&desktop);

        QString text;
        QVERIFY(rig.launcher.keyValue(reg::LocalMachine, kToolKey, QStringLiteral("PATH"), text));
        QCOMPARE(text, expected);

        rig.launcher.start();
        QCOMPARE(rig.starter.attempts, QStringList {expected});
        // A path read from the first place is started without any existence test.
        QVERIFY(rig.files.asked.isEmpty());
        QVERIFY(rig.fakes.messageBox.shown.isEmpty());

        // Stored as text with its NUL; too small a buffer asks for more.
        std::uintptr_t handle = 0;
        QCOMPARE(desktop.openKey(reg::LocalMachine, kToolKey.toStdString(), 0, reg::ReadAccess, handle),
                 reg::NoError);
        quint32 type = 0;
        // A 4-byte buffer is too small for the path, so the query reports MoreData and sets size
        // to the length needed.
        char small[4] = {};
        quint32 size = sizeof small;
        QCOMPARE(desktop.queryValue(handle, "PATH", type, small, size), reg::MoreData);
        // The needed length is the path in local 8-bit encoding plus one byte for the NUL.
        QCOMPARE(size, quint32(expected.toLocal8Bit().size() + 1));
        QCOMPARE(type, reg::TypeText);
        QCOMPARE(desktop.closeKey(handle), reg::NoError);
    }

    void desktopRegistryWithoutViewer_data()
    {
        // Covers both a folder that holds no viewer and an empty search path.
        QTest::addColumn<bool>("emptySearchPath");
        QTest::newRow("folder without viewers") << false;
        QTest::newRow("empty search path") << true;
    }

    void desktopRegistryWithoutViewer()
    {
        QFETCH(bool, emptySearchPath);
        QTemporaryDir empty;
        QVERIFY(empty.isValid());
        // A null QString gives the registry no folder to search.
        DesktopToolRegistry desktop(emptySearchPath ? QString() : empty.path());

        std::uintptr_t handle = 0;
        QCOMPARE(desktop.openKey(reg::LocalMachine, kToolKey.toStdString(), 0, reg::ReadAccess, handle),
                 reg::NoError);
        quint32 type = 0;
        char buffer[1024] = {};
        quint32 size = sizeof buffer;
        // With no viewer the tool key still opens, but its value is reported as not found.
        QCOMPARE(desktop.queryValue(handle, "PATH", type, buffer, size), reg::FileNotFound);
        QCOMPARE(desktop.closeKey(handle), reg::NoError);
        std::uintptr_t folderHandle = 0;
        // The folder key does not exist on the desktop registry, so the folder fallback finds
        // nothing either.
        QCOMPARE(desktop.openKey(reg::LocalMachine, kFolderKey.toStdString(), 0, reg::ReadAccess,
                                 folderHandle),
                 reg::FileNotFound);

        Rig rig(&desktop);
        // A click with no viewer starts nothing and shows the unavailable box.
        rig.launcher.start();
        QVERIFY(rig.starter.attempts.isEmpty());
        QCOMPARE(rig.fakes.messageBox.shown.size(), 1);
        verifyUnavailableBox(rig.fakes.messageBox.shown.first());
    }
};

QTEST_MAIN(TestSysInfo)
#include "test_sysinfo.moc"
