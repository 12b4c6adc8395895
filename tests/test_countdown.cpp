/*
 * Tests the countdown that starts when OK is clicked. While it runs, the form's inputs are locked,
 * OK reads &Cancel, and the label shows the remaining time. At zero the next tick shows the chosen
 * message, or starts the program through FakeLauncher, then resets the form. Ticks are delivered
 * by calling Timer_Timer directly. tickAfter first moves the fake clock, which lets a test pose
 * late ticks and suspends. The fake message box records each box and can run whileOpen, which lets
 * ticks arrive while a modal box is still open.
 */
#include "platform/AutoSizeLabel.h"
#include "platform/Form.h"
#include "platform/RuntimeError.h"
#include "scheduler/Countdown.h"
#include "scheduler/FrmMain.h"
#include "scheduler/ProgramLauncher.h"
#include "tests/support/FakeServices.h"
#include "tests/support/MainWindowFixture.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include "platform/UpDown.h"
#include <QGroupBox>

namespace {

// Records each program it is asked to start; while failuresLeft is above zero, each call uses one
// up and throws. For example, failuresLeft = 1 fails the first launch and lets the second through.
class FakeLauncher : public ProgramLauncher {
public:
    void launch(const QString &program) override
    {
        attempts << program;
        if (failuresLeft > 0) {
            --failuresLeft;
            throw RuntimeError(QStringLiteral("Permission denied"));
        }
    }
    QStringList attempts;
    int failuresLeft = 0;
};

// Every running label starts with this, followed by hh:mm:ss.
const QString kPrefix = QStringLiteral("Time Remaining for Task ");

}  // namespace

// The launcher member outlives each test and is handed to the window's countdown in init.
class TestCountdown : public QObject, protected MainWindowFixture {
    Q_OBJECT
    FakeLauncher launcher;

    // Txt1[0], [1], [2] take hours, minutes and seconds as raw text.
    void setPeriod(const QString &h, const QString &m, const QString &s)
    {
        w->Txt1[0]->setText(h);
        w->Txt1[1]->setText(m);
        w->Txt1[2]->setText(s);
    }
    void chooseMessage(const QString &title, const QString &text)
    {
        w->OpDM->setChecked(true);
        w->TxtMTitle->setText(title);
        w->TxtMText->setPlainText(text);
    }
    // Leaves the clock where it is; each such tick still takes one second off, as the thirty-tick
    // test shows.
    void tick(int times = 1)
    {
        for (int i = 0; i < times; ++i)
            w->countdown().Timer_Timer();
    }
    // A tick as the timer delivers it, `ms` after the one before on a clock
    // that runs through suspend.
    void tickAfter(int ms)
    {
        fakes->clock.advance(ms);
        tick();
    }
    bool inputsEnabled() const
    {
        // The controls the countdown disables while it runs; CmdExit is not among them and stays
        // enabled.
        const QList<QWidget *> inputs{w->Frame1, w->OpSP, w->TxtPrg, w->CmdPrg, w->OpDM, w->TxtMTitle,
                                      w->TxtMText, w->Frame2, w->Txt1[0], w->Txt1[2], w->UD1[1], w->Lbl1[2]};
        for (QWidget *c : inputs)
            if (!c->isEnabled())
                return false;
        return true;
    }

private slots:
    void init()
    {
        // Fresh attempts and failure count for each test, since the member is reused.
        launcher = FakeLauncher();
        openMainWindow(false);
        // Done after the window is opened, since the countdown belongs to w.
        w->countdown().setLauncher(&launcher);
    }
    void cleanup() { closeMainWindow(); }

    void defaultPeriodCountsThirtyTicksThenActs()
    {
        // The period fields are left at their defaults, which give 30 seconds.
        chooseMessage(QStringLiteral("Tea"), QStringLiteral("Line one\nLine two"));
        w->CmdOK->click();
        QCOMPARE(w->CmdOK->text(), QStringLiteral("&Cancel"));
        QVERIFY(w->Lbl->isVisibleTo(w));
        QCOMPARE(w->Lbl->text(), kPrefix + "00:00:30");
        QVERIFY(w->Timer->isActive());
        QCOMPARE(w->Timer->timerType(), Qt::PreciseTimer);
        QCOMPARE(w->Timer->interval(), 1000);
        QVERIFY(!inputsEnabled());
        QVERIFY(w->CmdExit->isEnabled());

        tick();
        QCOMPARE(w->Lbl->text(), kPrefix + "00:00:29");
        tick(29);
        QCOMPARE(w->Lbl->text(), kPrefix + "00:00:00");
        QVERIFY(fakes->messageBox.shown.isEmpty());

        // The thirty-first tick, the one after 00:00:00 is shown, carries the message out;
        // reaching zero alone does nothing.
        tick();
        QCOMPARE(fakes->messageBox.shown.size(), 1);
        const MsgBoxRequest box = fakes->messageBox.shown.first();
        QCOMPARE(box.text, QStringLiteral("Line one\nLine two"));
        QCOMPARE(box.title, QStringLiteral("Tea"));
        QCOMPARE(box.buttons, MsgButtons::Ok);
        QCOMPARE(box.icon, MsgIcon::None);
        QCOMPARE(w->CmdOK->text(), QStringLiteral("&OK"));
        QVERIFY(!w->Lbl->isVisibleTo(w));
        QCOMPARE(w->Lbl->text(), QString());
        QVERIFY(!w->Timer->isActive());
        QVERIFY(inputsEnabled());
    }

    void firstTicks_data()
    {
        QTest::addColumn<QString>("h");
        QTest::addColumn<QString>("m");
        QTest::addColumn<QString>("s");
        QTest::addColumn<QString>("atStart");
        QTest::addColumn<QString>("afterFirstTick");
        QTest::addColumn<int>("count");
        // With a zero period the very first tick acts, so afterFirstTick goes unused.
        QTest::newRow("zero") << "00" << "00" << "00" << "00:00:00" << "" << 0;
        // The start label echoes the fields as typed ("00:05:"), while the empty seconds count as
        // 0: 5 × 60 = 300 s.
        QTest::newRow("empty seconds") << "00" << "05" << "" << "00:05:" << "00:04:59" << 300;
        // 99 × 3600 + 59 × 60 + 59 = 359999 s, the most the fields allow.
        QTest::newRow("largest") << "99" << "59" << "59" << "99:59:59" << "99:59:58" << 359999;
        QTest::newRow("twelve hours") << "12" << "00" << "00" << "12:00:00" << "11:59:59" << 43200;
        QTest::newRow("ten hours one second") << "10" << "00" << "01" << "10:00:01" << "10:00:00" << 36001;
        // The start label shows "4x" as typed, but only its leading 4 is counted.
        QTest::newRow("pasted text counts its leading number") << "00" << "00" << "4x" << "00:00:4x" << "00:00:03" << 4;
    }
    void firstTicks()
    {
        QFETCH(QString, h);
        QFETCH(QString, m);
        QFETCH(QString, s);
        QFETCH(QString, atStart);
        QFETCH(QString, afterFirstTick);
        QFETCH(int, count);
        chooseMessage(QString(), QStringLiteral("due"));
        setPeriod(h, m, s);
        w->CmdOK->click();
        QCOMPARE(w->Lbl->text(), kPrefix + atStart);
        QCOMPARE(w->countdown().remainingSeconds(), count);
        tick();
        if (count == 0) {
            QCOMPARE(fakes->messageBox.shown.size(), 1);
            QCOMPARE(w->CmdOK->text(), QStringLiteral("&OK"));
        } else {
            QCOMPARE(w->Lbl->text(), kPrefix + afterFirstTick);
            QVERIFY(fakes->messageBox.shown.isEmpty());
        }
    }

    // The gaps between ticks on the clock; "" as the line: the action was
    // carried out at the last tick.
    void lostTimeIsCaughtUp_data()
    {
        // Worked rows: gaps 1000 + 1000 + 6000 + 1000 = 9000 ms off 10 s leave 00:00:01. And 1000
        // + 1201000 ms = 1202 s off 359999 leave 358797 s, shown as 99:39:57. An early 996 ms tick
        // still counts one second.
        QTest::addColumn<QString>("period");
        QTest::addColumn<QList<int>>("gaps");
        QTest::addColumn<QString>("shown");
        QTest::newRow("ticks a few ms early or late") << "00:00:30"
            << QList<int>{1003, 996, 1004, 998, 1001, 997} << "00:00:24";
        QTest::newRow("held up for less than a second") << "00:00:10"
            << QList<int>{1000, 1700, 300, 1950, 50, 1000} << "00:00:04";
        QTest::newRow("stopped for five seconds mid-countdown") << "00:00:10"
            << QList<int>{1000, 1000, 6000, 1000} << "00:00:01";
        QTest::newRow("stopped before the first tick") << "00:00:10"
            << QList<int>{5500} << "00:00:05";
        QTest::newRow("a fraction behind after a wake-up, then jitter") << "00:00:10"
            << QList<int>{1000, 5999, 1002, 997, 1003} << "00:00:01";
        QTest::newRow("asleep 20 minutes of 100 hours") << "99:59:59"
            << QList<int>{1000, 1201000} << "99:39:57";
        QTest::newRow("wakes as the line reaches zero") << "00:00:10"
            << QList<int>{1000, 9000} << "00:00:00";
        QTest::newRow("wakes after the due time") << "00:00:10"
            << QList<int>{1000, 10000} << "";
        QTest::newRow("wakes long past the end") << "00:00:10"
            << QList<int>{1000, 3600000} << "";
    }
    void lostTimeIsCaughtUp()
    {
        QFETCH(QString, period);
        QFETCH(QList<int>, gaps);
        QFETCH(QString, shown);
        chooseMessage(QStringLiteral("T"), QStringLiteral("due"));
        const QStringList hms = period.split(u':');
        setPeriod(hms[0], hms[1], hms[2]);
        // An arbitrary nonzero start, so nothing depends on the clock beginning at zero.
        fakes->clock.now = 123456789;
        w->CmdOK->click();
        // Ticks in the open box must not carry the action out again.
        fakes->messageBox.whileOpen = [this](const MsgBoxRequest &) { tickAfter(5000); };
        for (int gap : gaps)
            tickAfter(gap);
        // An empty line means exactly one box was shown and the form is back at rest.
        if (shown.isEmpty()) {
            QCOMPARE(fakes->messageBox.shown.size(), 1);
            QCOMPARE(fakes->messageBox.shown.first().text, QStringLiteral("due"));
            QCOMPARE(w->CmdOK->text(), QStringLiteral("&OK"));
            QVERIFY(!w->Lbl->isVisibleTo(w));
            QVERIFY(!w->Timer->isActive());
            QVERIFY(inputsEnabled());
        } else {
            QCOMPARE(w->Lbl->text(), kPrefix + shown);
            QVERIFY(fakes->messageBox.shown.isEmpty());
            QCOMPARE(w->CmdOK->text(), QStringLiteral("&Cancel"));
        }
    }

    // A one-hour program task whose due time passes during a two-hour sleep: the catch-up tick
    // launches once, not once per missed second. Its failure keeps the task running at zero, and
    // the next tick retries, succeeds and resets the form.
    void programDueDuringSleepStartsOnceAndRetriesOnError()
    {
        w->OpSP->setChecked(true);
        w->TxtPrg->setText(QStringLiteral("/opt/tool/run"));
        setPeriod("01", "00", "00");
        launcher.failuresLeft = 1;
        w->CmdOK->click();
        tickAfter(1000);
        QVERIFY(launcher.attempts.isEmpty());
        tickAfter(2 * 3600 * 1000);
        QCOMPARE(launcher.attempts.size(), 1);
        QCOMPARE(fakes->messageBox.shown.size(), 1);
        QCOMPARE(fakes->messageBox.shown.last().title, QStringLiteral("Error"));
        QCOMPARE(w->CmdOK->text(), QStringLiteral("&Cancel"));
        QCOMPARE(w->countdown().remainingSeconds(), 0);
        tickAfter(1000);
        QCOMPARE(launcher.attempts, QStringList(2, QStringLiteral("/opt/tool/run")));
        QCOMPARE(w->CmdOK->text(), QStringLiteral("&OK"));
    }

    // Clicking OK while counting asks before cancelling; a No leaves the count at 00:00:27 after
    // three ticks, with the timer still running.
    void cancelAnsweredNoThenYes()
    {
        chooseMessage(QString(), QStringLiteral("x"));
        w->CmdOK->click();
        tick(3);
        fakes->messageBox.answers = {MsgResult::No};
        w->CmdOK->click();
        const MsgBoxRequest ask = fakes->messageBox.shown.last();
        QCOMPARE(ask.text, QStringLiteral("Are you sure you want to cancel the task?"));
        QCOMPARE(ask.title, QStringLiteral("Cancel"));
        QCOMPARE(ask.buttons, MsgButtons::YesNo);
        QCOMPARE(ask.icon, MsgIcon::Question);
        QCOMPARE(ask.defaultButton, MsgResult::No);
        QCOMPARE(w->CmdOK->text(), QStringLiteral("&Cancel"));
        QCOMPARE(w->Lbl->text(), kPrefix + "00:00:27");
        QVERIFY(w->Timer->isActive());

        fakes->messageBox.answers = {MsgResult::Yes};
        w->CmdOK->click();
        QCOMPARE(w->CmdOK->text(), QStringLiteral("&OK"));
        QVERIFY(!w->Lbl->isVisibleTo(w));
        QCOMPARE(w->Lbl->text(), QString());
        QVERIFY(!w->Timer->isActive());
        QVERIFY(inputsEnabled());

        // A new start counts from the fields again.
        w->CmdOK->click();
        QCOMPARE(w->countdown().remainingSeconds(), 30);
    }

    // A one-second task whose two ticks arrive while the cancel question is open. The first
    // reaches 00:00:00 and the second shows the message, so the later Yes finds the task done and
    // no third box appears.
    void ticksDuringTheCancelQuestionKeepCounting()
    {
        chooseMessage(QString(), QStringLiteral("x"));
        setPeriod("00", "00", "01");
        w->CmdOK->click();
        fakes->messageBox.answers = {MsgResult::Yes};
        fakes->messageBox.whileOpen = [this](const MsgBoxRequest &box) {
            if (box.title == QStringLiteral("Cancel"))
                tick(2);  // counts down, then completes while the question is open
        };
        w->CmdOK->click();
        QCOMPARE(fakes->messageBox.shown.size(), 2);
        QCOMPARE(fakes->messageBox.shown.last().text, QStringLiteral("x"));
        QCOMPARE(w->CmdOK->text(), QStringLiteral("&OK"));
        QVERIFY(!w->Timer->isActive());
    }

    // Fifty ticks while the completion box is open must not show it a second time.
    void completionMessageShownOnceWhileItStaysOpen()
    {
        chooseMessage(QStringLiteral("T"), QStringLiteral("once"));
        setPeriod("00", "00", "00");
        w->CmdOK->click();
        fakes->messageBox.whileOpen = [this](const MsgBoxRequest &) { tick(50); };
        tick();
        QCOMPARE(fakes->messageBox.shown.size(), 1);
        QCOMPARE(w->CmdOK->text(), QStringLiteral("&OK"));
        QVERIFY(!w->Timer->isActive());
    }

    // Each failed launch shows one error box. The ten ticks while that box is open neither launch
    // again nor open a second box, so attempts and boxes each rise by one per outer tick. The
    // fourth launch succeeds and shows no box.
    void failingLaunchRetriesEachTickWithOneErrorBoxAtATime()
    {
        w->OpSP->setChecked(true);
        w->TxtPrg->setText(QStringLiteral("/opt/tool/run me"));
        setPeriod("00", "00", "00");
        launcher.failuresLeft = 3;
        w->CmdOK->click();
        fakes->messageBox.whileOpen = [this](const MsgBoxRequest &) { tick(10); };
        for (int attempt = 1; attempt <= 3; ++attempt) {
            tick();
            QCOMPARE(launcher.attempts.size(), attempt);
            QCOMPARE(fakes->messageBox.shown.size(), attempt);
            QCOMPARE(fakes->messageBox.shown.last().title, QStringLiteral("Error"));
            QCOMPARE(fakes->messageBox.shown.last().text, QStringLiteral("Permission denied"));
            QCOMPARE(fakes->messageBox.mostOpenAtOnce, 1);
            QCOMPARE(w->CmdOK->text(), QStringLiteral("&Cancel"));
            QVERIFY(w->Timer->isActive());
            QCOMPARE(w->countdown().remainingSeconds(), 0);
        }
        tick();
        QCOMPARE(launcher.attempts, QStringList(4, QStringLiteral("/opt/tool/run me")));
        QCOMPARE(fakes->messageBox.shown.size(), 3);
        QCOMPARE(w->CmdOK->text(), QStringLiteral("&OK"));
    }
};

// QTEST_MAIN builds a QApplication, which the window's widgets need.
QTEST_MAIN(TestCountdown)
#include "test_countdown.moc"
