/*
 * Shows the real Qt message box through QtMessageBox, with texts from one character to thousands
 * of characters. It checks that the box and every button lie inside the primary screen's available
 * area. whenShown polls for the active modal box, runs the checks on it and clicks its first
 * button, which ends the blocking show call so its result can be compared. Short texts stay in the
 * standard label, while long ones must move into a read-only scrolling view whose last line can be
 * scrolled into sight.
 */
#include "MessageBox.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

#include <functional>

namespace {

// Runs `look` on the box once it is up, then presses its first button.
void whenShown(const std::function<void(QMessageBox &)> &look)
{
    // A timer polls every 10 ms because show() blocks in its own event loop. The lambda runs
    // inside that loop and acts once the box is the active modal widget and is visible.
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, look] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        // The timer is stopped before look runs, so it cannot fire again on the same box. Clicking
        // the first button then closes the box and lets show return.
        poll->stop();
        poll->deleteLater();
        look(*box);
        box->buttons().first()->click();
    });
    poll->start(10);
}

QString hugeText()
{
    // 6000 w characters with no break point, followed by 400 numbered lines, so the text is both
    // too wide and too tall to fit.
    QString text(6000, u'w');
    for (int line = 1; line <= 400; ++line)
        text += QStringLiteral("\nline %1").arg(line);
    return text;
}

}  // namespace

// The real box, as the countdown and the errors show it, on a screen of its
// own size: what the user can read and reach.
class TestMessageBox : public QObject {
    Q_OBJECT

private slots:
    void boxAndItsButtonsStayOnScreen_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("one character") << "Tea"
                                       << "x" << false;
        QTest::newRow("a few lines") << ""
                                     << "one\ntwo\nthree" << false;
        QTest::newRow("a long unbroken word") << "" << QString(300, u'w') << false;
        // Only the two tall texts must scroll; a 300-character word is wide only and stays in the
        // plain label.
        QTest::newRow("hundreds of lines") << "" << QStringLiteral("line\n").repeated(300) << true;
        QTest::newRow("an unbroken word, 400 lines, a 400-character title")
                << QString(400, u't') << hugeText() << true;
    }
    void boxAndItsButtonsStayOnScreen()
    {
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(bool, scrolls);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        bool looked = false;
        whenShown([&](QMessageBox &box) {
            looked = true;
            QVERIFY2(screen.contains(box.frameGeometry()),
                     qPrintable(QStringLiteral("box at %1,%2 %3x%4")
                                        .arg(box.x())
                                        .arg(box.y())
                                        .arg(box.frameGeometry().width())
                                        .arg(box.frameGeometry().height())));
            for (QAbstractButton *button : box.buttons())
                QVERIFY(screen.contains(QRect(button->mapToGlobal(QPoint()), button->size())));
            auto *view = box.findChild<QPlainTextEdit *>();
            QCOMPARE(view != nullptr, scrolls);
            if (!view) {
                // Without a scroll view, the text must sit unchanged in the box's own label, found
                // by its Qt object name.
                QCOMPARE(box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))->text(), text);
                return;
            }
            // The whole text is there, and its end can be scrolled to.
            QCOMPARE(view->toPlainText(), text);
            QVERIFY(view->isReadOnly());
            QVERIFY(view->verticalScrollBar()->maximum() > 0);
            view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
            const QTextBlock last = view->document()->lastBlock();
            // After scrolling to the maximum, the last block's cursor rectangle must meet the
            // viewport, which shows the end of the text can be reached.
            QVERIFY(view->viewport()->rect().intersects(view->cursorRect(QTextCursor(last))));
        });
        QtMessageBox boxes;
        QCOMPARE(boxes.show({text, title, MsgButtons::Ok, MsgIcon::None, MsgResult::Ok}), MsgResult::Ok);
        // looked shows the checks ran at all: a box that never became the active modal widget
        // would leave it false.
        QVERIFY(looked);
    }
};

QTEST_MAIN(TestMessageBox)
#include "test_message_box.moc"
