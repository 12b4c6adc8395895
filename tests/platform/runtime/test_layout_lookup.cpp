/*
 * Checks LayoutBuilder::get, which finds a control built from a ControlSpec table by its name and
 * type. Right lookups return the widget; wrong ones must end the process, so main doubles as the
 * child process. Given --wrong-name or --wrong-type, it makes a single bad lookup instead of
 * running the tests. The test starts this same program again with each flag and expects a crash
 * exit plus the matching message on stderr.
 */
#include "Layout.h"

#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>

namespace {

// Two controls: a push button CmdGo captioned &Go and a text box TxtName.
const QList<ControlSpec> kTable {
        {QStringLiteral("CmdGo"), ControlKind::PushButton, QString(), QStringLiteral("&Go"), 0, 0, 1200, 375,
         0},
        {QStringLiteral("TxtName"), ControlKind::TextBox, QString(), QString(), 0, 600, 1200, 315, 1},
};

// Run in a child process: a lookup that must stop the program.
int lookUp(const QString &how)
{
    QWidget client;
    const LayoutBuilder layout(&client, kTable);
    if (how == QStringLiteral("--wrong-name"))
        layout.get<QPushButton>(QStringLiteral("CmdGone"));
    else
        layout.get<QLineEdit>(QStringLiteral("CmdGo"));
    // Reached only if get did not stop the program; the normal exit then fails the CrashExit check
    // in the parent.
    return 0;
}

}  // namespace

// A window's code finds its controls by the layout's names; a wrong name or
// type is a programming error that must show at once, not as a crash later.
class TestLayoutLookup : public QObject {
    Q_OBJECT

private slots:
    void rightNameAndType()
    {
        QWidget client;
        const LayoutBuilder layout(&client, kTable);
        QCOMPARE(layout.get<QPushButton>(QStringLiteral("CmdGo"))->text(), QStringLiteral("&Go"));
        QVERIFY(layout.get<QLineEdit>(QStringLiteral("TxtName")));
    }

    void wrongLookupStopsTheProgram_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("said");
        QTest::newRow("no such name") << "--wrong-name"
                                      << "no QPushButton named \"CmdGone\"";
        QTest::newRow("another type") << "--wrong-type"
                                      << "no QLineEdit named \"CmdGo\"";
    }
    void wrongLookupStopsTheProgram()
    {
        QFETCH(QString, how);
        QFETCH(QString, said);
        QProcess child;
        // The offscreen platform lets the child build widgets without a display.
        child.start(QCoreApplication::applicationFilePath(),
                    {how, QStringLiteral("-platform"), QStringLiteral("offscreen")});
        QVERIFY(child.waitForFinished(30000));
        // CrashExit means the child ended abnormally rather than returning from main.
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        QVERIFY2(QString::fromLocal8Bit(child.readAllStandardError()).contains(said), qPrintable(said));
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc > 1 && QByteArray(argv[1]).startsWith("--wrong-"))
        return lookUp(QString::fromLocal8Bit(argv[1]));
    TestLayoutLookup test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_layout_lookup.moc"
