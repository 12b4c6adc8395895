/*
 * Checks the countdown on its own, with the millisecond clock passed in by hand. Start takes the
 * period fields and a start time. Each tick takes the current time and answers whether the action
 * is due, and line and remainingSeconds report the state between ticks. The rows pin how typed
 * fields become seconds, how time lost between ticks is made up, that the count stays due once it
 * ran out, and how seconds are written back.
 */
#include "Countdown.h"

#include <QTest>

namespace {

const QString kPrefix = QStringLiteral("Time Remaining for Task ");

// Splits on ':' into the three fields, so the text needs at least two colons; an empty part stays
// an empty field, as in "00:05:" or "::".
TaskPeriod fields(const QString &period)
{
    const QStringList hms = period.split(u':');
    return {{hms[0], hms[1], hms[2]}};
}

}  // namespace

// The count without a window: what the remaining-time line says after each
// tick, and at which tick the action falls due.
class TestCountdown : public QObject {
    Q_OBJECT

private slots:
    void firstTicks_data()
    {
        QTest::addColumn<QString>("period");  // the fields as typed, joined by ':'
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("afterFirstTick");  // "": due at the first tick
        // A zero count is due at the very first tick instead of showing a line first.
        QTest::newRow("zero") << "00:00:00" << 0 << "";
        // The empty seconds field counts as zero: 5 minutes is 300 seconds, and one tick leaves
        // 299, written 00:04:59.
        QTest::newRow("empty seconds") << "00:05:" << 300 << "00:04:59";
        QTest::newRow("largest") << "99:59:59" << 359999 << "99:59:58";
        QTest::newRow("twelve hours") << "12:00:00" << 43200 << "11:59:59";
        QTest::newRow("ten hours one second") << "10:00:01" << 36001 << "10:00:00";
        QTest::newRow("pasted text counts its leading number") << "00:00:4x" << 4 << "00:00:03";
        QTest::newRow("all empty") << "::" << 0 << "";
    }
    void firstTicks()
    {
        QFETCH(QString, period);
        QFETCH(int, count);
        QFETCH(QString, afterFirstTick);
        Countdown core;
        core.start(fields(period), 0);
        // The line starts with the fields exactly as typed.
        QCOMPARE(core.line(), kPrefix + period);
        QCOMPARE(core.remainingSeconds(), count);
        // One second after the start at 0; it is due only when the count was already zero.
        const bool due = core.tick(1000);
        QCOMPARE(due, afterFirstTick.isEmpty());
        if (!due)
            QCOMPARE(core.line(), kPrefix + afterFirstTick);
    }

    // The gaps between ticks on the clock; "" as the line: due at the last tick.
    void lostTimeIsCaughtUp_data()
    {
        QTest::addColumn<QString>("period");
        QTest::addColumn<QList<int>>("gaps");
        QTest::addColumn<QString>("shown");
        // These six gaps total 5999 ms, yet six seconds go: every row fits one second per tick, or
        // the whole seconds of its gap when that is more.
        QTest::newRow("ticks a few ms early or late")
                << "00:00:30" << QList<int> {1003, 996, 1004, 998, 1001, 997} << "00:00:24";
        QTest::newRow("held up for less than a second")
                << "00:00:10" << QList<int> {1000, 1700, 300, 1950, 50, 1000} << "00:00:04";
        QTest::newRow("stopped for five seconds mid-countdown")
                << "00:00:10" << QList<int> {1000, 1000, 6000, 1000} << "00:00:01";
        QTest::newRow("stopped before the first tick") << "00:00:10" << QList<int> {5500} << "00:00:05";
        // Traced that way, 1000, 5999, 1002, 997 and 1003 take 1, 5, 1, 1 and 1 seconds, nine in
        // all, so 00:00:01 shows though 10001 ms passed.
        QTest::newRow("a fraction behind after a wake-up, then jitter")
                << "00:00:10" << QList<int> {1000, 5999, 1002, 997, 1003} << "00:00:01";
        QTest::newRow("asleep 20 minutes of 100 hours")
                << "99:59:59" << QList<int> {1000, 1201000} << "99:39:57";
        // Reaching exactly zero is not yet due: 1 + 9 seconds leaves 00:00:00, and only a tick
        // that would go past zero is due.
        QTest::newRow("wakes as the line reaches zero")
                << "00:00:10" << QList<int> {1000, 9000} << "00:00:00";
        QTest::newRow("wakes after the due time") << "00:00:10" << QList<int> {1000, 10000} << "";
        QTest::newRow("wakes long past the end") << "00:00:10" << QList<int> {1000, 3600000} << "";
    }
    void lostTimeIsCaughtUp()
    {
        QFETCH(QString, period);
        QFETCH(QList<int>, gaps);
        QFETCH(QString, shown);
        Countdown core;
        // A start far from zero; the expected lines depend only on the gaps after it.
        qint64 now = 123456789;
        core.start(fields(period), now);
        bool due = false;
        for (int i = 0; i < gaps.size(); ++i) {
            QVERIFY2(!due, "due before the last tick");
            now += gaps[i];
            due = core.tick(now);
        }
        QCOMPARE(due, shown.isEmpty());
        if (!due)
            QCOMPARE(core.line(), kPrefix + shown);
        else
            QCOMPARE(core.remainingSeconds(), 0);
    }

    // A completion that failed leaves the task due: every later tick is due
    // again, whatever the clock did, until the window goes idle.
    void staysDueAfterTheCountRanOut()
    {
        Countdown core;
        core.start(fields(QStringLiteral("00:00:01")), 0);
        QVERIFY(!core.tick(1000));
        // The count is already zero, so this tick is due, and so are the later ones, even 1 ms
        // apart.
        QVERIFY(core.tick(2000));
        QVERIFY(core.tick(2001));
        QVERIFY(core.tick(900000));
        QCOMPARE(core.remainingSeconds(), 0);
    }

    void formatRemaining_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0 << "00:00:00";
        QTest::newRow("just under five minutes") << 299 << "00:04:59";
        QTest::newRow("one hour") << 3600 << "01:00:00";
        QTest::newRow("largest") << 359999 << "99:59:59";
    }
    void formatRemaining()
    {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        // Hours take two digits here: 359999 seconds is 99 h 59 min 59 s.
        QCOMPARE(Countdown::formatRemaining(seconds), text);
    }
};

QTEST_GUILESS_MAIN(TestCountdown)
#include "test_countdown.moc"
