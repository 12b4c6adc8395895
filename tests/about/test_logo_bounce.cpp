/*
 * Checks the logo that bounces along the About window's green band. Each step is taken by calling
 * the bounce's tick directly rather than through its timer, and time spent hidden is simulated by
 * moving the fixture's fake clock through now. The path starts at 500 twips going down and moves
 * 10 twips per tick. It turns at 4750 and at 500, so a round is 850 ticks. The tests check that
 * hovering stops the logo, that the background restarts it, that a window shown after a hidden
 * spell catches up on the path, and that each fresh load starts over.
 */
#include "AboutWindowsFixture.h"
#include "FakeServices.h"
#include "LogoBounce.h"
#include "WindowSurfacing.h"
#include "WindowTimer.h"

#include <QPushButton>
#include <QTimer>

using namespace aboutwindows;

namespace {

// What the user sees of the logo: its box, in twips.
int logoTop(AboutWindow &form)
{
    // inTwips reads the widget's pixel box back in twips, so this is what is on screen rather than
    // the bounce's float top.
    return inTwips(form.logo).y();
}

void tick(AboutWindow &form, int times = 1)
{
    // Steps the bounce without its timer, so every count below is exact and no real time passes.
    for (int i = 0; i < times; ++i)
        bounceOf(form).tick();
}

bool anyTimerRunning(QObject *form)
{
    // Looks at every QTimer child, so a stray second timer is caught as well as the bounce's own.
    for (QTimer *timer : form->findChildren<QTimer *>())
        if (timer->isActive())
            return true;
    return false;
}

}  // namespace

class TestLogoBounce : public QObject, public aboutwindows::Fixture {
    Q_OBJECT
    qint64 &now = fakes.clock.now;

private slots:
    // Each test starts the fake clock at the same fixed time; only the amounts added later matter.
    void init() { now = 100000; }
    void cleanup() { unloadAll(); }

    void firstTickAndBothTurns()
    {
        AboutWindow &form = windows->loadAbout();
        QCOMPARE(bounceOf(form).top(), 500.0f);
        QVERIFY(bounceOf(form).movingDown);
        QCOMPARE(form.logo->y(), twips::toPx(500));

        tick(form);
        QCOMPARE(bounceOf(form).top(), 510.0f);
        QCOMPARE(form.logo->y(), twips::toPx(510));

        // From 510, 423 more ticks of 10 reach 510 + 4230 = 4740, still going down. The next tick
        // reaches 4750 and turns.
        tick(form, 423);
        QCOMPARE(bounceOf(form).top(), 4740.0f);
        QVERIFY(bounceOf(form).movingDown);
        tick(form);
        QCOMPARE(bounceOf(form).top(), 4750.0f);
        QVERIFY(!bounceOf(form).movingDown);
        // The logo stays inside the window and on the green band.
        QVERIFY(form.logo->geometry().bottom() < form.height());
        QCOMPARE(form.logo->x(), twips::toPx(150));
        tick(form);
        QCOMPARE(bounceOf(form).top(), 4740.0f);
        QCOMPARE(form.logo->y(), twips::toPx(4740));

        // Going up, 423 ticks from 4740 reach 4740 - 4230 = 510. The next tick reaches 500 and
        // turns down again.
        tick(form, 423);
        QCOMPARE(bounceOf(form).top(), 510.0f);
        QVERIFY(!bounceOf(form).movingDown);
        tick(form);
        QCOMPARE(bounceOf(form).top(), 500.0f);
        QVERIFY(bounceOf(form).movingDown);
        tick(form);
        QCOMPARE(bounceOf(form).top(), 510.0f);
        QCOMPARE(form.logo->x(), twips::toPx(150));
    }

    void hoverStopsTheLogoAndTheBackgroundRestartsIt()
    {
        AboutWindow &loaded = windows->loadAbout();
        // 425 ticks reach the bottom turn at 4750, and 5 more leave the logo at 4700 going up.
        tick(loaded, 430);  // past the bottom turn: going up
        QVERIFY(!bounceOf(loaded).movingDown);
        AboutWindow *form = showExposed(windows->showAbout());
        QVERIFY(form);
        QVERIFY(form->bounceTimer->isTicking());

        pointerOver(form->logo);
        // Hovering the logo disables the bounce timer, and no other timer is left ticking in its
        // place.
        QVERIFY(!form->bounceTimer->isEnabled());
        QVERIFY(!anyTimerRunning(form));
        const float stoppedAt = bounceOf(form).top();

        // Straight from the logo onto a label and a button: still stopped.
        pointerOver(form->facebookCaption);
        pointerOver(form->okButton);
        QVERIFY(!form->bounceTimer->isEnabled());
        QCOMPARE(bounceOf(form).top(), stoppedAt);

        // Only the bare background restarts the bounce. It carries on upward from where it
        // stopped, one step of 10 per tick.
        pointerOverBackground(form);
        QVERIFY(form->bounceTimer->isEnabled());
        QVERIFY(form->bounceTimer->isTicking());
        QVERIFY(!bounceOf(form).movingDown);
        const float resumedFrom = bounceOf(form).top();
        tick(*form);
        QCOMPARE(bounceOf(form).top(), resumedFrom - 10);
    }

    // The logo slides under a pointer that rests on the green band and stops
    // there, as if the pointer had moved over it.
    void logoStopsUnderARestingPointer()
    {
        AboutWindow *form = showExposed(windows->showAbout());
        QVERIFY(form);
        // The pointer rests on the logo's column at y 300 pixels. That point is background, so the
        // bounce continues until the logo reaches it.
        const QPoint resting(form->logo->geometry().center().x(), 300);
        QTest::mouseMove(form, resting);  // the background: the bounce goes on
        QVERIFY(form->bounceTimer->isEnabled());
        QVERIFY(bounceOf(form).movingDown);

        int ticks = 0;
        // The loop is capped at one round, so a pointer the logo never meets ends the loop instead
        // of spinning forever.
        while (form->bounceTimer->isEnabled() && ticks < LogoBounce::kTicksPerRound) {
            tick(*form);
            ++ticks;
        }
        QVERIFY2(!form->bounceTimer->isEnabled(), "the logo went the whole way round under the pointer");
        QVERIFY(!anyTimerRunning(form));
        const QRect logo = form->logo->geometry();
        QVERIFY(logo.contains(resting));
        // The logo stops on the first tick whose box reaches the pointer, so its bottom row is the
        // pointer's row, not a step further on.
        QCOMPARE(logo.bottom(), resting.y());  // the first step that reached the pointer
        QVERIFY(bounceOf(form).movingDown);
    }

    void shownAfterLoadingHiddenShowsWhereThePathLed_data()
    {
        QTest::addColumn<qint64>("hiddenMs");
        QTest::addColumn<int>("top");
        QTest::addColumn<bool>("movingDown");
        // t is one frame in milliseconds, and the hidden time is counted in whole frames.
        const qint64 t = AboutWindow::kFrameIntervalMs;
        QTest::newRow("at once") << qint64(0) << 500 << true;
        QTest::newRow("one tick") << t << 510 << true;
        // 2t - 1 ms is still only one whole tick: the part of a frame left over adds nothing.
        QTest::newRow("a tick and a bit") << 2 * t - 1 << 510 << true;
        QTest::newRow("100 ticks") << 100 * t << 1500 << true;
        QTest::newRow("at the bottom turn") << 425 * t << 4750 << false;
        QTest::newRow("one past the bottom") << 426 * t << 4740 << false;
        QTest::newRow("a full round") << 850 * t << 500 << true;
        // After 264 whole rounds, the last 600 ticks go 425 down to 4750 and then 175 up, to 4750
        // - 1750 = 3000, moving up.
        QTest::newRow("an hour") << qint64(3600000) << 3000 << false;  // 225000 ticks: 264 rounds and 600
    }
    void shownAfterLoadingHiddenShowsWhereThePathLed()
    {
        QFETCH(qint64, hiddenMs);
        QFETCH(int, top);
        QFETCH(bool, movingDown);

        // Loaded hidden, as showing does first.
        AboutWindow *form = &windows->loadAbout();
        QVERIFY(form);
        // Loaded hidden, the timer is enabled yet not running, so the catch-up on show must come
        // from the clock.
        QVERIFY(form->bounceTimer->isEnabled());
        QVERIFY2(!anyTimerRunning(form), "a hidden window must not tick");

        now += hiddenMs;
        QVERIFY(!anyTimerRunning(form));
        form->show();
        QCOMPARE(bounceOf(form).top(), float(top));
        // The expected box goes through pixels and back, because the widget can only sit on a
        // whole pixel.
        QCOMPARE(logoTop(*form), qRound(twips::fromPx(twips::toPx(top))));
        QCOMPARE(bounceOf(form).movingDown, movingDown);
        QVERIFY(form->bounceTimer->isTicking());
    }

    // The main window's first activation would load the About window hidden;
    // built only when the user opens it, the window still shows the logo
    // where the bounce has led it since that activation.
    void openedLaterShowsWhereThePathFromTheFirstActivationLed_data()
    {
        // Reuses the same rows: timing from the first activation must land where timing from a
        // hidden load would.
        shownAfterLoadingHiddenShowsWhereThePathLed_data();
    }
    void openedLaterShowsWhereThePathFromTheFirstActivationLed()
    {
        QFETCH(qint64, hiddenMs);
        QFETCH(int, top);
        QFETCH(bool, movingDown);

        QWidget main;
        WindowSurfacing surfacing(&main, *windows, fakes.beep);
        // The activation marks the time the path is counted from; the About window itself is built
        // only at showAbout below.
        surfacing.activated(nullptr);
        now += hiddenMs;
        AboutWindow &form = windows->showAbout();
        QCOMPARE(bounceOf(form).top(), float(top));
        QCOMPARE(logoTop(form), qRound(twips::fromPx(twips::toPx(top))));
        QCOMPARE(bounceOf(form).movingDown, movingDown);
        QVERIFY(form.bounceTimer->isTicking());

        // A window loaded afresh after this one starts from the layout.
        form.okButton->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        now += hiddenMs;
        // More hidden time has passed, yet the new window starts at 500: the first activation's
        // starting time is not reused.
        QCOMPARE(bounceOf(windows->showAbout()).top(), 500.0f);
    }

    void stoppedWhileShownStaysPutAcrossHiddenTime()
    {
        AboutWindow &form = windows->loadAbout();
        form.bounceTimer->setEnabled(false);
        now += 5000;
        form.show();
        // A timer disabled before showing means no catch-up at all: the logo stays at 500 after
        // 5000 ms.
        QCOMPARE(bounceOf(form).top(), 500.0f);
        QVERIFY(!anyTimerRunning(&form));
    }

    void showTicksAtFrameRateAndUnloadStops()
    {
        AboutWindow &form = windows->showAbout();
        QList<QTimer *> running;
        for (QTimer *timer : form.findChildren<QTimer *>())
            if (timer->isActive())
                running << timer;
        // Exactly one timer runs while shown, every 16 ms and of the precise type.
        QCOMPARE(running.size(), 1);
        QCOMPARE(running.first()->interval(), 16);
        QCOMPARE(running.first()->timerType(), Qt::PreciseTimer);

        form.okButton->click();
        QVERIFY(!windows->about());
        // OK unloads the window and disables the bounce timer, so no timer keeps ticking on a
        // closed window.
        QVERIFY(!form.bounceTimer->isEnabled());
        QVERIFY(!anyTimerRunning(&form));
    }

    void everyLoadStartsFromTheLayout()
    {
        AboutWindow &first = windows->loadAbout();
        // 600 ticks leave the first window at 3000 going up, with its timer disabled. The second
        // load must reset the position, the direction and the enabled state.
        tick(first, 600);
        first.bounceTimer->setEnabled(false);
        unloadAll();
        AboutWindow &second = windows->loadAbout();
        QCOMPARE(bounceOf(second).top(), 500.0f);
        QVERIFY(bounceOf(second).movingDown);
        QVERIFY(second.bounceTimer->isEnabled());
        QCOMPARE(logoTop(second), qRound(twips::fromPx(twips::toPx(500))));
    }
};

QTEST_MAIN(TestLogoBounce)
#include "test_logo_bounce.moc"
