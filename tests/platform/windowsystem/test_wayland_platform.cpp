/*
 * Checks which window system the program asks Qt for, given the platform variable, the X display
 * and the command line. It also checks whether the about window and the author card get the main
 * window as their transient parent. preferred returns "xcb;wayland" only when the user has chosen
 * no platform and an X display is set, and arguments passes that preference on by appending a
 * -platform pair to a copy of argv. The fixture opens a main window before each case and closes it
 * after, the table cases included.
 */
#include "MainWindowFixture.h"
#include "PlatformChoice.h"
#include "TransientWindows.h"

#include <QTest>
#include <QWindow>

// The window system the program asks Qt for, and how its windows are tied
// together where it runs on Wayland.
class TestWaylandPlatform : public QObject, private MainWindowFixture {
    Q_OBJECT
private slots:
    // Columns are QT_QPA_PLATFORM, DISPLAY, the arguments after the program name, and the result;
    // an empty result means nothing is imposed and Qt picks as it would on its own.
    void preferredPlatform_data()
    {
        QTest::addColumn<QByteArray>("qpaPlatform");
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QList<QByteArray>>("args");
        QTest::addColumn<QByteArray>("expected");
        const QList<QByteArray> none;
        QTest::newRow("X display reachable")
                << QByteArray() << QByteArray(":0") << none << QByteArray("xcb;wayland");
        QTest::newRow("no X display: Qt's choice") << QByteArray() << QByteArray() << none << QByteArray();
        QTest::newRow("QT_QPA_PLATFORM=wayland")
                << QByteArray("wayland") << QByteArray(":0") << none << QByteArray();
        QTest::newRow("QT_QPA_PLATFORM=xcb") << QByteArray("xcb") << QByteArray(":0") << none << QByteArray();
        QTest::newRow("-platform wayland") << QByteArray() << QByteArray(":0")
                                           << QList<QByteArray> {"-platform", "wayland"} << QByteArray();
        QTest::newRow("--platform wayland") << QByteArray() << QByteArray(":0")
                                            << QList<QByteArray> {"--platform", "wayland"} << QByteArray();
        // A bare "wayland" that follows no -platform is just another argument, and ":1" shows that
        // any set display counts, not only ":0".
        QTest::newRow("other arguments")
                << QByteArray() << QByteArray(":1") << QList<QByteArray> {"-style", "fusion", "wayland"}
                << QByteArray("xcb;wayland");
    }

    void preferredPlatform()
    {
        QFETCH(QByteArray, qpaPlatform);
        QFETCH(QByteArray, display);
        QFETCH(QList<QByteArray>, args);
        QFETCH(QByteArray, expected);
        QCOMPARE(platformchoice::preferred(qpaPlatform, display, args), expected);
    }

    void argumentsGainThePlatformOnlyWhenNoneIsChosen()
    {
        // A display is set so that, once the platform variable is gone, the preference applies and
        // is added.
        qputenv("DISPLAY", ":3");
        char name[] = "orvik-task-scheduler", style[] = "-style", fusion[] = "fusion";
        char *argv[] = {name, style, fusion, nullptr};
        // This test runs with QT_QPA_PLATFORM=offscreen: the user's choice.
        std::vector<char *> kept = platformchoice::arguments(3, argv);
        // The three arguments plus the terminating null, with nothing added.
        QCOMPARE(kept.size(), size_t(4));
        QCOMPARE(kept.back(), nullptr);
        const QByteArray chosen = qgetenv("QT_QPA_PLATFORM");
        // The variable is put back before any comparison, since a failing QCOMPARE returns at once
        // and would leave later cases without it.
        qunsetenv("QT_QPA_PLATFORM");
        std::vector<char *> added = platformchoice::arguments(3, argv);
        qputenv("QT_QPA_PLATFORM", chosen);
        // The original three, then -platform and its value appended, then the null: 3 + 2 + 1 = 6.
        QCOMPARE(added.size(), size_t(6));
        QCOMPARE(QByteArray(added[0]), QByteArray(name));
        QCOMPARE(QByteArray(added[3]), QByteArray("-platform"));
        QCOMPARE(QByteArray(added[4]), QByteArray("xcb;wayland"));
        QCOMPARE(added[5], nullptr);
    }

    void init() { openMainWindow(true); }
    void cleanup() { closeMainWindow(); }

    void aboutWindowsAreTransientOnWayland()
    {
        TransientWindows transients(w, true);
        AboutWindow &about = windows->showAbout();
        AuthorCard &card = windows->showCard();
        // Checked first because windowHandle is null for a widget without a native window, and the
        // comparisons below would dereference it.
        QVERIFY(about.windowHandle() && card.windowHandle());
        QCOMPARE(about.windowHandle()->transientParent(), w->windowHandle());
        QCOMPARE(card.windowHandle()->transientParent(), w->windowHandle());
    }

    void aboutWindowsStandAloneElsewhere()
    {
        // The main window's own instance is off on this platform.
        AboutWindow &about = windows->showAbout();
        QVERIFY(about.windowHandle());
        QCOMPARE(about.windowHandle()->transientParent(), nullptr);
    }
};

QTEST_MAIN(TestWaylandPlatform)
#include "test_wayland_platform.moc"
