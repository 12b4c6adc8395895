/*
 * Checks how the main window ends and how it brings back the About window and the author card.
 * Ending at idle needs no question; with a task pending, a Yes/No question decides. The fake
 * message box can run code while it is open, and here that code is a countdown tick. Activating
 * the main window brings back the other shown windows, restores a minimized one and beeps, while
 * the first activation at start-up does not beep and builds neither window.
 */
#include "AboutWindow.h"
#include "AuthorCard.h"
#include "AutoSizeLabel.h"
#include "Countdown.h"
#include "FakeServices.h"
#include "Form.h"
#include "MainWindow.h"
#include "MainWindowFixture.h"
#include "WindowSurfacing.h"

#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <algorithm>

class TestExitAndSurfacing : public QObject, protected MainWindowFixture {
    Q_OBJECT

    void startMessageTask()
    {
        w->showMessageOption->setChecked(true);
        w->messageTextField->setPlainText(QStringLiteral("never shown"));
        w->okButton->click();
        // The caption switches to Cancel once the countdown runs, and every pending-task test
        // relies on that.
        QCOMPARE(w->okButton->text(), QStringLiteral("&Cancel"));
    }
private slots:
    void init() { openMainWindow(true); }
    void cleanup() { closeMainWindow(); }

    void idleEndsAtOnce_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("Exit") << 0;
        QTest::newRow("Esc") << 1;
        QTest::newRow("close button") << 2;
        QTest::newRow("Alt+X") << 3;
    }
    void idleEndsAtOnce()
    {
        QFETCH(int, how);
        // The four rows are the Exit button, Escape, a close request and Exit's access key.
        if (how == 0)
            w->exitButton->click();
        else if (how == 1)
            QTest::keyClick(w, Qt::Key_Escape);
        else if (how == 2)
            w->close();
        else
            QTest::keyClick(w, Qt::Key_X, Qt::AltModifier);
        // The count is polled, since the end may come after the event returns; an empty box list
        // means nothing was asked.
        QTRY_COMPARE(fakes->programEnd.ended, 1);
        QVERIFY(fakes->messageBox.shown.isEmpty());
    }

    void pendingAnsweredNoKeepsCounting_data()
    {
        QTest::addColumn<bool>("byClose");
        QTest::newRow("Exit") << false;
        QTest::newRow("close button") << true;
    }
    void pendingAnsweredNoKeepsCounting()
    {
        QFETCH(bool, byClose);
        startMessageTask();
        fakes->messageBox.answers = {MsgResult::No};
        // The tick runs while the question is shown, so the countdown must keep running through
        // the box.
        fakes->messageBox.whileOpen = [this](const MsgBoxRequest &) { behaviour<TaskModel>().tick(); };
        if (byClose)
            QVERIFY(!w->close());
        else
            w->exitButton->click();
        QCOMPARE(fakes->messageBox.shown.size(), 1);
        const MsgBoxRequest ask = fakes->messageBox.shown[0];
        QCOMPARE(ask.text, QStringLiteral("Are you sure you want to cancel the task?"));
        QCOMPARE(ask.title, QStringLiteral("Cancel"));
        QCOMPARE(ask.buttons, MsgButtons::YesNo);
        QCOMPARE(ask.icon, MsgIcon::Question);
        QCOMPARE(ask.defaultButton, MsgResult::No);
        QCOMPARE(fakes->programEnd.ended, 0);
        QVERIFY(w->isVisible());
        QCOMPARE(w->okButton->text(), QStringLiteral("&Cancel"));
        QCOMPARE(w->remainingTimeLine->text(),
                 QStringLiteral("Time Remaining for Task 00:00:29"));  // a tick came in the box
        QVERIFY(timer("Timer")->isActive());
    }

    void pendingAnsweredYesEndsWithoutTheAction()
    {
        startMessageTask();
        fakes->messageBox.answers = {MsgResult::Yes};
        w->exitButton->click();
        QCOMPARE(fakes->programEnd.ended, 1);
        // Yes ends the program at once, and the task's message is never shown.
        QCOMPARE(fakes->messageBox.shown.size(), 1);  // the question only, no message
    }

    void aboutItemAndCtrlD()
    {
        QTest::keyClick(w, Qt::Key_D, Qt::ControlModifier);
        AboutWindow *about = windows->about();
        QVERIFY(about);
        QTRY_VERIFY(about->isVisible());
        w->aboutAction->trigger();
        // A second request reuses the window already built, so the pointer is the same.
        QCOMPARE(windows->about(), about);  // no second About window
    }

    // The first activation asks about the other two windows without a beep,
    // and builds neither of them: the program starts with the main window
    // alone, and the others are built when the user first opens them.
    void firstActivationBuildsNoHiddenWindowAndDoesNotBeep()
    {
        QVERIFY(!windows->card());
        QVERIFY(!windows->about());
        QCOMPARE(fakes->beep.count, 0);
        // This local list hides the member of the same name for the rest of the test.
        const QWidgetList windows = QApplication::topLevelWidgets();
        QVERIFY(std::none_of(windows.cbegin(), windows.cend(), [this](QWidget *window) {
            // Any Form among the top-level windows other than the main one would be a hidden
            // window built too early.
            return window != w && qobject_cast<Form *>(window);
        }));
    }

    void activationBringsTheOtherWindowsBack()
    {
        AboutWindow &about = windows->showAbout();
        QVERIFY(QTest::qWaitForWindowActive(&about));
        w->activateWindow();
        // Each activation that brings another window back beeps once.
        QTRY_COMPARE(fakes->beep.count, 1);
        QTRY_VERIFY(about.isActiveWindow());

        AuthorCard &card = windows->showCard();
        QVERIFY(QTest::qWaitForWindowActive(&card));
        w->activateWindow();
        QTRY_COMPARE(fakes->beep.count, 2);
        QTRY_VERIFY(card.isActiveWindow());  // the author card wins over the About window
    }

    // A window manager may minimize the borderless windows whatever they ask;
    // the main window's activation brings them back restored.
    void activationRestoresAMinimizedWindow_data()
    {
        QTest::addColumn<bool>("card");
        QTest::newRow("About window") << false;
        QTest::newRow("author card") << true;
    }
    void activationRestoresAMinimizedWindow()
    {
        QFETCH(bool, card);
        // Both windows are handled as QWidget so that one test body covers either.
        QWidget &form = card ? static_cast<QWidget &>(windows->showCard())
                             : static_cast<QWidget &>(windows->showAbout());
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.setWindowState(form.windowState() | Qt::WindowMinimized);
        QTRY_VERIFY(form.isMinimized());
        w->activateWindow();
        QTRY_VERIFY(!form.isMinimized());
        QTRY_VERIFY(form.isActiveWindow());
        // There is one beep, for the activation that restored the window.
        QCOMPARE(fakes->beep.count, 1);
    }

    void closingTheCardHandsTheFocusThroughNoWindow()
    {
        AboutWindow &about = windows->showAbout();
        QVERIFY(QTest::qWaitForWindowActive(&about));
        AuthorCard &card = windows->showCard();
        QVERIFY(QTest::qWaitForWindowActive(&card));
        const int before = fakes->beep.count;
        card.unload();
        // Some window managers pass the focus on to nothing first, then to the main window.
        behaviour<WindowSurfacing>().activated(nullptr);
        QCOMPARE(fakes->beep.count, before + 1);
        QTRY_VERIFY(about.isActiveWindow());
    }

    void activationFromAnotherApplicationDoesNothing()
    {
        windows->showAbout();
        const int before = fakes->beep.count;
        // With no window just closed, a null activation means the focus went to another program,
        // and it is ignored.
        behaviour<WindowSurfacing>().activated(nullptr);
        QCOMPARE(fakes->beep.count, before);
    }
};

QTEST_MAIN(TestExitAndSurfacing)
#include "test_exit_and_surfacing.moc"
