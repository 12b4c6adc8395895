#include "Form.h"
#include "Twips.h"
#include "PeriodField.h"
#include "UpDown.h"
#include "WindowFont.h"
#include "FrmMain.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include "AutoSizeLabel.h"

namespace {

struct Expected {
    const char *name;
    const char *container;
    const char *caption;
    int left, top, width, height;
    bool autoSize;
    bool visible;
};

// What a user sees at start-up, in twips.
const Expected kControls[] = {
    {"CmdOK", "client", "&OK", 11880, 3720, 1215, 375, false, true},
    {"Frame2", "client", "Period", 10560, 480, 2535, 2415, false, true},
    {"Txt1(2)", "Frame2", "30", 960, 1680, 975, 375, false, true},
    {"Txt1(1)", "Frame2", "00", 960, 1080, 975, 375, false, true},
    {"Txt1(0)", "Frame2", "00", 960, 480, 975, 375, false, true},
    {"UD1(0)", "Frame2", "", 1920, 480, 255, 375, false, true},
    {"UD1(1)", "Frame2", "", 1920, 1080, 255, 375, false, true},
    {"UD1(2)", "Frame2", "", 1920, 1680, 255, 375, false, true},
    {"Lbl1(2)", "Frame2", "&SS:", 360, 1725, 375, 240, true, true},
    {"Lbl1(1)", "Frame2", "&MM:", 360, 1125, 435, 240, true, true},
    {"Lbl1(0)", "Frame2", "&HH:", 360, 525, 405, 240, true, true},
    {"CmdExit", "client", "E&xit", 11880, 4320, 1215, 375, false, true},
    {"Frame1", "client", "Choose Action", 480, 480, 9615, 2415, false, true},
    {"TxtMText", "Frame1", "", 2760, 2280, 6495, 1575, false, false},
    {"TxtMTitle", "Frame1", "", 2760, 1680, 6495, 375, false, false},
    {"CmdPrg", "Frame1", "B&rowse...", 8040, 1080, 1215, 375, false, true},
    {"TxtPrg", "Frame1", "", 2160, 1080, 5655, 375, false, true},
    {"OpDM", "Frame1", "&Display a Message", 360, 1680, 3615, 375, false, true},
    {"OpSP", "Frame1", "S&tart a Program", 360, 480, 3135, 375, false, true},
    {"LblMText", "Frame1", "Mess&age Text :", 960, 2280, 1605, 240, true, false},
    {"LblMTitle", "Frame1", "M&essage Title :", 960, 1680, 1620, 240, true, false},
    {"LblPrg", "Frame1", "&Program :", 960, 1080, 1020, 240, true, true},
    {"Lbl", "client", "Time Remaining For Task ", 480, 4380, 2760, 240, true, false},
};

QString captionOf(QWidget *w)
{
    if (auto *b = qobject_cast<QAbstractButton *>(w)) return b->text();
    if (auto *l = qobject_cast<QLabel *>(w)) return l->text();
    if (auto *e = qobject_cast<QLineEdit *>(w)) return e->text();
    if (auto *s = qobject_cast<QAbstractSpinBox *>(w)) return s->text();
    if (auto *e = qobject_cast<QPlainTextEdit *>(w)) return e->toPlainText();
    if (auto *g = qobject_cast<QGroupBox *>(w)) return g->title();
    return QString();
}

int px(int twipsValue) { return twips::toPx(twipsValue); }

}  // namespace

class TestMainLayout : public QObject {
    Q_OBJECT
    FrmMain *w = nullptr;

private slots:
    void initTestCase() { installFontSubstitutes(); }
    void init()
    {
        w = &DefaultInstance<FrmMain>::show();
        QVERIFY(QTest::qWaitForWindowActive(w));
    }
    void cleanup()
    {
        DefaultInstance<FrmMain>::unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void windowProperties()
    {
        QCOMPARE(w->windowTitle(), QStringLiteral("Orvik Task Scheduler"));
        QCOMPARE(w->clientArea()->size(), QSize(907, 347));
        QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(w->windowFlags() & Qt::WindowMinimizeButtonHint);
        QCOMPARE(w->minimumSize(), w->maximumSize());
        QCOMPARE(w->font().pointSizeF(), 9.75);
        QCOMPARE(w->font().weight(), QFont::Bold);
        for (QWidget *child : w->findChildren<QWidget *>())
            if (!child->isWindow())
                QCOMPARE(child->font(), w->font());
        QCOMPARE(w->About->title(), QStringLiteral("&About"));
        QCOMPARE(w->About_AppName->text(), QStringLiteral("About &Orvik Task Scheduler"));
        QCOMPARE(w->About_AppName->shortcut(), QKeySequence(QStringLiteral("Ctrl+D")));
    }

    void everyControlAsLaidOut()
    {
        for (const Expected &e : kControls) {
            auto *c = w->findChild<QWidget *>(e.name);
            QVERIFY2(c, e.name);
            QCOMPARE(c->parentWidget()->objectName(), QString(e.container));
            QCOMPARE(captionOf(c), QString(e.caption));
            QCOMPARE(c->pos(), QPoint(px(e.left), px(e.top)));
            if (e.autoSize)
                QCOMPARE(c->size(), c->sizeHint());
            else
                QCOMPARE(c->size(), QSize(px(e.width), px(e.height)));
            QVERIFY2(c->isVisibleTo(w) == e.visible, e.name);
            QVERIFY2(c->isEnabled() || c == w->CmdOK, e.name);
        }
    }

    void initialState()
    {
        QVERIFY(w->OpSP->isChecked());
        QVERIFY(!w->OpDM->isChecked());
        QCOMPARE(QApplication::focusWidget(), w->OpSP);
        QVERIFY(!w->Timer->isActive());
        QVERIFY(!w->Timer3->isActive());
        QCOMPARE(w->Txt1[0]->maxLength(), 2);
        QCOMPARE(w->TxtMTitle->maxLength(), 50);
        QCOMPARE(w->Txt1[0]->maximum(), 99);
        QCOMPARE(w->Txt1[2]->maximum(), 59);
        QCOMPARE(w->Lbl1[1]->buddy(), w->Txt1[1]);
        QCOMPARE(w->LblPrg->buddy(), w->TxtPrg);
    }

    void tabOrderFollowsTheTabIndices()
    {
        // Every focusable control, by tab index, with the message rows shown.
        w->OpDM->setChecked(false);
        for (QWidget *c : {static_cast<QWidget *>(w->TxtMTitle), static_cast<QWidget *>(w->TxtMText)})
            c->setVisible(true);
        const QList<QWidget *> expected{w->OpSP, w->TxtPrg, w->CmdPrg, w->OpDM, w->TxtMTitle,
                                        w->TxtMText, w->Txt1[0], w->Txt1[1], w->Txt1[2],
                                        w->CmdOK, w->CmdExit};
        w->CmdOK->setEnabled(true);
        w->OpDM->setFocusPolicy(Qt::TabFocus);
        QList<QWidget *> order;
        QWidget *at = w->OpSP;
        for (int i = 0; i < expected.size(); ++i) {
            order << at;
            at = at->nextInFocusChain();
            while (!expected.contains(at) && at != w->OpSP)
                at = at->nextInFocusChain();
        }
        QCOMPARE(order, expected);
    }
};

QTEST_MAIN(TestMainLayout)
#include "test_main_layout.moc"
