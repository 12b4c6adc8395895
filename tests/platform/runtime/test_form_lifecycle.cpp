/*
 * Drives FormSlot through load, show, unload and close using ProbeForm, a Form that counts
 * constructions and load calls in static counters and can refuse to unload. init unloads any slot
 * left by the previous test and flushes deferred deletes so that window is really gone. It then
 * makes a fresh slot and zeroes the counters, so each test starts with nothing constructed. The
 * tests check that load builds the window hidden and runs its load step once, and that unload
 * destroys the window so the next load starts from the layout. They also check a cancelled unload
 * and an unload made from the window's own handler.
 */
#include "Form.h"

#include <QLabel>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// A window whose load step changes a control, so a fresh load is visible.
class ProbeForm : public Form {
    Q_OBJECT
public:
    // The label starts as "layout" and only load() changes it to "loaded", so its text shows
    // whether load ran on this instance.
    ProbeForm() : caption(new QLabel(QStringLiteral("layout"), this)) { ++constructed; }
    void load() override
    {
        ++loads;
        caption->setText(QStringLiteral("loaded"));
    }
    // Copying refuseUnload into cancel lets a test make close() fail.
    void aboutToUnload(bool &cancel) override { cancel = refuseUnload; }

    QLabel *caption;
    // The counters are static so they outlive destroyed windows, and init resets them.
    static inline int constructed = 0;
    static inline int loads = 0;
    static inline bool refuseUnload = false;
};

}  // namespace

class TestFormLifecycle : public QObject {
    Q_OBJECT
    std::unique_ptr<FormSlot<ProbeForm>> slot;

private slots:
    void init()
    {
        if (slot)
            slot->unload();
        // Unloaded windows are removed by deferred delete; flushing it here stops them from
        // lingering into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        slot = std::make_unique<FormSlot<ProbeForm>>([] { return new ProbeForm; });
        ProbeForm::constructed = ProbeForm::loads = 0;
        ProbeForm::refuseUnload = false;
    }

    void loadKeepsHiddenAndRunsLoadStepOnce()
    {
        QVERIFY(!slot->loaded());
        QVERIFY(!slot->shown());
        QVERIFY(!slot->loaded());  // asking whether it is shown loads nothing
        ProbeForm *form = &slot->load();
        QVERIFY(!form->isVisible());
        QCOMPARE(ProbeForm::loads, 1);
        QCOMPARE(form->caption->text(), QStringLiteral("loaded"));
        // A second load neither loads again nor shows.
        QCOMPARE(&slot->load(), form);
        QCOMPARE(ProbeForm::loads, 1);
        QVERIFY(!slot->shown());
        slot->show();
        QVERIFY(slot->shown());
        QCOMPARE(ProbeForm::constructed, 1);
    }

    void unloadThenLoadStartsFromTheLayout()
    {
        ProbeForm &first = slot->show();
        first.caption->setText(QStringLiteral("changed at run time"));
        // QPointer becomes null once the window is deleted, which proves unload destroyed it.
        QPointer<ProbeForm> old(&first);
        slot->unload();
        QVERIFY(!slot->loaded());
        QVERIFY(!first.isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(old.isNull());

        ProbeForm &second = slot->load();
        QCOMPARE(ProbeForm::constructed, 2);
        QCOMPARE(second.caption->text(), QStringLiteral("loaded"));
        QVERIFY(!second.isVisible());
    }

    void unloadOfAWindowNotLoadedDoesNothing()
    {
        slot->unload();
        QCOMPARE(ProbeForm::constructed, 0);
        QVERIFY(!slot->loaded());
    }

    void cancelledUnloadKeepsTheWindow()
    {
        ProbeForm &form = slot->show();
        ProbeForm::refuseUnload = true;
        // close() returns false when the unload is refused, and the slot must still hold the same
        // window.
        QVERIFY(!form.close());
        QVERIFY(form.isVisible());
        QCOMPARE(slot->loaded(), &form);
    }

    void unloadFromItsOwnHandlerIsSafe()
    {
        ProbeForm &form = slot->show();
        QTimer::singleShot(0, &form, [&form] {
            // Unloading inside the window's own timer handler; the next line still uses the
            // window, which works only because deletion waits until the handler has returned.
            form.unload();
            form.caption->setText(QStringLiteral("still alive inside the handler"));
        });
        // QTRY_VERIFY runs the event loop until the timer has fired and the slot is empty.
        QTRY_VERIFY(!slot->loaded());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

QTEST_MAIN(TestFormLifecycle)
#include "test_form_lifecycle.moc"
