/*
 * Drives the main window through Alt+letter access keys and checks where the focus and the typed
 * input land. Each test opens the window through the fixture in init and closes it in cleanup, so
 * every row starts from a fresh window. altKey builds each key event with both the key code and
 * the letter's text, as the platform delivers it.
 */
#include "AutoSizeLabel.h"
#include "FakeServices.h"
#include "Form.h"
#include "MainWindow.h"
#include "MainWindowFixture.h"
#include "PeriodField.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

// Access keys as the X server sends them: Alt+letter carries the letter.
static void altKey(QWidget *window, char letter)
{
    // The key code is counted from Key_A, so only lowercase letters map correctly: 'o' gives Key_A
    // + 14, which is Key_O.
    QTest::sendKeyEvent(QTest::Click, window, Qt::Key(Qt::Key_A + (letter - 'a')), QString(QChar(letter)),
                        Qt::AltModifier);
}

class TestAccessKeys : public QObject, protected MainWindowFixture {
    Q_OBJECT

private slots:
    void init() { openMainWindow(true); }
    void cleanup() { closeMainWindow(); }

    // A button pressed by its access key takes the focus before its click
    // runs, so the field left behind is padded first, as on a mouse click.
    void buttonTakesTheFocusBeforeItsClick_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<char>("key");
        QTest::newRow("OK") << "CmdOK" << 'o';
        QTest::newRow("Browse") << "CmdPrg" << 'r';
        QTest::newRow("Display a Message") << "OpDM" << 'd';
        QTest::newRow("Exit") << "CmdExit" << 'x';
    }
    void buttonTakesTheFocusBeforeItsClick()
    {
        QFETCH(QString, button);
        QFETCH(char, key);
        w->programField->setText(QStringLiteral("/bin/true"));
        auto *target = w->findChild<QAbstractButton *>(button);
        QVERIFY(target);
        PeriodField *seconds = w->periodFields[2];
        seconds->setFocus();
        seconds->setText(QStringLiteral("7"));
        QWidget *focusAtClick = nullptr;
        QString secondsAtClick;
        connect(target, &QAbstractButton::clicked, this, [&] {
            focusAtClick = QApplication::focusWidget();
            secondsAtClick = seconds->text();
        });
        // A queued No answers any message box the press may raise, so the test never waits on a
        // dialog.
        fakes->messageBox.answers = {MsgResult::No};
        altKey(w, key);
        // The click can run after the key event returns, so the focus is polled rather than read
        // at once.
        QTRY_COMPARE(focusAtClick, target);
        // The seconds field was left holding "7"; by the time the click runs it must already read
        // "07".
        QCOMPARE(secondsAtClick, QStringLiteral("07"));
    }

    void okShowsThePaddedPeriod()
    {
        w->programField->setText(QStringLiteral("/bin/true"));
        w->periodFields[1]->setFocus();
        w->periodFields[1]->setText(QStringLiteral("7"));
        altKey(w, 'o');
        // Minutes of 7 with the default 30 seconds, both padded, give 00:07:30.
        QTRY_COMPARE(w->remainingTimeLine->text(), QStringLiteral("Time Remaining for Task 00:07:30"));
    }

    // "&About" and "Mess&age Text :" share the letter A.
    void altAReachesTheMessageTextEveryTime()
    {
        w->showMessageOption->click();
        for (int round = 0; round < 4; ++round) {
            w->messageTitleField->setFocus();
            altKey(w, 'a');
            // Four rounds prove the letter keeps going to the message text rather than alternating
            // with the menu.
            QCOMPARE(QApplication::focusWidget(), w->messageTextField);
            QVERIFY(!w->aboutMenu->isVisible());
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("w"));
        }
        QCOMPARE(w->messageTextField->toPlainText(), QStringLiteral("wwww"));
        // Each "w" landed in the message text, so none reached the title field that the round
        // started from.
        QCOMPARE(w->messageTitleField->text(), QString());

        // The menu stays in reach of the keyboard.
        QTest::keyClick(w->messageTextField, Qt::Key_F10);
        QTRY_VERIFY(w->aboutMenu->isVisible());
        w->aboutMenu->close();
    }

    void altAOpensTheMenuInTheProgramLayout()
    {
        altKey(w, 'a');
        // With the message rows hidden, the menu is the only control left that answers to A.
        QTRY_VERIFY(w->aboutMenu->isVisible());
        w->aboutMenu->close();
    }
};

QTEST_MAIN(TestAccessKeys)
#include "test_access_keys.moc"
