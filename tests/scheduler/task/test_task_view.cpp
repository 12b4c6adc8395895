/*
 * Exercises the task through the main window, using the fixture's fakes for the clock, files,
 * processes and message boxes, and hands ticks straight to the window's TaskModel. Clicking OK
 * starts the count, turns the button into Cancel, shows the remaining-time line, runs the timer
 * and disables the inputs; completion or a confirmed cancel undoes all of it. The launch writes
 * AppFile.bat into a real temporary folder so its content can be read back. Message boxes are
 * recorded, answered from a list, and can run ticks while open. The rows cover the default period,
 * typed and lost time reaching the line, the cancel question, and a failing launch retried until
 * it starts.
 */
#include "AutoSizeLabel.h"
#include "Countdown.h"
#include "FakeServices.h"
#include "Form.h"
#include "MainWindow.h"
#include "MainWindowFixture.h"
#include "PeriodField.h"
#include "RuntimeError.h"

#include "UpDown.h"
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

const QString kPrefix = QStringLiteral("Time Remaining for Task ");

}  // namespace

class TestTaskView : public QObject, protected MainWindowFixture {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> programFolder;

    void setPeriod(const QString &h, const QString &m, const QString &s)
    {
        w->periodFields[0]->setText(h);
        w->periodFields[1]->setText(m);
        w->periodFields[2]->setText(s);
    }
    void chooseMessage(const QString &title, const QString &text)
    {
        w->showMessageOption->setChecked(true);
        w->messageTitleField->setText(title);
        w->messageTextField->setPlainText(text);
    }
    // Does not move the clock, yet each call takes one second off, as the 30 ticks from 00:00:30
    // to zero below show.
    void tick(int times = 1)
    {
        for (int i = 0; i < times; ++i)
            behaviour<TaskModel>().tick();
    }
    // A tick as the timer delivers it, `ms` after the one before on a clock
    // that runs through suspend.
    void tickAfter(int ms)
    {
        fakes->clock.advance(ms);
        tick();
    }
    // The program the last launch wrote into AppFile.bat.
    QByteArray batchLine() const
    {
        QFile file(programFolder->filePath(QStringLiteral("AppFile.bat")));
        // A missing or unreadable file reads as empty.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    bool inputsEnabled() const
    {
        // Frames, options and fields, plus samples from the period's field, arrow and label
        // arrays; one disabled widget is enough for false.
        const QList<QWidget *> inputs {w->actionFrame,      w->startProgramOption, w->programField,
                                       w->browseButton,     w->showMessageOption,  w->messageTitleField,
                                       w->messageTextField, w->periodFrame,        w->periodFields[0],
                                       w->periodFields[2],  w->periodArrows[1],    w->periodLabels[2]};
        for (QWidget *c : inputs)
            if (!c->isEnabled())
                return false;
        return true;
    }

private slots:
    void init()
    {
        openMainWindow(false);
        // The launch writes AppFile.bat here for real; the batch runner's
        // start is recorded.
        programFolder = std::make_unique<QTemporaryDir>();
        // Created per test, so each test's launch writes into a fresh folder.
        fakes->files.folder = programFolder->path();
        fakes->processes.keepReport = true;
    }
    void cleanup() { closeMainWindow(); }

    void defaultPeriodCountsThirtyTicksThenActs()
    {
        chooseMessage(QStringLiteral("Tea"), QStringLiteral("Line one\nLine two"));
        w->okButton->click();
        QCOMPARE(w->okButton->text(), QStringLiteral("&Cancel"));
        QVERIFY(w->remainingTimeLine->isVisibleTo(w));
        // No period was typed, so the window's default fields give 30 seconds.
        QCOMPARE(w->remainingTimeLine->text(), kPrefix + "00:00:30");
        QVERIFY(timer("Timer")->isActive());
        QVERIFY(!inputsEnabled());
        QVERIFY(w->exitButton->isEnabled());

        tick();
        QCOMPARE(w->remainingTimeLine->text(), kPrefix + "00:00:29");
        tick(29);
        QCOMPARE(w->remainingTimeLine->text(), kPrefix + "00:00:00");
        QVERIFY(fakes->messageBox.shown.isEmpty());

        // The 31st tick is the first due one, since reaching 00:00:00 is not yet due.
        tick();
        QCOMPARE(fakes->messageBox.shown.size(), 1);
        const MsgBoxRequest box = fakes->messageBox.shown.first();
        QCOMPARE(box.text, QStringLiteral("Line one\nLine two"));
        QCOMPARE(box.title, QStringLiteral("Tea"));
        QCOMPARE(box.buttons, MsgButtons::Ok);
        QCOMPARE(box.icon, MsgIcon::None);
        QCOMPARE(w->okButton->text(), QStringLiteral("&OK"));
        QVERIFY(!w->remainingTimeLine->isVisibleTo(w));
        // Completion also clears the line's text, not only hides it.
        QCOMPARE(w->remainingTimeLine->text(), QString());
        QVERIFY(!timer("Timer")->isActive());
        QVERIFY(inputsEnabled());
    }

    // The count's own cases (typed periods, lost time) are the count's
    // test; these are the window's part: the line, the boxes, the action.
    void pastedPeriodAndLostTimeReachTheLine()
    {
        chooseMessage(QStringLiteral("T"), QStringLiteral("due"));
        // "4x" counts as 4, giving 1 minute 4 seconds, while the line shows the field as typed
        // until the first tick.
        setPeriod("00", "01", "4x");
        w->okButton->click();
        QCOMPARE(w->remainingTimeLine->text(), kPrefix + "00:01:4x");
        tickAfter(1000);
        QCOMPARE(w->remainingTimeLine->text(), kPrefix + "00:01:03");
        // A 30-second gap takes 30 seconds off 63, leaving 33.
        tickAfter(30000);
        QCOMPARE(w->remainingTimeLine->text(), kPrefix + "00:00:33");
        // Ticks in the open box must not carry the action out again.
        fakes->messageBox.whileOpen = [this](const MsgBoxRequest &) { tickAfter(5000); };
        // An hour's gap is far past the 33 seconds left, so this one tick is due.
        tickAfter(3600000);
        QCOMPARE(fakes->messageBox.shown.size(), 1);
        QCOMPARE(fakes->messageBox.shown.first().text, QStringLiteral("due"));
        QCOMPARE(w->okButton->text(), QStringLiteral("&OK"));
        QVERIFY(!w->remainingTimeLine->isVisibleTo(w));
        QVERIFY(!timer("Timer")->isActive());
        QVERIFY(inputsEnabled());
    }

    void cancelAnsweredNoThenYes()
    {
        chooseMessage(QString(), QStringLiteral("x"));
        w->okButton->click();
        tick(3);
        fakes->messageBox.answers = {MsgResult::No};
        w->okButton->click();
        // The question box is the last one recorded; the No answer leaves the count, the button
        // and the timer running.
        const MsgBoxRequest ask = fakes->messageBox.shown.last();
        QCOMPARE(ask.text, QStringLiteral("Are you sure you want to cancel the task?"));
        QCOMPARE(ask.title, QStringLiteral("Cancel"));
        QCOMPARE(ask.buttons, MsgButtons::YesNo);
        QCOMPARE(ask.icon, MsgIcon::Question);
        QCOMPARE(ask.defaultButton, MsgResult::No);
        QCOMPARE(w->okButton->text(), QStringLiteral("&Cancel"));
        // Three ticks from the default 30 leave 27.
        QCOMPARE(w->remainingTimeLine->text(), kPrefix + "00:00:27");
        QVERIFY(timer("Timer")->isActive());

        fakes->messageBox.answers = {MsgResult::Yes};
        w->okButton->click();
        QCOMPARE(w->okButton->text(), QStringLiteral("&OK"));
        QVERIFY(!w->remainingTimeLine->isVisibleTo(w));
        QCOMPARE(w->remainingTimeLine->text(), QString());
        QVERIFY(!timer("Timer")->isActive());
        QVERIFY(inputsEnabled());

        // A new start counts from the fields again.
        w->okButton->click();
        // The fields still hold the default, so the count is back at 30 seconds, not the 27 it was
        // cancelled at.
        QCOMPARE(behaviour<TaskModel>().remainingSeconds(), 30);
    }

    void ticksDuringTheCancelQuestionKeepCounting()
    {
        chooseMessage(QString(), QStringLiteral("x"));
        setPeriod("00", "00", "01");
        w->okButton->click();
        fakes->messageBox.answers = {MsgResult::Yes};
        fakes->messageBox.whileOpen = [this](const MsgBoxRequest &box) {
            if (box.title == QStringLiteral("Cancel"))
                tick(2);  // counts down, then completes while the question is open
        };
        // The Yes comes after the task completed inside the question, so it finds nothing left to
        // cancel; the two boxes are the question and the completion message.
        w->okButton->click();
        QCOMPARE(fakes->messageBox.shown.size(), 2);
        QCOMPARE(fakes->messageBox.shown.last().text, QStringLiteral("x"));
        QCOMPARE(w->okButton->text(), QStringLiteral("&OK"));
        QVERIFY(!timer("Timer")->isActive());
    }

    void completionMessageShownOnceWhileItStaysOpen()
    {
        chooseMessage(QStringLiteral("T"), QStringLiteral("once"));
        setPeriod("00", "00", "00");
        w->okButton->click();
        // Fifty ticks inside the completion box must not show it again.
        fakes->messageBox.whileOpen = [this](const MsgBoxRequest &) { tick(50); };
        tick();
        QCOMPARE(fakes->messageBox.shown.size(), 1);
        QCOMPARE(w->okButton->text(), QStringLiteral("&OK"));
        QVERIFY(!timer("Timer")->isActive());
    }

    // A launch that fails leaves the task pending and says why, one "Error"
    // box at a time; each tick tries again until the program starts, once.
    void failingLaunchRetriesUntilItStarts_data()
    {
        QTest::addColumn<QString>("period");
        QTest::addColumn<int>("sleptMs");  // asleep before the tick that finds the task due
        QTest::addColumn<int>("failures");
        QTest::newRow("due at once, failing three times") << "00:00:00" << 0 << 3;
        QTest::newRow("fell due during sleep, failing once") << "01:00:00" << 2 * 3600 * 1000 << 1;
    }
    void failingLaunchRetriesUntilItStarts()
    {
        QFETCH(QString, period);
        QFETCH(int, sleptMs);
        QFETCH(int, failures);
        w->startProgramOption->setChecked(true);
        w->programField->setText(QStringLiteral("/opt/tool/run me"));
        const QStringList hms = period.split(u':');
        setPeriod(hms[0], hms[1], hms[2]);
        // Writing AppFile.bat fails with this text, so each due tick counts a write and reports it
        // in an Error box.
        fakes->files.failWith = QStringLiteral("Permission denied");
        w->okButton->click();
        // Ten ticks inside each Error box must neither write again nor open a second box, which
        // mostOpenAtOnce checks.
        fakes->messageBox.whileOpen = [this](const MsgBoxRequest &) { tick(10); };
        if (sleptMs > 0) {
            // In the slept row, a first on-time tick leaves the one-hour count pending, so nothing
            // is written yet.
            tickAfter(1000);
            QCOMPARE(fakes->files.writes, 0);
        }
        for (int attempt = 1; attempt <= failures; ++attempt) {
            // The slept row's first gap is 7200000 ms, two hours against the 3599 seconds left, so
            // that tick finds the task due; every other attempt comes one second after the last.
            tickAfter(attempt == 1 && sleptMs > 0 ? sleptMs : 1000);
            QCOMPARE(fakes->files.writes, attempt);
            QCOMPARE(fakes->messageBox.shown.size(), attempt);
            QCOMPARE(fakes->messageBox.shown.last().title, QStringLiteral("Error"));
            QCOMPARE(fakes->messageBox.shown.last().text, QStringLiteral("Permission denied"));
            QCOMPARE(fakes->messageBox.mostOpenAtOnce, 1);
            QCOMPARE(w->okButton->text(), QStringLiteral("&Cancel"));
            QCOMPARE(behaviour<TaskModel>().remainingSeconds(), 0);
        }
        fakes->files.failWith.clear();
        tickAfter(1000);
        QCOMPARE(fakes->files.writes, failures + 1);
        QCOMPARE(fakes->processes.started.size(), 1);
        // The path, which has a space, is written in double quotes at the start of the batch line.
        QVERIFY(batchLine().startsWith("\"/opt/tool/run me\""));
        QCOMPARE(fakes->messageBox.shown.size(), failures);
        QCOMPARE(w->okButton->text(), QStringLiteral("&OK"));
        // Later ticks start nothing more once the program has started.
        tick(3);
        QCOMPARE(fakes->processes.started.size(), 1);
    }
};

QTEST_MAIN(TestTaskView)
#include "test_task_view.moc"
