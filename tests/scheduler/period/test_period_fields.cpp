/*
 * Drives the main window's three period fields with synthetic keys, mouse clicks, a wheel event
 * and their spin arrows, then checks the text each field holds, the beeps counted by the fake
 * services, and the order of textChanged values. The data rows show field 0 taking values up to 99
 * and fields 1 and 2 taking values up to 59. A value typed past the limit is clamped while typing,
 * and a one-digit value is padded to two digits once focus leaves. Each test opens a fresh window
 * through the fixture, where the seconds field reads "30", and closes it afterwards.
 */
#include "FakeServices.h"
#include "Form.h"
#include "MainWindow.h"
#include "MainWindowFixture.h"
#include "PeriodField.h"
#include "UpDown.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

// Keys are written as text: '\r' Enter, '\b' Backspace, '\x16' Ctrl+V, '<' Left
// arrow, '>' Delete, '.' keypad Delete; anything else types that character.
// Each key event carries the text the X server sends with it.
static void typeKeys(QWidget *field, const QString &keys)
{
    // Each key is sent as a press and release with explicit text, since some keys need different
    // text than QTest would derive: Delete carries DEL (0x7f), and Left carries none.
    const auto send = [field](Qt::Key key, const char *text, Qt::KeyboardModifiers modifiers = {}) {
        QTest::sendKeyEvent(QTest::Click, field, key, QString::fromLatin1(text), modifiers);
    };
    for (const QChar ch : keys) {
        switch (ch.unicode()) {
        case '\r': send(Qt::Key_Return, "\r"); break;
        case '\b': send(Qt::Key_Backspace, "\b"); break;
        // Ctrl+V is sent as X sends it, with the control character as its text plus the Control
        // modifier.
        case 0x16: send(Qt::Key_V, "\x16", Qt::ControlModifier); break;
        case '<': send(Qt::Key_Left, ""); break;
        case '>': send(Qt::Key_Delete, "\x7f"); break;
        // Keypad Delete carries no text, so the field has to go by the key rather than the text.
        case '.': send(Qt::Key_Delete, "", Qt::KeypadModifier); break;
        // Any other character uses QTest's own key mapping for its Latin-1 code.
        default: QTest::keyClick(field, ch.toLatin1()); break;
        }
    }
}

// The fixture supplies the window and the fakes; refused keys show up in fakes->beep.count.
class TestPeriodFields : public QObject, protected MainWindowFixture {
    Q_OBJECT

private slots:
    void init() { openMainWindow(true); }
    void cleanup() { closeMainWindow(); }

    void typing_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("selectAll");  // entered by Tab, or caret at the end
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("typed");  // text right after the keys
        QTest::addColumn<QString>("left");   // text once the focus has left
        QTest::addColumn<int>("beeps");
        // Here `index` picks the field, `before` is set first, and `beeps` counts refused keys.
        // For example, in "75 minutes become 59" the selection is replaced by 7, then 5 makes 75,
        // which is over 59, so 59 is shown.
        QTest::newRow("letter refused") << 0 << "00" << true << "a"
                                        << "00"
                                        << "00" << 1;
        QTest::newRow("blank and minus refused") << 1 << "00" << false << " -"
                                                 << "00"
                                                 << "00" << 2;
        QTest::newRow("Enter refused") << 2 << "30" << true << "\r"
                                       << "30"
                                       << "30" << 1;
        QTest::newRow("Ctrl+V refused") << 2 << "30" << false << "\x16"
                                        << "30"
                                        << "30" << 1;
        QTest::newRow("digit replaces selection") << 2 << "30" << true << "4"
                                                  << "4"
                                                  << "04" << 0;
        QTest::newRow("Backspace passes") << 2 << "30" << false << "\b"
                                          << "3"
                                          << "03" << 0;
        QTest::newRow("arrows and Delete keep editing") << 2 << "30" << false << "<>"
                                                        << "3"
                                                        << "03" << 0;
        QTest::newRow("Delete at the start") << 2 << "30" << false << "<<>"
                                             << "0"
                                             << "00" << 0;
        QTest::newRow("keypad Delete") << 2 << "30" << false << "<<."
                                       << "0"
                                       << "00" << 0;
        // With the caret at the end of "12", the third digit is dropped silently with no beep,
        // since the field holds two characters at most.
        QTest::newRow("third digit held by the length") << 0 << "12" << false << "5"
                                                        << "12"
                                                        << "12" << 0;
        QTest::newRow("75 minutes become 59") << 1 << "00" << true << "75"
                                              << "59"
                                              << "59" << 0;
        QTest::newRow("60 seconds become 59") << 2 << "00" << true << "60"
                                              << "59"
                                              << "59" << 0;
        QTest::newRow("59 stays") << 2 << "00" << true << "59"
                                  << "59"
                                  << "59" << 0;
        QTest::newRow("99 hours stay") << 0 << "00" << true << "99"
                                       << "99"
                                       << "99" << 0;
        QTest::newRow("one digit padded") << 0 << "00" << true << "7"
                                          << "7"
                                          << "07" << 0;
        // An emptied field stays empty when left; it is not padded to "00".
        QTest::newRow("emptied stays empty") << 1 << "5" << false << "\b"
                                             << ""
                                             << "" << 0;
    }
    void typing()
    {
        QFETCH(int, index);
        QFETCH(QString, before);
        QFETCH(bool, selectAll);
        QFETCH(QString, keys);
        QFETCH(QString, typed);
        QFETCH(QString, left);
        QFETCH(int, beeps);
        PeriodField *field = w->periodFields[index];
        field->setText(before);
        field->setFocus(Qt::TabFocusReason);
        // Tab focus selects the whole text; the caret is then moved to the end, without selection,
        // for rows that need it.
        QCOMPARE(field->lineEdit()->selectedText(), before);
        if (!selectAll)
            field->lineEdit()->end(false);
        typeKeys(field, keys);
        QCOMPARE(field->text(), typed);
        QCOMPARE(fakes->beep.count, beeps);
        // Moving focus away is what triggers the padding checked in `left`.
        w->exitButton->setFocus(Qt::TabFocusReason);
        QCOMPARE(field->text(), left);
    }

    void entrySelectsTheWholeText_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("Tab") << 0;
        QTest::newRow("mouse") << 1;
        QTest::newRow("access key Alt+S") << 2;
    }
    void entrySelectsTheWholeText()
    {
        QFETCH(int, how);
        PeriodField *seconds = w->periodFields[2];
        w->periodFields[1]->setFocus();
        // Depending on `how`, the test presses Tab from the minutes field, clicks near the seconds
        // field's left edge, or uses its Alt+S access key.
        if (how == 0)
            QTest::keyClick(w->periodFields[1], Qt::Key_Tab);
        else if (how == 1)
            QTest::mouseClick(seconds, Qt::LeftButton, {}, QPoint(4, seconds->height() / 2));
        else
            QTest::keyClick(w, Qt::Key_S, Qt::AltModifier);
        // QTRY is used because focus and selection can settle only after queued events.
        QTRY_COMPARE(QApplication::focusWidget(), seconds);
        QTRY_COMPARE(seconds->lineEdit()->selectedText(), QStringLiteral("30"));
    }

    void pastedTextIsNotFiltered()
    {
        PeriodField *seconds = w->periodFields[2];
        seconds->setFocus();
        // setText bypasses the key filter, as a paste does. Leaving the field neither pads nor
        // rejects "4x", and no beep sounds.
        seconds->setText(QStringLiteral("4x"));  // as a paste from the context menu leaves it
        w->exitButton->setFocus();
        QCOMPARE(seconds->text(), QStringLiteral("4x"));
        QCOMPARE(fakes->beep.count, 0);
    }

    void spinButtons_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("up");
        QTest::addColumn<QString>("after");
        QTest::newRow("seconds up") << 2 << "30" << true << "31";
        QTest::newRow("down pads") << 2 << "10" << false << "09";
        // "4" steps up to 5, which is then padded to "05". An empty field counts as 0, so stepping
        // up gives "01".
        QTest::newRow("up from one digit pads") << 1 << "4" << true << "05";
        QTest::newRow("seconds stop at 59") << 2 << "59" << true << "59";
        QTest::newRow("minutes stop at 59") << 1 << "59" << true << "59";
        QTest::newRow("hours go to 99") << 0 << "98" << true << "99";
        QTest::newRow("hours stop at 99") << 0 << "99" << true << "99";
        QTest::newRow("stop at 0") << 0 << "00" << false << "00";
        QTest::newRow("empty steps from 0") << 1 << "" << true << "01";
    }
    void spinButtons()
    {
        QFETCH(int, index);
        QFETCH(QString, before);
        QFETCH(bool, up);
        QFETCH(QString, after);
        w->periodFields[index]->setText(before);
        QToolButton *arrow = up ? w->periodArrows[index]->upButton() : w->periodArrows[index]->downButton();
        QTest::mouseClick(arrow, Qt::LeftButton);
        QCOMPARE(w->periodFields[index]->text(), after);
    }

    // Up and Down in a field step it as its arrows do.
    void arrowKeysInTheField_data() { spinButtons_data(); }
    void arrowKeysInTheField()
    {
        QFETCH(int, index);
        QFETCH(QString, before);
        QFETCH(bool, up);
        QFETCH(QString, after);
        PeriodField *field = w->periodFields[index];
        field->setText(before);
        field->setFocus(Qt::TabFocusReason);
        QStringList seen;
        connect(field, &PeriodField::textChanged, this, [&seen](const QString &t) { seen << t; });
        QTest::keyClick(field, up ? Qt::Key_Up : Qt::Key_Down);
        QCOMPARE(field->text(), after);
        QCOMPARE(fakes->beep.count, 0);
        QVERIFY(field->hasFocus());
        // The plain number first, then the padded one, as from the arrows.
        if (after.startsWith(u'0') && after != before)
            QCOMPARE(seen, (QStringList {after.mid(1), after}));
    }

    // Keys and the wheel that a spin box steps by (by ten, with Ctrl) do
    // here what they do in a plain text field: nothing to the number.
    void noOtherWayToStep_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Page Up") << int(Qt::Key_PageUp) << 0;
        QTest::newRow("Page Down") << int(Qt::Key_PageDown) << 0;
        QTest::newRow("Ctrl+Up") << int(Qt::Key_Up) << int(Qt::ControlModifier);
        QTest::newRow("Shift+Down") << int(Qt::Key_Down) << int(Qt::ShiftModifier);
        QTest::newRow("wheel") << 0 << 0;
    }
    void noOtherWayToStep()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        PeriodField *seconds = w->periodFields[2];
        seconds->setFocus(Qt::TabFocusReason);
        if (key) {
            QTest::keyClick(seconds, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        } else {
            // An angle delta of (0, 120) is one wheel notch upwards.
            const QPointF at(seconds->width() / 2, seconds->height() / 2);
            QWheelEvent wheel(at, seconds->mapToGlobal(at), {}, QPoint(0, 120), Qt::NoButton, {},
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(seconds, &wheel);
        }
        QCOMPARE(seconds->text(), QStringLiteral("30"));
        QCOMPARE(fakes->beep.count, 0);
    }

    void arrowKeysDoNothingInADisabledField()
    {
        // Every field is disabled before Up is sent to the seconds field.
        for (QWidget *field : w->periodFields)
            field->setEnabled(false);
        QTest::keyClick(w->periodFields[2], Qt::Key_Up);
        QCOMPARE(w->periodFields[2]->text(), QStringLiteral("30"));
    }

    void spinWritesPlainDecimalBeforeItsChangeEvent()
    {
        QStringList seen;
        connect(w->periodFields[2], &PeriodField::textChanged, this,
                [&seen](const QString &t) { seen << t; });
        // Starting from "08", stepUp must report "9" first and then "09".
        w->periodFields[2]->setText(QStringLiteral("08"));
        seen.clear();
        w->periodArrows[2]->stepUp();
        QCOMPARE(seen, (QStringList {QStringLiteral("9"), QStringLiteral("09")}));
    }
};

// The widgets need a full QApplication.
QTEST_MAIN(TestPeriodFields)
#include "test_period_fields.moc"
