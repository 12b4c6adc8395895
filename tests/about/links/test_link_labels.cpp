/*
 * Tests how the link labels and glyph labels of the about window and the author card respond to
 * the pointer, the focus and the keyboard. Each test shows one window alone, moves the pointer
 * with pointerOver and pointerOverBackground or moves the focus, and then reads the label's font,
 * text colour, size and cursor. Links underline on hover and keep the underline until the pointer
 * reaches the form's background. Glyphs grow from 9.75 to 12 pt and turn red, and the background
 * resets them to 10 pt white. Clicks and keys are checked against the fake URL opener and against
 * which windows are still open.
 */
#include "AboutWindowsFixture.h"
#include "ContactDetails.h"
#include "FakeServices.h"

#include <QPushButton>

using namespace aboutwindows;

namespace {

// Links are blue at rest and on hover. Glyphs are white at rest and red on hover.
const QColor kBlue(0, 0, 255);
const QColor kWhite(255, 255, 255);
const QColor kRed(255, 0, 0);

// The window under test, shown alone: pointer moves go to the window at the
// pointer's place, and both windows open at the screen's centre.
QWidget *showAlone(AboutWindows &windows, const QString &window)
{
    // Closing every window first leaves the shown form as the only window that pointer moves can
    // reach.
    unloadAll(windows);
    if (window == QLatin1String("about"))
        return showExposed(windows.showAbout());
    return showExposed(windows.showCard());
}

// The labels that act as links on each window. The background check walks the whole list, so no
// link may keep its underline after any hover.
const QStringList kAboutLinks {"LblFB", "LblTW", "LblWS", "LblOrvik"};
const QStringList kAuthorLinks {"LblGM", "LblHM", "LblFB", "LblTW", "LblWS"};

QStringList linksOf(const QString &window)
{
    // Any name other than "about" gets the card's list.
    return window == QLatin1String("about") ? kAboutLinks : kAuthorLinks;
}

}  // namespace

// The fixture and the aboutwindows namespace supply windows, fakes and the control, pointer and
// colour helpers used below.
class TestLinkLabels : public QObject, public aboutwindows::Fixture {
    Q_OBJECT

private slots:
    // QtTest runs cleanup after every test function and data row, so each row opens its window
    // fresh.
    void cleanup() { unloadAll(); }

    // Each row pairs a link with a control that lies next to it, so the pointer moves from the
    // link straight onto that control without crossing the background.
    void linkStaysUnderlinedUntilTheBackground_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("neighbour");
        QTest::newRow("about: web site onto its caption") << "about"
                                                          << "LblWS"
                                                          << "Label2";
        QTest::newRow("about: author onto its caption") << "about"
                                                        << "LblOrvik"
                                                        << "Label1";
        QTest::newRow("about: Facebook onto Twitter link") << "about"
                                                           << "LblFB"
                                                           << "LblTW";
        QTest::newRow("about: Twitter onto a button") << "about"
                                                      << "LblTW"
                                                      << "CmdOK";
        QTest::newRow("about: Facebook onto the logo") << "about"
                                                       << "LblFB"
                                                       << "PicIcon";
        QTest::newRow("about: web site onto a glyph") << "about"
                                                      << "LblWS"
                                                      << "LblClose";
        QTest::newRow("author: Hotmail onto the user name") << "author"
                                                            << "LblHM"
                                                            << "Label7";
        QTest::newRow("author: Gmail onto the user name") << "author"
                                                          << "LblGM"
                                                          << "Label6";
        QTest::newRow("author: Gmail onto Hotmail link") << "author"
                                                         << "LblGM"
                                                         << "LblHM";
        QTest::newRow("author: web site onto the studies line") << "author"
                                                                << "LblWS"
                                                                << "Label11";
        QTest::newRow("author: Twitter onto the shadowed name") << "author"
                                                                << "LblTW"
                                                                << "Label1(0)";
    }
    void linkStaysUnderlinedUntilTheBackground()
    {
        QFETCH(QString, window);
        QFETCH(QString, link);
        QFETCH(QString, neighbour);
        QWidget *form = showAlone(*windows, window);
        QVERIFY(form);
        QLabel *hot = control(form, link);
        QWidget *next = control<QWidget>(form, neighbour);
        QVERIFY(hot && next);
        // The link must start plain, or the underline checked after the hover would prove nothing.
        QVERIFY(!hot->font().underline());

        pointerOver(hot);
        QVERIFY(hot->font().underline());
        QCOMPARE(hot->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(textColour(hot), kBlue);

        // Moving onto a neighbour is not a reset. Only the background clears links, so the link
        // hovered before stays underlined.
        pointerOver(next);
        QVERIFY2(hot->font().underline(), "the move over the neighbour reached the background");
        // When the neighbour is itself a link it takes the underline too, and two links are
        // underlined at once until the background is reached.
        if (linksOf(window).contains(neighbour))
            QVERIFY(next->font().underline());

        // One background move clears every link on the window, not only the one hovered, and each
        // keeps its blue.
        pointerOverBackground(form);
        for (const QString &name : linksOf(window)) {
            QLabel *other = control(form, name);
            QVERIFY2(!other->font().underline(), qPrintable(name));
            QCOMPARE(textColour(other), kBlue);
        }
    }

    void linksStayBlueAfterResets_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("about") << "about";
        QTest::newRow("author") << "author";
    }
    void linksStayBlueAfterResets()
    {
        QFETCH(QString, window);
        QWidget *form = showAlone(*windows, window);
        QVERIFY(form);
        // Three rounds of hover and reset over every link check that the look does not drift from
        // one reset to the next.
        for (int round = 0; round < 3; ++round) {
            for (const QString &name : linksOf(window)) {
                pointerOver(control(form, name));
                pointerOverBackground(form);
            }
        }
        for (const QString &name : linksOf(window)) {
            QCOMPARE(textColour(control(form, name)), kBlue);
            QVERIFY(!control(form, name)->font().underline());
        }
    }

    void glyphHoverAndReset_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("glyph");
        QTest::addColumn<QString>("neighbour");  // a plain label or button
        QTest::newRow("about X") << "about"
                                 << "LblClose"
                                 << "lblTitle";
        QTest::newRow("about ->") << "about"
                                  << "LblNext"
                                  << "CmdSysInfo";
        QTest::newRow("author <-") << "author"
                                   << "LblBack"
                                   << "Label3";
        QTest::newRow("author X") << "author"
                                  << "LblClose"
                                  << "Label11";
    }
    void glyphHoverAndReset()
    {
        QFETCH(QString, window);
        QFETCH(QString, glyph);
        QFETCH(QString, neighbour);
        QWidget *form = showAlone(*windows, window);
        QVERIFY(form);
        QLabel *label = control(form, glyph);
        QVERIFY(label);
        const QRect atRest = label->geometry();
        // The resting size, 9.75 pt, differs from the 10 pt that a reset gives (checked below), so
        // both values are pinned.
        QCOMPARE(label->font().pointSizeF(), 9.75);
        QCOMPARE(textColour(label), kWhite);

        pointerOver(label);
        QCOMPARE(label->font().pointSizeF(), 12.0);
        QCOMPARE(textColour(label), kRed);
        // Sized to its text about its top-left corner: it grows right and down.
        QCOMPARE(label->pos(), atRest.topLeft());
        QVERIFY(label->width() > atRest.width());
        QVERIFY(label->height() > atRest.height());
        QCOMPARE(label->size(), label->sizeHint());
        // Glyphs keep the ordinary cursor; only links show the pointing hand.
        QVERIFY(label->cursor().shape() != Qt::PointingHandCursor);

        // As with links, a neighbour does not reset the glyph.
        pointerOver(control<QWidget>(form, neighbour));
        QCOMPARE(label->font().pointSizeF(), 12.0);
        QCOMPARE(textColour(label), kRed);

        pointerOverBackground(form);
        // After the reset the glyph stays at its resting position and is sized to its 10 pt text,
        // not back to its resting geometry.
        QCOMPARE(label->font().pointSizeF(), 10.0);
        QCOMPARE(textColour(label), kWhite);
        QCOMPARE(label->pos(), atRest.topLeft());
        QCOMPARE(label->size(), label->sizeHint());
    }

    void oneResetServesEveryGlyph_data() { linksStayBlueAfterResets_data(); }
    // Hovering one glyph after another leaves both red, since neither move reaches the background.
    // A single background move then resets both.
    void oneResetServesEveryGlyph()
    {
        QFETCH(QString, window);
        QWidget *form = showAlone(*windows, window);
        QVERIFY(form);
        const QStringList glyphs = window == QLatin1String("about") ? QStringList {"LblClose", "LblNext"}
                                                                    : QStringList {"LblBack", "LblClose"};
        for (const QString &name : glyphs)
            pointerOver(control(form, name));
        for (const QString &name : glyphs)
            QCOMPARE(textColour(control(form, name)), kRed);
        pointerOverBackground(form);
        for (const QString &name : glyphs) {
            QCOMPARE(textColour(control(form, name)), kWhite);
            QCOMPARE(control(form, name)->font().pointSizeF(), 10.0);
        }
    }

    // -- from the keyboard ------------------------------------------------

    void tabReachesTheLabelsThatAct_data()
    {
        // Each order starts at the label focused first and ends back on it, which proves that Tab
        // cycles through exactly these controls.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("about") << "about"
                               << QStringList {"CmdOK", "CmdSysInfo", "LblClose", "LblOrvik", "LblWS",
                                               "LblFB", "LblTW",      "LblNext",  "CmdOK"};
        QTest::newRow("author") << "author" << QStringList {"LblBack", "LblClose", "LblGM", "LblHM",
                                                            "LblFB",   "LblTW",    "LblWS", "LblBack"};
    }
    void tabReachesTheLabelsThatAct()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, order);
        QWidget *form = showAlone(*windows, window);
        QVERIFY(QTest::qWaitForWindowActive(form));
        // The about window starts with CmdOK focused, as its order shows. The card starts with the
        // form itself focused, so one Tab is needed to reach its first label.
        if (window == QLatin1String("author")) {
            // The card opens with no label focused: Enter closes it as before.
            QCOMPARE(QApplication::focusWidget(), form);
            QTest::keyClick(form, Qt::Key_Tab);
        }
        QStringList seen {QApplication::focusWidget()->objectName()};
        // The starting control counts as the first entry, so the loop presses Tab one time fewer
        // than the order has entries.
        while (seen.size() < order.size()) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            seen << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(seen, order);
    }

    void focusShowsTheHoverLook_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("glyph");
        QTest::newRow("about: link") << "about"
                                     << "LblWS" << false;
        QTest::newRow("about: ->") << "about"
                                   << "LblNext" << true;
        QTest::newRow("author: mail link") << "author"
                                           << "LblGM" << false;
        QTest::newRow("author: <-") << "author"
                                    << "LblBack" << true;
    }
    void focusShowsTheHoverLook()
    {
        QFETCH(QString, window);
        QFETCH(QString, label);
        QFETCH(bool, glyph);
        QWidget *form = showAlone(*windows, window);
        QVERIFY(QTest::qWaitForWindowActive(form));
        QLabel *control = aboutwindows::control(form, label);
        // The resting font, colour and size are taken before the focus arrives, so that leaving
        // the label can be compared with them exactly.
        const QFont rest = control->font();
        const QColor restColour = textColour(control);
        const QSize restSize = control->size();

        control->setFocus(Qt::TabFocusReason);
        if (glyph) {
            QCOMPARE(control->font().pointSizeF(), 12.0);
            QCOMPARE(textColour(control), kRed);
            QVERIFY(control->width() > restSize.width());
        } else {
            QVERIFY(control->font().underline());
            QCOMPARE(textColour(control), kBlue);
        }
        // Focusing the form takes the focus off the label, and it must go back to its resting look
        // in full.
        form->setFocus(Qt::TabFocusReason);
        QCOMPARE(control->font(), rest);
        QCOMPARE(textColour(control), restColour);
        QCOMPARE(control->size(), restSize);
    }

    void theBackgroundResetOutlastsTheFocus()
    {
        // Crossed by the pointer while focused, a glyph keeps the reset look
        // (10 pt) the pointer gave it when the focus leaves.
        QWidget *form = showAlone(*windows, "author");
        QVERIFY(QTest::qWaitForWindowActive(form));
        QLabel *back = aboutwindows::control(form, "LblBack");
        back->setFocus(Qt::TabFocusReason);
        pointerOverBackground(form);
        // The reset made while the label is focused sets the 10 pt look at once, and the focus
        // leaving must not put back the 9.75 pt rest.
        QCOMPARE(back->font().pointSizeF(), 10.0);
        form->setFocus(Qt::TabFocusReason);
        QCOMPARE(back->font().pointSizeF(), 10.0);
        QCOMPARE(textColour(back), kWhite);
    }

    void aClickGivesNoLabelTheFocus_data() { linksStayBlueAfterResets_data(); }
    // Runs for both windows, through the rows of linksStayBlueAfterResets_data.
    void aClickGivesNoLabelTheFocus()
    {
        QFETCH(QString, window);
        QWidget *form = showAlone(*windows, window);
        QVERIFY(QTest::qWaitForWindowActive(form));
        QWidget *before = QApplication::focusWidget();
        fakes.urls.opened.clear();
        QLabel *link = aboutwindows::control(form, "LblWS");
        // A click opens exactly one address through the fake opener, and the focus stays where it
        // was before the click.
        QTest::mouseClick(link, Qt::LeftButton);
        QCOMPARE(fakes.urls.opened.size(), 1);
        QVERIFY(!link->hasFocus());
        QVERIFY(!link->font().underline());
        QCOMPARE(QApplication::focusWidget(), before);
    }

    void enterOrSpaceOnAFocusedLabelClicksIt_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("opens");
        // The rows cover Return, Space and keypad Enter, each on a different label, and each must
        // open that label's own address.
        QTest::newRow("about: Enter on Facebook")
                << "about"
                << "LblFB" << int(Qt::Key_Return) << contact::kMakerFacebookAddress;
        QTest::newRow("author: Space on Gmail") << "author"
                                                << "LblGM" << int(Qt::Key_Space) << contact::kGmailAddress;
        QTest::newRow("author: keypad Enter on Twitter")
                << "author"
                << "LblTW" << int(Qt::Key_Enter) << contact::kAuthorTwitterAddress;
    }
    void enterOrSpaceOnAFocusedLabelClicksIt()
    {
        QFETCH(QString, window);
        QFETCH(QString, label);
        QFETCH(int, key);
        QFETCH(QString, opens);
        QWidget *form = showAlone(*windows, window);
        QVERIFY(QTest::qWaitForWindowActive(form));
        fakes.urls.opened.clear();
        QLabel *control = aboutwindows::control(form, label);
        control->setFocus(Qt::TabFocusReason);
        // Qt::Key(key) turns the stored int back into the key; the column holds an int because the
        // rows store int(Qt::Key_...) values.
        QTest::keyClick(control, Qt::Key(key));
        QCOMPARE(fakes.urls.opened, QStringList {opens});
        QVERIFY(form->isVisible());  // the link, not the window, took the key
    }

    // Return on the about window's next glyph opens the card. Space on the card's close glyph then
    // closes the card and the about window together.
    void enterOnTheFocusedGlyphsMovesBetweenTheWindows()
    {
        AboutWindow *about = showExposed(windows->showAbout());
        QVERIFY(QTest::qWaitForWindowActive(about));
        about->nextGlyph->setFocus(Qt::TabFocusReason);
        QTest::keyClick(about->nextGlyph, Qt::Key_Return);
        AuthorCard *card = windows->card();
        QVERIFY(card && card->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(card));
        card->closeGlyph->setFocus(Qt::TabFocusReason);
        QTest::keyClick(card->closeGlyph, Qt::Key_Space);
        QVERIFY(!windows->card());
        QVERIFY(!windows->about());
    }

    // A focused link takes Enter and Space, but Escape still reaches the window and closes it.
    void escapeOnAFocusedLabelStillCloses()
    {
        AboutWindow *about = showExposed(windows->showAbout());
        QVERIFY(QTest::qWaitForWindowActive(about));
        about->websiteLink->setFocus(Qt::TabFocusReason);
        QTest::keyClick(about->websiteLink, Qt::Key_Escape);
        QVERIFY(!windows->about());
    }
};

QTEST_MAIN(TestLinkLabels)
#include "test_link_labels.moc"
