/*
 * Checks the main window's layout: its fixed size and font, its captions, and the positions users
 * know. In each of four scenes, from just opened to counting down, it also checks that controls
 * stay inside their containers, overlap only where intended, show their captions whole, answer to
 * distinct access keys and follow the expected tab order. enter() builds a scene from a fresh
 * window, and settle() runs the action chooser's animation to its end by calling its steps
 * directly, so every check sees the layout at rest. The layoutchecks helpers find the faults and
 * name the controls involved, and each installed font family is also tried in turn.
 */
#include "ActionChooser.h"
#include "AutoSizeLabel.h"
#include "Form.h"
#include "LayoutChecks.h"
#include "MainWindow.h"
#include "MainWindowFixture.h"
#include "PeriodField.h"
#include "UpDown.h"
#include "WindowFont.h"

#include <QAction>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

using namespace layoutchecks;

namespace {

// What the user has before them: the window as it opens, with a program
// path typed, with the message rows chosen and filled in, and counting down.
enum class Scene { Opened, ProgramTyped, MessageTyped, Counting };

// The period's arrows sit on their field's right edge, one pixel over it, as
// a field and its arrows drawn as one control.
const QSet<QString> kIntendedOverlaps {"Txt1(0) / UD1(0)", "Txt1(1) / UD1(1)", "Txt1(2) / UD1(2)"};

}  // namespace

// Registers Scene with the meta-type system so it can serve as a test data column and be fetched.
Q_DECLARE_METATYPE(Scene)

class TestMainLayout : public QObject, protected MainWindowFixture {
    Q_OBJECT

    // Runs the chooser's animation to its end without waiting for its timer.
    void settle()
    {
        // While Timer1 is active the grow step runs, otherwise the shrink step. The guard stops
        // after 100 steps, and the check after the loop then fails instead of letting the test
        // hang.
        for (int guard = 0; guard < 100 && (timer("Timer1")->isActive() || timer("Timer2")->isActive());
             ++guard) {
            if (timer("Timer1")->isActive())
                behaviour<ActionChooser>().growStep();
            else
                behaviour<ActionChooser>().shrinkStep();
        }
        QVERIFY(!timer("Timer1")->isActive() && !timer("Timer2")->isActive());
    }

    void enter(Scene scene)
    {
        settle();
        // The keys are typed rather than set, so the window reacts as it would to a user.
        if (scene == Scene::ProgramTyped)
            QTest::keyClicks(w->programField, QStringLiteral("/usr/bin/true"));
        if (scene == Scene::MessageTyped || scene == Scene::Counting) {
            QTest::mouseClick(w->showMessageOption, Qt::LeftButton);
            // Choosing the message option starts the animation again, so it is settled before
            // anything is typed.
            settle();
            QTest::keyClicks(w->messageTitleField, QStringLiteral("Tea"));
            QTest::keyClicks(w->messageTextField, QStringLiteral("The tea is ready."));
        }
        if (scene == Scene::Counting)
            QTest::mouseClick(w->okButton, Qt::LeftButton);
        // Only the counting scene may leave the countdown timer running.
        QCOMPARE(timer("Timer")->isActive(), scene == Scene::Counting);
    }

    // What the user would see wrong now: a caption cut off, a control
    // running into another or out of its container.
    QStringList faultsInView()
    {
        QStringList faults;
        // The client area and both frames are checked, each against its own children.
        for (QWidget *container : {w->clientArea, static_cast<QWidget *>(w->actionFrame),
                                   static_cast<QWidget *>(w->periodFrame)}) {
            faults += overlaps(container, kIntendedOverlaps);
            for (QWidget *c : shownControls(container)) {
                // A control's geometry is in its parent's coordinates, so it is compared with the
                // container's own rect.
                if (!container->rect().contains(c->geometry()))
                    faults << c->objectName() + " leaves " + container->objectName();
                if (const QString why = clippedCaption(c); !why.isEmpty())
                    faults << why;
            }
        }
        return faults;
    }

    static void addScenes()
    {
        QTest::addColumn<Scene>("scene");
        QTest::newRow("as opened") << Scene::Opened;
        QTest::newRow("program typed") << Scene::ProgramTyped;
        QTest::newRow("message typed") << Scene::MessageTyped;
        QTest::newRow("counting down") << Scene::Counting;
    }

private slots:
    void initTestCase() { installFontSubstitutes(); }
    void init() { openMainWindow(true); }
    void cleanup() { closeMainWindow(); }

    void windowProperties()
    {
        QCOMPARE(w->windowTitle(), QStringLiteral("Orvik Task Scheduler"));
        QCOMPARE(w->clientArea->size(), QSize(907, 347));
        // No maximize button, together with equal minimum and maximum sizes, keeps the window at
        // one size.
        QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(w->windowFlags() & Qt::WindowMinimizeButtonHint);
        QCOMPARE(w->minimumSize(), w->maximumSize());
        QCOMPARE(w->font().pointSizeF(), 9.75);
        QCOMPARE(w->font().weight(), QFont::Bold);
        // Every child widget, apart from top-level windows, carries the window's font, so no
        // control is drawn in another.
        for (QWidget *child : w->findChildren<QWidget *>())
            if (!child->isWindow())
                QCOMPARE(child->font(), w->font());
        QCOMPARE(w->aboutMenu->title(), QStringLiteral("&About"));
        QCOMPARE(w->aboutAction->text(), QStringLiteral("About &Orvik Task Scheduler"));
        QCOMPARE(w->aboutAction->shortcut(), QKeySequence(QStringLiteral("Ctrl+D")));
        // The menu bar ends above the client area, so the two never share a row of pixels.
        QVERIFY(w->menuBar->geometry().bottom() < w->clientArea->y());
    }

    void initialState()
    {
        settle();
        const QList<QWidget *> hidden {w->messageTitleField, w->messageTextField, w->messageTitleLabel,
                                       w->messageTextLabel, w->remainingTimeLine};
        for (QWidget *c : w->clientArea->findChildren<QWidget *>()) {
            // Unnamed widgets and Qt's own qt_ children are internals, not controls of the form.
            if (c->objectName().isEmpty() || c->objectName().startsWith("qt_"))
                continue;
            // The message rows and the time line are hidden at start and everything else is shown;
            // OK alone is disabled.
            QVERIFY2(c->isVisibleTo(w) != hidden.contains(c), qPrintable(c->objectName()));
            QVERIFY2(c->isEnabled() != (c == w->okButton), qPrintable(c->objectName()));
        }
        QVERIFY(w->startProgramOption->isChecked());
        QVERIFY(!w->showMessageOption->isChecked());
        QCOMPARE(QApplication::focusWidget(), w->startProgramOption);
        QVERIFY(!timer("Timer")->isActive());
        QVERIFY(!timer("Timer3")->isActive());
        QCOMPARE(w->periodFields[0]->maxLength(), 2);
        QCOMPARE(w->messageTitleField->maxLength(), 50);
        QCOMPARE(w->periodFields[0]->maximum(), 99);
        QCOMPARE(w->periodFields[2]->maximum(), 59);
        // The three fields read 00, 00 and 30, a default period of 30 seconds.
        QCOMPARE(w->periodFields[0]->text() + w->periodFields[1]->text() + w->periodFields[2]->text(),
                 QStringLiteral("000030"));
    }

    void captions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::newRow("OK") << "CmdOK"
                            << "&OK";
        QTest::newRow("Exit") << "CmdExit"
                              << "E&xit";
        QTest::newRow("Browse") << "CmdPrg"
                                << "B&rowse...";
        QTest::newRow("program option") << "OpSP"
                                        << "S&tart a Program";
        QTest::newRow("message option") << "OpDM"
                                        << "&Display a Message";
        QTest::newRow("program") << "LblPrg"
                                 << "&Program :";
        // The & marks each caption's access key: M&essage gives E, and Mess&age gives A.
        QTest::newRow("title") << "LblMTitle"
                               << "M&essage Title :";
        QTest::newRow("text") << "LblMText"
                              << "Mess&age Text :";
        QTest::newRow("hours") << "Lbl1(0)"
                               << "&HH:";
        QTest::newRow("minutes") << "Lbl1(1)"
                                 << "&MM:";
        QTest::newRow("seconds") << "Lbl1(2)"
                                 << "&SS:";
        QTest::newRow("action frame") << "Frame1"
                                      << "Choose Action";
        QTest::newRow("period frame") << "Frame2"
                                      << "Period";
    }
    void captions()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        auto *control = w->findChild<QWidget *>(name);
        QVERIFY(control);
        QCOMPARE(captionOf(control), caption);
    }

    // The few places users would notice moving: the buttons and the period fields.
    void geometryUsersSee_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("twips");  // in its container
        QTest::newRow("OK") << "CmdOK" << QRect(11880, 3720, 1215, 375);
        QTest::newRow("Exit") << "CmdExit" << QRect(11880, 4320, 1215, 375);
        QTest::newRow("period frame") << "Frame2" << QRect(10560, 480, 2535, 2415);
        QTest::newRow("hours") << "Txt1(0)" << QRect(960, 480, 975, 375);
        QTest::newRow("minutes") << "Txt1(1)" << QRect(960, 1080, 975, 375);
        QTest::newRow("seconds") << "Txt1(2)" << QRect(960, 1680, 975, 375);
    }
    void geometryUsersSee()
    {
        QFETCH(QString, name);
        QFETCH(QRect, twips);
        auto *control = w->findChild<QWidget *>(name);
        QVERIFY(control);
        QCOMPARE(inTwips(control), twips);
    }

    void everyControlInsideItsContainer_data() { addScenes(); }
    void everyControlInsideItsContainer()
    {
        QFETCH(Scene, scene);
        enter(scene);
        QWidget *client = w->clientArea;
        // The client area itself must lie inside the window.
        QVERIFY(w->rect().contains(client->geometry()));
        for (QWidget *outer : shownControls(client)) {
            QVERIFY2(client->rect().contains(outer->geometry()), qPrintable(outer->objectName()));
            auto *frame = qobject_cast<QGroupBox *>(outer);
            if (!frame)
                continue;
            // Nothing covers the frame's caption either.
            const QRect title = groupBoxTitle(frame);
            for (QWidget *inner : shownControls(frame)) {
                QVERIFY2(frame->rect().contains(inner->geometry()), qPrintable(inner->objectName()));
                QVERIFY2(!title.intersects(inner->geometry()), qPrintable(inner->objectName()));
            }
        }
    }

    void noUnintendedOverlaps_data() { addScenes(); }
    void noUnintendedOverlaps()
    {
        QFETCH(Scene, scene);
        enter(scene);
        // The rows of the action not chosen lie under the chosen one's, hidden.
        QStringList found = overlaps(w->clientArea, kIntendedOverlaps);
        for (QGroupBox *frame : {w->actionFrame, w->periodFrame})
            found += overlaps(frame, kIntendedOverlaps);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(", ")));
    }

    void captionsShowInFull_data() { addScenes(); }
    void captionsShowInFull()
    {
        QFETCH(Scene, scene);
        enter(scene);
        // The running scene checks the Cancel caption, which must fit where OK did.
        if (scene == Scene::Counting)
            QCOMPARE(w->okButton->text(), QStringLiteral("&Cancel"));
        QStringList clipped;
        for (QWidget *c : w->clientArea->findChildren<QWidget *>())
            if (c->isVisibleTo(w))
                if (const QString why = clippedCaption(c); !why.isEmpty())
                    clipped << why;
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(", ")));
        // Labels follow their text, the time line's as it counts too.
        for (AutoSizeLabel *label : w->findChildren<AutoSizeLabel *>())
            QCOMPARE(label->size(), label->sizeHint());
    }

    // The window's font is a stand-in, and a desktop may have one wider
    // family only: with each installed family, through the scenes in turn.
    void captionsFitInEveryFamily_data()
    {
        QTest::addColumn<QString>("family");
        // Picture fonts such as dingbats are no one's window font.
        for (const QString &family : QFontDatabase::families(QFontDatabase::Latin))
            if (!QFontDatabase::isPrivateFamily(family) && QFontDatabase::isSmoothlyScalable(family)
                && !QFontDatabase::writingSystems(family).contains(QFontDatabase::Symbol))
                QTest::newRow(qPrintable(family)) << family;
    }
    void captionsFitInEveryFamily()
    {
        QFETCH(QString, family);
        // layoutFont builds the family at the window's size of 9.75 points, bold.
        w->setFont(layoutFont(family, 9.75, true));
        // When the desktop substitutes another family, the row proves nothing, so it is skipped
        // with the name of the family actually drawn.
        if (QFontInfo(w->font()).family() != family)
            QSKIP(qPrintable(family + " is drawn as " + QFontInfo(w->font()).family()));
        settle();
        QStringList faults = faultsInView();
        QTest::keyClicks(w->programField, QStringLiteral("/usr/bin/true"));
        faults += faultsInView();
        QTest::mouseClick(w->showMessageOption, Qt::LeftButton);
        settle();
        QTest::keyClicks(w->messageTextField, QStringLiteral("The tea is ready."));
        faults += faultsInView();
        QTest::mouseClick(w->okButton, Qt::LeftButton);
        QVERIFY(timer("Timer")->isActive());
        faults += faultsInView();
        // A fault seen in several steps is reported only once.
        faults.removeDuplicates();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(", ")));
    }

    // A label's access key lands in the field on its row, right of it, and
    // no two shown controls answer to one key.
    void accessKeys_data() { addScenes(); }
    void accessKeys()
    {
        QFETCH(Scene, scene);
        enter(scene);
        QHash<QChar, QString> keys;
        for (QWidget *c : w->clientArea->findChildren<QWidget *>()) {
            if (!c->isVisibleTo(w))
                continue;
            // A null key means the caption has no &-marked letter.
            const QChar key = accessKey(captionOf(c));
            if (key.isNull())
                continue;
            // On a clash, the message names both the first holder of the key and the newcomer.
            QVERIFY2(!keys.contains(key), qPrintable(keys.value(key) + " / " + c->objectName()));
            keys.insert(key, c->objectName());
            if (auto *label = qobject_cast<QLabel *>(c)) {
                QWidget *field = label->buddy();
                // The buddy must share the label's parent and take tab focus, or the key would
                // lead nowhere.
                QVERIFY2(field && field->parentWidget() == label->parentWidget()
                                 && (field->focusPolicy() & Qt::TabFocus),
                         qPrintable(label->objectName()));
                const QRect l = label->geometry(), f = field->geometry();
                // The field starts right of the label and spans the label's vertical centre, so
                // both sit on one row.
                QVERIFY2(f.left() > l.right() && f.top() <= l.center().y() && f.bottom() >= l.center().y(),
                         qPrintable(label->objectName() + " -> " + field->objectName()));
            }
        }
    }

    // Tab stops on the chosen option alone (the arrow keys move between the
    // two) and passes over what is disabled: OK until there is something to
    // do, all but OK (now Cancel) and Exit while counting down.
    void tabOrder_data()
    {
        QTest::addColumn<Scene>("scene");
        QTest::addColumn<QStringList>("order");
        const QStringList period {"Txt1(0)", "Txt1(1)", "Txt1(2)"};
        // OK is missing at start because it is disabled, and only the chosen one of the two
        // options appears.
        QTest::newRow("as opened") << Scene::Opened
                                   << QStringList {"OpSP", "TxtPrg", "CmdPrg"} + period
                        + QStringList {"CmdExit"};
        QTest::newRow("program typed")
                << Scene::ProgramTyped
                << QStringList {"OpSP", "TxtPrg", "CmdPrg"} + period + QStringList {"CmdOK", "CmdExit"};
        QTest::newRow("message typed")
                << Scene::MessageTyped
                << QStringList {"OpDM", "TxtMTitle", "TxtMText"} + period + QStringList {"CmdOK", "CmdExit"};
        // While counting, only Cancel and Exit take the focus.
        QTest::newRow("counting down") << Scene::Counting << QStringList {"CmdOK", "CmdExit"};
    }
    void tabOrder()
    {
        QFETCH(Scene, scene);
        QFETCH(QStringList, order);
        enter(scene);
        // The walk starts from the first expected control, focused as if by Tab.
        w->findChild<QWidget *>(order.first())->setFocus(Qt::TabFocusReason);
        QCOMPARE(tabWalk(), order);
        QStringList back = tabWalk(Qt::ShiftModifier);
        // A backward walk from A reads A, C, B; keeping the first entry and reversing the rest
        // gives A, B, C, the forward order.
        std::reverse(back.begin() + 1, back.end());
        QCOMPARE(back, order);
    }
};

QTEST_MAIN(TestMainLayout)
#include "test_main_layout.moc"
