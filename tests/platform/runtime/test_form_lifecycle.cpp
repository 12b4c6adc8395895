#include "Form.h"

#include <QLabel>
#include <QTest>
#include <QTimer>

namespace {

// A window whose load step changes a control, so a fresh load is visible.
class ProbeForm : public Form {
    Q_OBJECT
public:
    ProbeForm() : caption(new QLabel(QStringLiteral("layout"), this)) { ++constructed; }
    void Form_Load() override
    {
        ++loads;
        caption->setText(QStringLiteral("loaded"));
    }
    void Form_Unload(bool &cancel) override { cancel = refuseUnload; }

    QLabel *caption;
    static inline int constructed = 0;
    static inline int loads = 0;
    static inline bool refuseUnload = false;
};

}  // namespace

class TestFormLifecycle : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        DefaultInstance<ProbeForm>::unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ProbeForm::constructed = ProbeForm::loads = 0;
        ProbeForm::refuseUnload = false;
    }

    void visibilityQueryLoadsHiddenAndRunsLoadStep()
    {
        QVERIFY(!DefaultInstance<ProbeForm>::loaded());
        QCOMPARE(DefaultInstance<ProbeForm>::visible(), false);
        ProbeForm *form = DefaultInstance<ProbeForm>::loaded();
        QVERIFY(form);
        QVERIFY(!form->isVisible());
        QCOMPARE(ProbeForm::loads, 1);
        QCOMPARE(form->caption->text(), QStringLiteral("loaded"));
        // A second query neither loads again nor shows.
        QCOMPARE(DefaultInstance<ProbeForm>::visible(), false);
        QCOMPARE(ProbeForm::loads, 1);
        DefaultInstance<ProbeForm>::show();
        QCOMPARE(DefaultInstance<ProbeForm>::visible(), true);
        QCOMPARE(ProbeForm::constructed, 1);
    }

    void unloadThenLoadStartsFromTheLayout()
    {
        ProbeForm &first = DefaultInstance<ProbeForm>::show();
        first.caption->setText(QStringLiteral("changed at run time"));
        QPointer<ProbeForm> old(&first);
        DefaultInstance<ProbeForm>::unload();
        QVERIFY(!DefaultInstance<ProbeForm>::loaded());
        QVERIFY(!first.isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(old.isNull());

        ProbeForm &second = DefaultInstance<ProbeForm>::load();
        QCOMPARE(ProbeForm::constructed, 2);
        QCOMPARE(second.caption->text(), QStringLiteral("loaded"));
        QVERIFY(!second.isVisible());
    }

    void unloadOfAWindowNotLoadedDoesNothing()
    {
        DefaultInstance<ProbeForm>::unload();
        QCOMPARE(ProbeForm::constructed, 0);
        QVERIFY(!DefaultInstance<ProbeForm>::loaded());
    }

    void cancelledUnloadKeepsTheWindow()
    {
        ProbeForm &form = DefaultInstance<ProbeForm>::show();
        ProbeForm::refuseUnload = true;
        QVERIFY(!form.close());
        QVERIFY(form.isVisible());
        QCOMPARE(DefaultInstance<ProbeForm>::loaded(), &form);
    }

    void unloadFromItsOwnHandlerIsSafe()
    {
        ProbeForm &form = DefaultInstance<ProbeForm>::show();
        QTimer::singleShot(0, &form, [&form] {
            form.unload();
            form.caption->setText(QStringLiteral("still alive inside the handler"));
        });
        QTRY_VERIFY(!DefaultInstance<ProbeForm>::loaded());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

QTEST_MAIN(TestFormLifecycle)
#include "test_form_lifecycle.moc"
