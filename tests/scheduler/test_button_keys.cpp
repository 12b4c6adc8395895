/*
 * Checks how keys act on the main window's push buttons. Return, keypad Enter and Space on a
 * focused OK start the task, and a held key starts it only once. Return on Cancel asks before
 * cancelling, and on Exit it ends the program. Keypad Enter handed on by a screen reader presses
 * nothing. chooseMessage first gives OK something to do, and the fakes count message boxes and
 * program ends so the tests can read the outcome from them.
 */
#include "FakeServices.h"
#include "Form.h"
#include "MainWindow.h"
#include "MainWindowFixture.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

// Enter on a focused push button presses it, as Space does; nothing else
// about the buttons changes.
class TestButtonKeys : public QObject, protected MainWindowFixture {
    Q_OBJECT

    void chooseMessage()
    {
        // With the message option checked, the message text alone is enough to enable OK.
        w->showMessageOption->setChecked(true);
        w->messageTextField->setPlainText(QStringLiteral("Tea"));
        QVERIFY(w->okButton->isEnabled());
    }

private slots:
    void init() { openMainWindow(true); }
    void cleanup() { closeMainWindow(); }

    void keyOnTheFocusedOkStartsTheTask_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
    }
    void keyOnTheFocusedOkStartsTheTask()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        chooseMessage();
        w->okButton->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w->okButton, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // The caption turns to Cancel once the countdown has started.
        QTRY_COMPARE(w->okButton->text(), QStringLiteral("&Cancel"));
        QVERIFY(fakes->messageBox.shown.isEmpty());
    }

    void enterOnTheFocusedCancelAsks()
    {
        chooseMessage();
        w->okButton->click();
        // Queued before Return, so the cancel question is answered No and the task goes on
        // counting.
        fakes->messageBox.answers = {MsgResult::No};
        w->okButton->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w->okButton, Qt::Key_Return);
        QCOMPARE(fakes->messageBox.shown.size(), 1);
        QCOMPARE(fakes->messageBox.shown.first().text,
                 QStringLiteral("Are you sure you want to cancel the task?"));
        QCOMPARE(w->okButton->text(), QStringLiteral("&Cancel"));
    }

    void aHeldEnterPressesOnce()
    {
        chooseMessage();
        w->okButton->setFocus(Qt::TabFocusReason);
        QTest::keyPress(w->okButton, Qt::Key_Return);
        // The last argument marks this press as an auto-repeat. A second real press would hit
        // Cancel and raise its question, which the empty box list rules out.
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
        QApplication::sendEvent(w->okButton, &repeat);
        QTest::keyRelease(w->okButton, Qt::Key_Return);
        QCOMPARE(w->okButton->text(), QStringLiteral("&Cancel"));
        QVERIFY(fakes->messageBox.shown.isEmpty());
    }

    // A screen reader hears each key first; the keys it leaves to the program
    // come back as posted copies. Keypad Enter is the reader's own command
    // key ("read the status bar"): handed on that way it presses nothing,
    // on OK, on Cancel or on Exit, while Return still does.
    void keysHandedOnByAScreenReader_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("presses");
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "\r" << false;
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier) << "\r" << true;
    }
    void keysHandedOnByAScreenReader()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(bool, presses);
        const auto handOn = [&](QWidget *target) {
            for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
                QCoreApplication::postEvent(target,
                                            new QKeyEvent(type, key, Qt::KeyboardModifiers(modifiers), text));
            QCoreApplication::sendPostedEvents(target);
        };
        chooseMessage();
        w->okButton->setFocus(Qt::TabFocusReason);
        handOn(w->okButton);
        QCOMPARE(w->okButton->text(), presses ? QStringLiteral("&Cancel") : QStringLiteral("&OK"));
        // Only for keypad Enter: the task is started by a click, then the key is tried on Cancel
        // and on Exit, and neither may ask anything or end the program.
        if (!presses) {
            w->okButton->click();
            handOn(w->okButton);
            QVERIFY(fakes->messageBox.shown.isEmpty());
            w->exitButton->setFocus(Qt::TabFocusReason);
            handOn(w->exitButton);
            QVERIFY(fakes->messageBox.shown.isEmpty());
            QCOMPARE(fakes->programEnd.ended, 0);
        }
    }

    void enterOnTheFocusedExitEnds()
    {
        w->exitButton->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w->exitButton, Qt::Key_Return);
        // The end may come after the key event returns, so the count is polled.
        QTRY_COMPARE(fakes->programEnd.ended, 1);
    }

    void enterInTheMessageTextAddsALine()
    {
        chooseMessage();
        w->messageTextField->setFocus(Qt::TabFocusReason);
        w->messageTextField->moveCursor(QTextCursor::End);
        QTest::keyClick(w->messageTextField, Qt::Key_Return);
        // The new line goes into the text and the caption stays OK, so Return never reached the
        // button.
        QCOMPARE(w->messageTextField->toPlainText(), QStringLiteral("Tea\n"));
        QCOMPARE(w->okButton->text(), QStringLiteral("&OK"));
    }

    void buttonsAreDrawnAsBefore()
    {
        // An auto-default button is drawn as the default one while it has
        // the focus; the buttons of this window never are.
        for (QPushButton *button : w->findChildren<QPushButton *>()) {
            // Each failure names the offending button by its object name.
            QVERIFY2(!button->autoDefault(), qPrintable(button->objectName()));
            QVERIFY2(!button->isDefault(), qPrintable(button->objectName()));
        }
    }
};

QTEST_MAIN(TestButtonKeys)
#include "test_button_keys.moc"
