#include "ChooserHeights.h"

#include <QTest>

using namespace chooserheights;

namespace {

struct Run {
    QList<double> frames;   // the frame's height after each step
    QList<double> windows;  // the window's height after each step
};

// Steps from these heights until the animation says it is done.
Run animate(bool growing, double frame, double window)
{
    Run run;
    for (int guard = 0; guard < 100; ++guard) {
        const Step step = growing ? grow(frame, window) : shrink(frame, window);
        frame = step.frame;
        if (step.window)
            window = *step.window;
        run.frames << frame;
        run.windows << window;
        if (step.done)
            break;
    }
    return run;
}

QList<double> from(double first, double last, double by)
{
    QList<double> values;
    for (double h = first; by > 0 ? h <= last : h >= last; h += by)
        values << h;
    return values;
}

}  // namespace

// The "Choose Action" frame's animation in twips, without a window.
class TestChooserHeights : public QObject {
    Q_OBJECT

private slots:
    // 130-twip steps that overshoot the message height by 20 and settle on
    // it; the window grows 50 a step up to 6620 and is left alone by the
    // settling step.
    void growsToTheMessageRows()
    {
        const Run run = animate(true, 2415, 5920);
        QCOMPARE(run.frames, from(2545, 4235, 130) << 4215);
        QCOMPARE(run.windows, from(5970, 6620, 50) << 6620);
    }

    void shrinksToTheProgramRow()
    {
        const Run run = animate(false, 4215, 6620);
        QCOMPARE(run.frames, from(4085, 2395, -130) << 2415);
        QCOMPARE(run.windows, from(6570, 5920, -50) << 5920);
    }

    // The window only grows while below its bound and only shrinks while
    // above the other: a window that starts near a bound overshoots by less
    // than a step.
    void theWindowStopsNearItsBound_data()
    {
        QTest::addColumn<bool>("growing");
        QTest::addColumn<double>("window");
        QTest::addColumn<double>("last");
        QTest::newRow("grows from just under its bound") << true << 6579.0 << 6629.0;
        QTest::newRow("already at the grow bound") << true << 6580.0 << 6580.0;
        QTest::newRow("shrinks from just over its bound") << false << 5921.0 << 5871.0;
        QTest::newRow("already at the shrink bound") << false << 5920.0 << 5920.0;
    }
    void theWindowStopsNearItsBound()
    {
        QFETCH(bool, growing);
        QFETCH(double, window);
        QFETCH(double, last);
        const Run run = animate(growing, growing ? 2415 : 4215, window);
        QCOMPARE(run.windows.last(), last);
    }

    // Reversed halfway, the other animation starts from where the frame is
    // and still settles exactly on its own height.
    void reversedHalfwaySettlesExactly()
    {
        for (int ticks = 1; ticks < 15; ++ticks) {
            const Run there = animate(true, 2415, 5920);
            const Run back = animate(false, there.frames[ticks - 1], there.windows[ticks - 1]);
            QCOMPARE(back.frames.last(), 2415.0);
            QCOMPARE(back.windows.last(), 5920.0);
        }
    }
};

QTEST_GUILESS_MAIN(TestChooserHeights)
#include "test_chooser_heights.moc"
