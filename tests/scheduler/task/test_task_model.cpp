/*
 * Drives TaskModel with a fake clock that the test moves and a launcher that starts nothing but
 * answers from a script, recording each program it was asked to begin or launch. The rows check
 * when OK may be pressed, that a message falls due once after the count, and that a refused
 * program ends the task at start. They also check that a failing launch is retried tick by tick
 * until it starts, what cancel keeps, and that a failure reported late never opens a second box
 * while one is open. Signal spies and handlers connected to the model's signals stand in for the
 * view.
 */
#include "Clock.h"
#include "ProgramLauncher.h"
#include "RuntimeError.h"
#include "TaskModel.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// The time is whatever the test last set; it moves only when a test adds to now.
class FakeClock : public Clock {
public:
    qint64 milliseconds() override { return now; }
    qint64 now = 5000;
};

// Starts nothing; answers each launch from a script, then starts.
class ScriptedLauncher : public ProgramLauncher {
public:
    // Called at start with the program; an empty refuse accepts it, and any other text is the
    // refusal the task reports.
    QString beginTask(const QString &program) override
    {
        begun << program;
        return refuse;
    }
    Outcome launch(const QString &program) override
    {
        launched << program;
        // An exhausted script counts as an empty entry, so every launch after it starts.
        const QString next = script.isEmpty() ? QString() : script.takeFirst();
        if (next == QLatin1String("busy"))
            return Outcome::TryAgain;
        if (!next.isEmpty())
            throw RuntimeError(next);
        return Outcome::Started;
    }
    QString refuse;
    QStringList script;  // "": started, "busy": try again, else the error's text
    QStringList begun;
    QStringList launched;
};

TaskPeriod period(const char *hms)
{
    const QStringList parts = QString::fromLatin1(hms).split(u':');
    return {{parts[0], parts[1], parts[2]}};
}

}  // namespace

// The task without a window: what it tells a view, tick by tick, on a clock
// the test moves.
class TestTaskModel : public QObject {
    Q_OBJECT

    FakeClock clock;
    ScriptedLauncher launcher;

    // A tick a second after the one before.
    static void tickOnTime(TaskModel &task, FakeClock &clock)
    {
        clock.now += 1000;
        task.tick();
    }

private slots:
    // Resets the script, the refusal and the records between rows and tests; the clock is not
    // reset and keeps the time already added.
    void init() { launcher = {}; }

    void okRuleFollowsTheChosenAction_data()
    {
        QTest::addColumn<bool>("message");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("canStart");
        QTest::newRow("program, none chosen") << false << ""
                                              << "words" << false;
        QTest::newRow("program chosen") << false << "/bin/tool"
                                        << "" << true;
        QTest::newRow("message without text") << true << "/bin/tool"
                                              << "" << false;
        QTest::newRow("message of one blank") << true << ""
                                              << " " << true;
    }
    void okRuleFollowsTheChosenAction()
    {
        QFETCH(bool, message);
        QFETCH(QString, program);
        QFETCH(QString, text);
        QFETCH(bool, canStart);
        TaskModel task(clock, launcher);
        // A fresh task cannot start; the spy is connected only after this check.
        QVERIFY(!task.canStart());
        QSignalSpy changes(&task, &TaskModel::canStartChanged);
        // All three setters run before the final check, so the spy may record intermediate answers
        // before the last one.
        task.setProgram(program);
        task.setMessageText(text);
        task.setAction(message ? TaskModel::Action::ShowMessage : TaskModel::Action::StartProgram);
        QCOMPARE(task.canStart(), canStart);
        // Only changes are told, and the last one told is the rule's answer.
        for (int i = 1; i < changes.size(); ++i)
            QVERIFY(changes[i].first() != changes[i - 1].first());
        // No signal at all is right only when the answer stayed at the fresh task's false.
        QCOMPARE(changes.isEmpty() ? false : changes.last().first().toBool(), canStart);
    }

    void messageIsDueOnceAfterTheCount()
    {
        TaskModel task(clock, launcher);
        task.setAction(TaskModel::Action::ShowMessage);
        task.setMessageTitle(QStringLiteral("Tea"));
        task.setMessageText(QStringLiteral("Ready"));
        QSignalSpy states(&task, &TaskModel::stateChanged);
        QSignalSpy lines(&task, &TaskModel::remainingLineChanged);
        int due = 0;
        connect(&task, &TaskModel::messageDue, this, [&](const QString &title, const QString &text) {
            ++due;
            QCOMPARE(title, QStringLiteral("Tea"));
            QCOMPARE(text, QStringLiteral("Ready"));
            // Still pending while the box is up; ticks in its loop wait.
            QVERIFY(task.isPending());
            // The due count staying at 1 afterwards shows these nested ticks neither count again
            // nor emit messageDue a second time.
            for (int i = 0; i < 3; ++i)
                tickOnTime(task, clock);
        });

        task.start(period("00:00:02"));
        QVERIFY(task.isPending());
        QCOMPARE(task.remainingLine(), QStringLiteral("Time Remaining for Task 00:00:02"));
        tickOnTime(task, clock);
        tickOnTime(task, clock);
        // Two ticks reach 00:00:00 without being due; the third, below, is due.
        QCOMPARE(lines.last().first().toString(), QStringLiteral("Time Remaining for Task 00:00:00"));
        QCOMPARE(due, 0);
        tickOnTime(task, clock);
        QCOMPARE(due, 1);
        QVERIFY(!task.isPending());
        // One change at start to pending, and one at completion.
        QCOMPARE(states.size(), 2);
        tickOnTime(task, clock);
        QCOMPARE(due, 1);
        QVERIFY(launcher.launched.isEmpty());
    }

    void refusedProgramNeverStarts()
    {
        TaskModel task(clock, launcher);
        task.setProgram(QStringLiteral("/far/too/long"));
        launcher.refuse = QStringLiteral("too long");
        QSignalSpy failed(&task, &TaskModel::launchFailed);
        // The period is zero, yet the refusal at start ends the task before any tick, and the
        // later tick launches nothing.
        task.start(period("00:00:00"));
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.first().first().toString(), QStringLiteral("too long"));
        QVERIFY(!task.isPending());
        task.tick();
        QVERIFY(launcher.launched.isEmpty());
    }

    // Each script is the launcher's answers at the ticks after the count ran
    // out; the task stays pending until a start, reporting each failure.
    void launchIsRetriedEachTickUntilItStarts_data()
    {
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<QStringList>("reported");
        QTest::newRow("starts at once") << QStringList {""} << QStringList {};
        QTest::newRow("fails, then starts") << QStringList {"no folder", ""} << QStringList {"no folder"};
        QTest::newRow("held, held, starts") << QStringList {"busy", "busy", ""} << QStringList {};
        // Four ticks, four launches: "busy" is retried without a report, each "denied" is
        // reported, and the empty entry starts the program.
        QTest::newRow("fails twice, then starts")
                << QStringList {"denied", "busy", "denied", ""} << QStringList {"denied", "denied"};
    }
    void launchIsRetriedEachTickUntilItStarts()
    {
        QFETCH(QStringList, script);
        QFETCH(QStringList, reported);
        TaskModel task(clock, launcher);
        task.setProgram(QStringLiteral("/bin/tool"));
        launcher.script = script;
        QStringList seen;
        connect(&task, &TaskModel::launchFailed, this, [&](const QString &description) {
            seen << description;
            // One box at a time: ticks while it is open do nothing.
            tickOnTime(task, clock);
        });
        task.start(period("00:00:00"));
        QCOMPARE(launcher.begun, QStringList {QStringLiteral("/bin/tool")});
        // A zero period is due at the first tick, so each scripted answer is used by exactly one
        // tick.
        for (int i = 0; i < script.size(); ++i) {
            QVERIFY(task.isPending());
            tickOnTime(task, clock);
        }
        QVERIFY(!task.isPending());
        // One launch per outer tick: the ticks run inside the failure handlers launched nothing.
        QCOMPARE(launcher.launched.size(), script.size());
        QCOMPARE(seen, reported);
    }

    void cancelStopsTheCountAndKeepsItsValue()
    {
        TaskModel task(clock, launcher);
        task.setProgram(QStringLiteral("/bin/tool"));
        task.start(period("00:01:00"));
        tickOnTime(task, clock);
        task.cancel();
        QVERIFY(!task.isPending());
        // The one tick took one second off 60.
        QCOMPARE(task.remainingSeconds(), 59);
        tickOnTime(task, clock);
        QCOMPARE(task.remainingSeconds(), 59);
        // A second cancel (a Yes to a question the completion overtook) changes nothing.
        QSignalSpy states(&task, &TaskModel::stateChanged);
        task.cancel();
        QVERIFY(states.isEmpty());
    }

    // A failure the launch learns of later waits for a tick's box to close.
    void lateFailureWaitsForTheOpenBox()
    {
        TaskModel task(clock, launcher);
        task.setProgram(QStringLiteral("/bin/tool"));
        launcher.script = {QStringLiteral("locked")};
        QStringList seen;
        int open = 0;
        int mostOpen = 0;
        connect(&task, &TaskModel::launchFailed, this, [&](const QString &description) {
            seen << description;
            // open counts handlers running at once, and mostOpen keeps the deepest nesting seen.
            mostOpen = std::max(mostOpen, ++open);
            if (description == QLatin1String("locked")) {
                // Reported while the "locked" box is still open, and the 300 ms wait spins the
                // event loop, yet it must not arrive until this handler returns.
                task.reportLaunchFailure(QStringLiteral("runner ended"));
                QTest::qWait(300);
            }
            --open;
        });
        task.start(period("00:00:00"));
        tickOnTime(task, clock);
        // QTRY_COMPARE keeps processing events until the late failure is delivered, after the
        // first box has closed.
        QTRY_COMPARE(seen, (QStringList {QStringLiteral("locked"), QStringLiteral("runner ended")}));
        QCOMPARE(mostOpen, 1);
    }
};

QTEST_GUILESS_MAIN(TestTaskModel)
#include "test_task_model.moc"
