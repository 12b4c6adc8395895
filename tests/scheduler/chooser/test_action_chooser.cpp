#include "ActionChooser.h"
#include "AutoSizeLabel.h"
#include "FakeServices.h"
#include "Form.h"
#include "FrmMain.h"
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

    ActionChooser &chooser() { return w->actionChooser(); }
    // Runs the running animation to its end; returns the frame heights seen
    // and the window heights after each tick.
    QList<double> animate(QList<double> *windowHeights = nullptr)
    {
        QList<double> frames;
        for (int guard = 0; guard < 100 && (w->Timer1->isActive() || w->Timer2->isActive()); ++guard) {
            if (w->Timer1->isActive())
                chooser().Timer1_Timer();
            else
                chooser().Timer2_Timer();
            frames << chooser().frameHeight();
            if (windowHeights)
                *windowHeights << w->outerHeightTwips();
        }
        return frames;
    }

private slots:
    void init()
    {
        openMainWindow(true);
        animate();  // the start-up animation stops at once
    }
    void cleanup() { closeMainWindow(); }

    void startsInTheProgramLayout()
    {
        QVERIFY(w->OpSP->isChecked());
        QVERIFY(w->TxtPrg->isVisible() && w->CmdPrg->isVisible() && w->LblPrg->isVisible());
        QVERIFY(!w->TxtMTitle->isVisible() && !w->TxtMText->isVisible());
        QVERIFY(!w->CmdOK->isEnabled());
        QCOMPARE(w->Frame1->height(), twips::toPx(2415));
        QCOMPARE(w->Lbl->y(), twips::toPx(4380));
        QCOMPARE(w->OpDM->y(), twips::toPx(1680));
    }

    void layoutsSwitchAtOnceAndKeepWhatWasTyped()
    {
        w->TxtPrg->setText(QStringLiteral("/usr/bin/true"));
        w->OpDM->click();
        QCOMPARE(w->OpDM->y(), twips::toPx(1080));
        QCOMPARE(w->Lbl->y(), twips::toPx(5040));
        QVERIFY(!w->TxtPrg->isVisible() && !w->CmdPrg->isVisible() && !w->LblPrg->isVisible());
        QVERIFY(w->TxtMTitle->isVisible() && w->TxtMText->isVisible() && w->LblMTitle->isVisible()
                && w->LblMText->isVisible());
        w->TxtMText->setPlainText(QStringLiteral("hello"));
        w->OpSP->click();
        QCOMPARE(w->OpDM->y(), twips::toPx(1680));
        QCOMPARE(w->Lbl->y(), twips::toPx(4380));
        QCOMPARE(w->TxtPrg->text(), QStringLiteral("/usr/bin/true"));
        QCOMPARE(w->TxtMText->toPlainText(), QStringLiteral("hello"));
    }

    void okRule()
    {
        struct Step {
            const char *what;
            std::function<void()> act;
            bool okEnabled;
        };
        const QList<Step> steps {
                {"one character in the program", [&] { QTest::keyClick(w->TxtPrg, Qt::Key_A); }, true},
                {"deleted again", [&] { QTest::keyClick(w->TxtPrg, Qt::Key_Backspace); }, false},
                {"blanks count as text", [&] { w->TxtPrg->setText(QStringLiteral("  ")); }, true},
                {"message chosen, text empty", [&] { w->OpDM->click(); }, false},
                {"title does not count", [&] { w->TxtMTitle->setText(QStringLiteral("T")); }, false},
                {"message text typed", [&] { w->TxtMText->setPlainText(QStringLiteral("m")); }, true},
                {"program chosen again: its path is there", [&] { w->OpSP->click(); }, true},
                {"program emptied", [&] { w->TxtPrg->clear(); }, false},
                {"message chosen again: its text is there", [&] { w->OpDM->click(); }, true},
        };
        for (const Step &step : steps) {
            step.act();
            QVERIFY2(w->CmdOK->isEnabled() == step.okEnabled, step.what);
        }
    }

    // The steps themselves are the heights' own test; here the frame
    // follows them on screen.
    void frameGrowsAndShrinksOnScreen()
    {
        w->OpDM->click();
        chooser().Timer1_Timer();
        QCOMPARE(w->Frame1->height(), twips::toPx(2545));
        animate();
        QCOMPARE(w->Frame1->height(), twips::toPx(4215));

        w->OpSP->click();
        chooser().Timer2_Timer();
        QCOMPARE(w->Frame1->height(), twips::toPx(4085));
        animate();
        QCOMPARE(w->Frame1->height(), twips::toPx(2415));
    }

    void windowGrowsTo6620AndBackTo5920()
    {
        // The window opens counted as 5920 high, whatever its frame.
        QCOMPARE(w->outerHeightTwips(), 5920.0);
        const int opened = w->height();
        const int frame = w->frameGeometry().height() - opened;
        w->OpDM->click();
        QList<double> windowHeights;
        animate(&windowHeights);
        QCOMPARE(windowHeights.size(), 15);
        QCOMPARE(windowHeights[12], 6570.0);
        QCOMPARE(windowHeights[13], 6620.0);
        QCOMPARE(windowHeights[14], 6620.0);  // the settling tick leaves the window alone
        QCOMPARE(w->height(), opened + twips::toPx(700));
        QCOMPARE(w->frameGeometry().height(), opened + twips::toPx(700) + frame);

        w->OpSP->click();
        windowHeights.clear();
        animate(&windowHeights);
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
        const int client = w->clientArea()->height();
        const int grown = opened + twips::toPx(700);
        for (int round = 0; round < 4; ++round) {
            w->OpDM->click();
            animate();
            QCOMPARE(w->height(), grown);
            QCOMPARE(w->clientArea()->height(), client + twips::toPx(700));
            w->OpSP->click();
            animate();
            QCOMPARE(w->height(), opened);
            QCOMPARE(w->clientArea()->height(), client);
        }
        // Switching back before an animation has ended.
        for (int ticks = 1; ticks < 15; ticks += 3) {
            w->OpDM->click();
            for (int i = 0; i < ticks; ++i)
                chooser().Timer1_Timer();
            w->OpSP->click();
            animate();
            QCOMPARE(w->height(), opened);
            w->OpDM->click();
            animate();
            w->OpSP->click();
            for (int i = 0; i < ticks; ++i)
                chooser().Timer2_Timer();
            w->OpDM->click();
            animate();
            QCOMPARE(w->height(), grown);
            w->OpSP->click();
            animate();
            QCOMPARE(w->height(), opened);
        }
    }

    void theWindowStopsNearItsBound()
    {
        w->setOuterHeightTwips(6579);
        w->OpDM->click();
        QList<double> windowHeights;
        animate(&windowHeights);
        QCOMPARE(windowHeights.last(), 6629.0);
    }

    void overlappingSwitchesSettleAtTheChosenHeight()
    {
        w->OpDM->click();
        for (int i = 0; i < 5; ++i)
            chooser().Timer1_Timer();
        w->OpSP->click();
        QVERIFY(!w->Timer1->isActive());
        animate();
        QCOMPARE(chooser().frameHeight(), 2415.0);

        w->OpDM->click();
        chooser().Timer1_Timer();
        w->OpSP->click();
        chooser().Timer2_Timer();
        w->OpDM->click();
        QVERIFY(!w->Timer2->isActive());
        animate();
        QCOMPARE(chooser().frameHeight(), 4215.0);
    }

    void animationTicksAtAFrameRate()
    {
        QVERIFY(w->Timer1->interval() >= 10 && w->Timer1->interval() <= 20);
        QVERIFY(w->Timer2->interval() >= 10 && w->Timer2->interval() <= 20);
        w->OpDM->click();
        QTRY_VERIFY(!w->Timer1->isActive());  // really runs to its end on its own
        QCOMPARE(chooser().frameHeight(), 4215.0);
    }
};

QTEST_MAIN(TestActionChooser)
#include "test_action_chooser.moc"
