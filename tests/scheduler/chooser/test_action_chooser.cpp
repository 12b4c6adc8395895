/*
 * Drives the main window's action chooser through its two layouts, starting a program or showing a
 * message. It checks the layout positions in twips, the rule that enables OK, and the animation
 * that grows the frame from 2415 to 4215 twips and the window by 700. Timer1 runs the growing
 * animation and Timer2 the shrinking one. The animate helper calls the matching step by hand while
 * either timer is active, so most cases run without waiting on the clock. Each case opens a fresh
 * main window and lets its start-up animation finish first.
 */
#include "ActionChooser.h"
#include "AutoSizeLabel.h"
#include "FakeServices.h"
#include "Form.h"
#include "MainWindow.h"
#include "MainWindowFixture.h"
#include "Twips.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

class TestActionChooser : public QObject, protected MainWindowFixture {
    Q_OBJECT

    ActionChooser &chooser() { return behaviour<ActionChooser>(); }
    // Runs the running animation to its end; returns the frame heights seen
    // and the window heights after each tick.
    QList<double> animate(QList<double> *windowHeights = nullptr)
    {
        // The step is chosen from whichever timer is active, Timer1 first, and the loop ends when
        // both have stopped. The guard caps it at 100 ticks, so an animation that never stops
        // fails the comparisons instead of hanging.
        QList<double> frames;
        for (int guard = 0; guard < 100 && (timer("Timer1")->isActive() || timer("Timer2")->isActive());
             ++guard) {
            if (timer("Timer1")->isActive())
                chooser().growStep();
            else
                chooser().shrinkStep();
            frames << chooser().frameHeight();
            // Window heights are recorded only when a list is passed.
            if (windowHeights)
                *windowHeights << w->outerHeightTwips();
        }
        return frames;
    }

private slots:
    void init()
    {
        openMainWindow(true);
        // Draining here means every case begins at rest, with no timer running.
        animate();  // the start-up animation stops at once
    }
    void cleanup() { closeMainWindow(); }

    void startsInTheProgramLayout()
    {
        QVERIFY(w->startProgramOption->isChecked());
        QVERIFY(w->programField->isVisible() && w->browseButton->isVisible() && w->programLabel->isVisible());
        QVERIFY(!w->messageTitleField->isVisible() && !w->messageTextField->isVisible());
        QVERIFY(!w->okButton->isEnabled());
        // Program layout: the frame is 2415 high, the message option sits at 1680 and the time
        // line at 4380.
        QCOMPARE(w->actionFrame->height(), twips::toPx(2415));
        QCOMPARE(w->remainingTimeLine->y(), twips::toPx(4380));
        QCOMPARE(w->showMessageOption->y(), twips::toPx(1680));
    }

    void layoutsSwitchAtOnceAndKeepWhatWasTyped()
    {
        w->programField->setText(QStringLiteral("/usr/bin/true"));
        w->showMessageOption->click();
        // The message layout moves the option up 600 and the time line down 660 at the click
        // itself, before any animation tick.
        QCOMPARE(w->showMessageOption->y(), twips::toPx(1080));
        QCOMPARE(w->remainingTimeLine->y(), twips::toPx(5040));
        QVERIFY(!w->programField->isVisible() && !w->browseButton->isVisible()
                && !w->programLabel->isVisible());
        QVERIFY(w->messageTitleField->isVisible() && w->messageTextField->isVisible()
                && w->messageTitleLabel->isVisible() && w->messageTextLabel->isVisible());
        w->messageTextField->setPlainText(QStringLiteral("hello"));
        w->startProgramOption->click();
        QCOMPARE(w->showMessageOption->y(), twips::toPx(1680));
        QCOMPARE(w->remainingTimeLine->y(), twips::toPx(4380));
        QCOMPARE(w->programField->text(), QStringLiteral("/usr/bin/true"));
        QCOMPARE(w->messageTextField->toPlainText(), QStringLiteral("hello"));
    }

    // The steps run in order on one window, each starting from the state the one before left. OK
    // is enabled when the shown layout's own field has text: the path for a program, the message
    // text for a message. The title is ignored and blanks count.
    void okRule()
    {
        struct Step {
            const char *what;
            std::function<void()> act;
            bool okEnabled;
        };
        const QList<Step> steps {
                {"one character in the program", [&] { QTest::keyClick(w->programField, Qt::Key_A); }, true},
                {"deleted again", [&] { QTest::keyClick(w->programField, Qt::Key_Backspace); }, false},
                {"blanks count as text", [&] { w->programField->setText(QStringLiteral("  ")); }, true},
                {"message chosen, text empty", [&] { w->showMessageOption->click(); }, false},
                {"title does not count", [&] { w->messageTitleField->setText(QStringLiteral("T")); }, false},
                {"message text typed", [&] { w->messageTextField->setPlainText(QStringLiteral("m")); }, true},
                {"program chosen again: its path is there", [&] { w->startProgramOption->click(); }, true},
                {"program emptied", [&] { w->programField->clear(); }, false},
                {"message chosen again: its text is there", [&] { w->showMessageOption->click(); }, true},
        };
        for (const Step &step : steps) {
            step.act();
            // The step's name is printed when its expectation fails.
            QVERIFY2(w->okButton->isEnabled() == step.okEnabled, step.what);
        }
    }

    // The steps themselves are the heights' own test; here the frame
    // follows them on screen.
    void frameGrowsAndShrinksOnScreen()
    {
        w->showMessageOption->click();
        // One grow step adds 130 twips: 2415 + 130 = 2545, and the remaining ticks settle on 4215.
        chooser().growStep();
        QCOMPARE(w->actionFrame->height(), twips::toPx(2545));
        animate();
        QCOMPARE(w->actionFrame->height(), twips::toPx(4215));

        w->startProgramOption->click();
        // One shrink step: 4215 - 130 = 4085.
        chooser().shrinkStep();
        QCOMPARE(w->actionFrame->height(), twips::toPx(4085));
        animate();
        QCOMPARE(w->actionFrame->height(), twips::toPx(2415));
    }

    void windowGrowsTo6620AndBackTo5920()
    {
        // The window opens counted as 5920 high, whatever its frame.
        QCOMPARE(w->outerHeightTwips(), 5920.0);
        const int opened = w->height();
        // The height of the decorations around the client area, checked below to be unchanged by
        // the resize.
        const int frame = w->frameGeometry().height() - opened;
        w->showMessageOption->click();
        QList<double> windowHeights;
        animate(&windowHeights);
        // Fourteen 50-twip steps from 5920 reach 6620, plus one settling tick. Index 12 is 5920 +
        // 13 × 50 = 6570 and index 13 is 6620.
        QCOMPARE(windowHeights.size(), 15);
        QCOMPARE(windowHeights[12], 6570.0);
        QCOMPARE(windowHeights[13], 6620.0);
        QCOMPARE(windowHeights[14], 6620.0);  // the settling tick leaves the window alone
        // Measured against the opening height, so the 700 twips hold whatever size a desktop gives
        // the frame.
        QCOMPARE(w->height(), opened + twips::toPx(700));
        QCOMPARE(w->frameGeometry().height(), opened + twips::toPx(700) + frame);

        w->startProgramOption->click();
        windowHeights.clear();
        animate(&windowHeights);
        // Fourteen steps of 50 back down: 6620 - 14 × 50 = 5920.
        QCOMPARE(windowHeights[13], 5920.0);
        QCOMPARE(windowHeights.last(), 5920.0);
        QCOMPARE(w->height(), opened);
        QCOMPARE(w->frameGeometry().height(), opened + frame);
    }

    // However tall the frame is (offscreen draws none or a thin one, a desktop
    // its own), the program layout comes back to the height the window opened
    // with and the message layout is 700 twips taller, after any switches.
    void everyRoundTripEndsAtTheOpeningHeight()
    {
        const int opened = w->height();
        const int client = w->clientArea->height();
        const int grown = opened + twips::toPx(700);
        // Four full round trips check that pixel rounding does not make the height drift.
        for (int round = 0; round < 4; ++round) {
            w->showMessageOption->click();
            animate();
            QCOMPARE(w->height(), grown);
            QCOMPARE(w->clientArea->height(), client + twips::toPx(700));
            w->startProgramOption->click();
            animate();
            QCOMPARE(w->height(), opened);
            QCOMPARE(w->clientArea->height(), client);
        }
        // Switching back before an animation has ended.
        for (int ticks = 1; ticks < 15; ticks += 3) {
            w->showMessageOption->click();
            for (int i = 0; i < ticks; ++i)
                chooser().growStep();
            w->startProgramOption->click();
            animate();
            QCOMPARE(w->height(), opened);
            w->showMessageOption->click();
            animate();
            w->startProgramOption->click();
            for (int i = 0; i < ticks; ++i)
                chooser().shrinkStep();
            w->showMessageOption->click();
            animate();
            QCOMPARE(w->height(), grown);
            w->startProgramOption->click();
            animate();
            QCOMPARE(w->height(), opened);
        }
    }

    void theWindowStopsNearItsBound()
    {
        // 6579 is still below the grow bound, so one 50-twip step brings it to 6629 and no further
        // step moves it.
        w->setOuterHeightTwips(6579);
        w->showMessageOption->click();
        QList<double> windowHeights;
        animate(&windowHeights);
        QCOMPARE(windowHeights.last(), 6629.0);
    }

    void overlappingSwitchesSettleAtTheChosenHeight()
    {
        w->showMessageOption->click();
        for (int i = 0; i < 5; ++i)
            chooser().growStep();
        w->startProgramOption->click();
        // Choosing the program layout mid-growth stops Timer1 at once; the shrink starts from the
        // current frame height and still ends on 2415.
        QVERIFY(!timer("Timer1")->isActive());
        animate();
        QCOMPARE(chooser().frameHeight(), 2415.0);

        w->showMessageOption->click();
        chooser().growStep();
        w->startProgramOption->click();
        chooser().shrinkStep();
        w->showMessageOption->click();
        // Likewise, choosing the message layout mid-shrink stops Timer2, and the frame settles on
        // 4215.
        QVERIFY(!timer("Timer2")->isActive());
        animate();
        QCOMPARE(chooser().frameHeight(), 4215.0);
    }

    void animationTicksAtAFrameRate()
    {
        // Intervals between 10 and 20 ms give 50 to 100 ticks a second.
        QVERIFY(timer("Timer1")->interval() >= 10 && timer("Timer1")->interval() <= 20);
        QVERIFY(timer("Timer2")->interval() >= 10 && timer("Timer2")->interval() <= 20);
        w->showMessageOption->click();
        // Here the real timer drives the steps; QTRY_VERIFY polls until Timer1 stops or its
        // timeout runs out.
        QTRY_VERIFY(!timer("Timer1")->isActive());  // really runs to its end on its own
        QCOMPARE(chooser().frameHeight(), 4215.0);
    }
};

QTEST_MAIN(TestActionChooser)
#include "test_action_chooser.moc"
