#include "AboutWindows.h"
#include "FakeServices.h"
#include "LogoBounce.h"
#include "WindowSurfacing.h"
#include "WindowTimer.h"

#include <QPushButton>
#include <QTimer>

using namespace aboutwindows;

namespace {

// What the user sees of the logo: its box, in twips.
int logoTop(frmAbout &form)
{
    return inTwips(form.PicIcon).y();
}

void tick(frmAbout &form, int times = 1)
{
    for (int i = 0; i < times; ++i)
        form.bounce().Timer1_Timer();
}

bool anyTimerRunning(QObject *form)
{
    for (QTimer *timer : form->findChildren<QTimer *>())
        if (timer->isActive())
            return true;
    return false;
}

}  // namespace

class TestLogoBounce : public QObject {
    Q_OBJECT
    FakeServices fakes;
    qint64 &now = fakes.clock.now;

private slots:
    void init() { now = 100000; }
    void cleanup() { unloadAll(); }

    void firstTickAndBothTurns()
    {
        frmAbout &form = DefaultInstance<frmAbout>::load();
        QCOMPARE(form.bounce().top(), 500.0f);
        QVERIFY(form.bounce().MovingDown);
        QCOMPARE(form.PicIcon->y(), twips::toPx(500));

        tick(form);
        QCOMPARE(form.bounce().top(), 510.0f);
        QCOMPARE(form.PicIcon->y(), twips::toPx(510));

        tick(form, 423);
        QCOMPARE(form.bounce().top(), 4740.0f);
        QVERIFY(form.bounce().MovingDown);
        tick(form);
        QCOMPARE(form.bounce().top(), 4750.0f);
        QVERIFY(!form.bounce().MovingDown);
        // The logo stays inside the window and on the green band.
        QVERIFY(form.PicIcon->geometry().bottom() < form.height());
        QCOMPARE(form.PicIcon->x(), twips::toPx(150));
        tick(form);
        QCOMPARE(form.bounce().top(), 4740.0f);
        QCOMPARE(form.PicIcon->y(), twips::toPx(4740));

        tick(form, 423);
        QCOMPARE(form.bounce().top(), 510.0f);
        QVERIFY(!form.bounce().MovingDown);
        tick(form);
        QCOMPARE(form.bounce().top(), 500.0f);
        QVERIFY(form.bounce().MovingDown);
        tick(form);
        QCOMPARE(form.bounce().top(), 510.0f);
        QCOMPARE(form.PicIcon->x(), twips::toPx(150));
    }

    void hoverStopsTheLogoAndTheBackgroundRestartsIt()
    {
        frmAbout &loaded = DefaultInstance<frmAbout>::load();
        tick(loaded, 430);  // past the bottom turn: going up
        QVERIFY(!loaded.bounce().MovingDown);
        frmAbout *form = showExposed<frmAbout>();
        QVERIFY(form);
        QVERIFY(form->Timer1->isTicking());

        pointerOver(form->PicIcon);
        QVERIFY(!form->Timer1->isEnabled());
        QVERIFY(!anyTimerRunning(form));
        const float stoppedAt = form->bounce().top();

        // Straight from the logo onto a label and a button: still stopped.
        pointerOver(form->Label3);
        pointerOver(form->CmdOK);
        QVERIFY(!form->Timer1->isEnabled());
        QCOMPARE(form->bounce().top(), stoppedAt);

        pointerOverBackground(form);
        QVERIFY(form->Timer1->isEnabled());
        QVERIFY(form->Timer1->isTicking());
        QVERIFY(!form->bounce().MovingDown);
        const float resumedFrom = form->bounce().top();
        tick(*form);
        QCOMPARE(form->bounce().top(), resumedFrom - 10);
    }

    // The logo slides under a pointer that rests on the green band and stops
    // there, as if the pointer had moved over it.
    void logoStopsUnderARestingPointer()
    {
        frmAbout *form = showExposed<frmAbout>();
        QVERIFY(form);
        const QPoint resting(form->PicIcon->geometry().center().x(), 300);
        QTest::mouseMove(form, resting);  // the background: the bounce goes on
        QVERIFY(form->Timer1->isEnabled());
        QVERIFY(form->bounce().MovingDown);

        int ticks = 0;
        while (form->Timer1->isEnabled() && ticks < LogoBounce::kTicksPerRound) {
            tick(*form);
            ++ticks;
        }
        QVERIFY2(!form->Timer1->isEnabled(), "the logo went the whole way round under the pointer");
        QVERIFY(!anyTimerRunning(form));
        const QRect logo = form->PicIcon->geometry();
        QVERIFY(logo.contains(resting));
        QCOMPARE(logo.bottom(), resting.y());  // the first step that reached the pointer
        QVERIFY(form->bounce().MovingDown);
    }

    void shownAfterLoadingHiddenShowsWhereThePathLed_data()
    {
        QTest::addColumn<qint64>("hiddenMs");
        QTest::addColumn<int>("top");
        QTest::addColumn<bool>("movingDown");
        const qint64 t = frmAbout::kFrameIntervalMs;
        QTest::newRow("at once") << qint64(0) << 500 << true;
        QTest::newRow("one tick") << t << 510 << true;
        QTest::newRow("a tick and a bit") << 2 * t - 1 << 510 << true;
        QTest::newRow("100 ticks") << 100 * t << 1500 << true;
        QTest::newRow("at the bottom turn") << 425 * t << 4750 << false;
        QTest::newRow("one past the bottom") << 426 * t << 4740 << false;
        QTest::newRow("a full round") << 850 * t << 500 << true;
        QTest::newRow("an hour") << qint64(3600000) << 3000 << false;  // 225000 ticks: 264 rounds and 600
    }
    void shownAfterLoadingHiddenShowsWhereThePathLed()
    {
        QFETCH(qint64, hiddenMs);
        QFETCH(int, top);
        QFETCH(bool, movingDown);

        // The main window's visibility query loads the window hidden.
        QCOMPARE(DefaultInstance<frmAbout>::visible(), false);
        frmAbout *form = DefaultInstance<frmAbout>::loaded();
        QVERIFY(form);
        QVERIFY(form->Timer1->isEnabled());
        QVERIFY2(!anyTimerRunning(form), "a hidden window must not tick");

        now += hiddenMs;
        QVERIFY(!anyTimerRunning(form));
        form->show();
        QCOMPARE(form->bounce().top(), float(top));
        QCOMPARE(logoTop(*form), qRound(twips::fromPx(twips::toPx(top))));
        QCOMPARE(form->bounce().MovingDown, movingDown);
        QVERIFY(form->Timer1->isTicking());
    }

    // The main window's first activation would load the About window hidden;
    // built only when the user opens it, the window still shows the logo
    // where the bounce has led it since that activation.
    void openedLaterShowsWhereThePathFromTheFirstActivationLed_data()
    {
        shownAfterLoadingHiddenShowsWhereThePathLed_data();
    }
    void openedLaterShowsWhereThePathFromTheFirstActivationLed()
    {
        QFETCH(qint64, hiddenMs);
        QFETCH(int, top);
        QFETCH(bool, movingDown);

        QWidget main;
        WindowSurfacing surfacing(&main);
        surfacing.Form_Activate(nullptr);
        now += hiddenMs;
        frmAbout &form = DefaultInstance<frmAbout>::show();
        QCOMPARE(form.bounce().top(), float(top));
        QCOMPARE(logoTop(form), qRound(twips::fromPx(twips::toPx(top))));
        QCOMPARE(form.bounce().MovingDown, movingDown);
        QVERIFY(form.Timer1->isTicking());

        // A window loaded afresh after this one starts from the layout.
        form.CmdOK->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        now += hiddenMs;
        QCOMPARE(DefaultInstance<frmAbout>::show().bounce().top(), 500.0f);
    }

    void stoppedWhileShownStaysPutAcrossHiddenTime()
    {
        frmAbout &form = DefaultInstance<frmAbout>::load();
        form.Timer1->setEnabled(false);
        now += 5000;
        form.show();
        QCOMPARE(form.bounce().top(), 500.0f);
        QVERIFY(!anyTimerRunning(&form));
    }

    void showTicksAtFrameRateAndUnloadStops()
    {
        frmAbout &form = DefaultInstance<frmAbout>::show();
        QList<QTimer *> running;
        for (QTimer *timer : form.findChildren<QTimer *>())
            if (timer->isActive())
                running << timer;
        QCOMPARE(running.size(), 1);
        QCOMPARE(running.first()->interval(), 16);
        QCOMPARE(running.first()->timerType(), Qt::PreciseTimer);

        form.CmdOK->click();
        QVERIFY(!DefaultInstance<frmAbout>::loaded());
        QVERIFY(!form.Timer1->isEnabled());
        QVERIFY(!anyTimerRunning(&form));
    }

    void everyLoadStartsFromTheLayout()
    {
        frmAbout &first = DefaultInstance<frmAbout>::load();
        tick(first, 600);
        first.Timer1->setEnabled(false);
        unloadAll();
        frmAbout &second = DefaultInstance<frmAbout>::load();
        QCOMPARE(second.bounce().top(), 500.0f);
        QVERIFY(second.bounce().MovingDown);
        QVERIFY(second.Timer1->isEnabled());
        QCOMPARE(logoTop(second), qRound(twips::fromPx(twips::toPx(500))));
    }
};

QTEST_MAIN(TestLogoBounce)
#include "test_logo_bounce.moc"
