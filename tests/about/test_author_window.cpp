/*
 * Checks the author card, the frameless window reached from the About window, through a shared
 * fixture that builds the windows and swaps in fake services such as the URL opener. Each test
 * loads or shows a card through the fixture's windows object. It finds labels by object name or by
 * the card's named members, and drives them with simulated mouse and key input.
 * captionsAndLooks_data fixes each label's text, size and colour, and the other tests check
 * placement, stacking, tab order, link clicks, and how the card and the About window close and
 * reopen together. cleanup unloads every window, so nothing carries over between tests.
 */
#include "AboutWindowsFixture.h"
#include "ContactDetails.h"
#include "FakeServices.h"
#include "MessageBox.h"
#include "WindowIcon.h"

#include <QFontInfo>
#include <QIcon>
#include <QScreen>
#include <QUrl>
#include <utility>

using namespace aboutwindows;

namespace {

// Text colours the label table expects: white for the glyphs, the studies line and the rim of a
// shadowed text, magenta for its face, kShadow for the copy behind both, and blue for every link.
const QColor kWhite(255, 255, 255);
const QColor kMagenta(255, 0, 255);
const QColor kShadow(30, 150, 30);
const QColor kBlue(0, 0, 255);
// The left of a mail domain, which follows its user name.
constexpr int kAfterUserName = -1;

// Opens the About window and, through its "->", the author card.
AuthorCard *openCardFromAbout(AboutWindows &windows)
{
    // Each step returns null as soon as one fails, so callers need only QVERIFY the result.
    AboutWindow *about = showExposed(windows.showAbout());
    if (!about)
        return nullptr;
    // Clicking the About window's next glyph is the user's way to the card; windows.card() then
    // hands back the card it opened.
    QTest::mouseClick(about->nextGlyph, Qt::LeftButton);
    AuthorCard *card = windows.card();
    return card && QTest::qWaitForWindowExposed(card) ? card : nullptr;
}

// Matches by meta-object class name. QApplication lists hidden top-levels too, so a window that
// was built but never shown still counts. Closed windows drop out only once their deferred
// deletions have been delivered.
int topLevelCount(const char *className)
{
    int count = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->inherits(className))
            ++count;
    return count;
}

}  // namespace

// Each slot, and each data row of a slot, runs between init and cleanup against the fixture's
// windows and fakes.
class TestAuthorWindow : public QObject, public aboutwindows::Fixture {
    Q_OBJECT

private slots:
    // Clears the fake opener's log, so a row's click is compared with that row's address alone.
    void init() { fakes.urls.opened.clear(); }
    void cleanup() { unloadAll(); }

    // What each label reads and how it is drawn; where, the checks below say.
    void captionsAndLooks_data()
    {
        using namespace contact;
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("points");
        QTest::addColumn<QColor>("colour");  // invalid: black, the pictures' text
        const QColor none;
        QTest::newRow("Label11") << "Label11" << kAuthorStudies << 9.75 << kWhite;
        QTest::newRow("LblBack") << "LblBack"
                                 << "<-" << 9.75 << kWhite;
        QTest::newRow("LblWS") << "LblWS" << kMakerWebSite << 9.75 << kBlue;
        QTest::newRow("Label10") << "Label10"
                                 << "Website :" << 9.75 << none;
        QTest::newRow("LblClose") << "LblClose"
                                  << "X" << 9.75 << kWhite;
        QTest::newRow("LblTW") << "LblTW" << kAuthorTwitterText << 9.75 << kBlue;
        QTest::newRow("Label9") << "Label9"
                                << "Twitter :" << 9.75 << none;
        // The (0), (1) and (2) rows are the face, rim and shadow copies of one text: the same
        // words at the same size, told apart only by colour. The name copies are at 29.25 points
        // and the home place copies at 15.75.
        QTest::newRow("Label2(0)") << "Label2(0)" << kAuthorHomePlace << 15.75 << kMagenta;
        QTest::newRow("Label2(1)") << "Label2(1)" << kAuthorHomePlace << 15.75 << kWhite;
        QTest::newRow("Label1(0)") << "Label1(0)" << kAuthorName << 29.25 << kMagenta;
        QTest::newRow("Label1(1)") << "Label1(1)" << kAuthorName << 29.25 << kWhite;
        QTest::newRow("LblFB") << "LblFB" << kAuthorFacebookText << 9.75 << kBlue;
        QTest::newRow("Label8") << "Label8"
                                << "Facebook :" << 9.75 << none;
        QTest::newRow("LblHM") << "LblHM"
                               << "hotmail.com" << 9.75 << kBlue;
        QTest::newRow("Label7") << "Label7" << kAuthorMailUser << 9.75 << none;
        QTest::newRow("LblGM") << "LblGM"
                               << "gmail.com" << 9.75 << kBlue;
        QTest::newRow("Label6") << "Label6" << kAuthorMailUser << 9.75 << none;
        QTest::newRow("Label5") << "Label5"
                                << "E-mail :" << 9.75 << none;
        QTest::newRow("Label4") << "Label4" << kAuthorMobile << 9.75 << none;
        QTest::newRow("Label3") << "Label3"
                                << "Mobile # :" << 9.75 << none;
        QTest::newRow("Label2(2)") << "Label2(2)" << kAuthorHomePlace << 15.75 << kShadow;
        QTest::newRow("Label1(2)") << "Label1(2)" << kAuthorName << 29.25 << kShadow;
    }
    void captionsAndLooks()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(double, points);
        QFETCH(QColor, colour);
        // Only loaded, not shown: text, fonts and colours must hold before any window appears.
        AuthorCard &card = windows->loadCard();
        QLabel *label = control(&card, name);
        QVERIFY(label);
        QCOMPARE(label->text(), text);
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(label->size(), label->sizeHint());  // sized to its text
        QCOMPARE(label->font().pointSizeF(), points);
        QVERIFY(label->font().bold());
        // Drawn in the layout's face, or where that is missing in the face Qt
        // stands in for it.
        QFont layoutFace(name.startsWith("LblBack") ? QStringLiteral("Symbol") : QStringLiteral("Arial"));
        layoutFace.setStyleHint(QFont::SansSerif);
        layoutFace.setBold(true);
        QCOMPARE(QFontInfo(label->font()).family(), QFontInfo(layoutFace).family());
        QCOMPARE(textColour(label), colour.isValid() ? colour : QColor(Qt::black));
        QVERIFY(!label->autoFillBackground());
        // Only the labels that act take the focus, and from Tab alone.
        QCOMPARE(label->focusPolicy(), name.startsWith("Lbl") ? Qt::TabFocus : Qt::NoFocus);
        // Each label must lie wholly inside the card, whose size the window test fixes at 600 by
        // 400.
        QVERIFY(card.rect().contains(label->geometry()));
    }

    // The places users would notice moving: the glyphs in the corners, the
    // rows of captions and values, and the rim and shadow behind a name.
    void geometryUsersSee()
    {
        AuthorCard &card = windows->loadCard();
        // Both glyphs sit 100 twips from the top. The back glyph is 100 twips from the left and
        // the close glyph is at 8750, so they stay in opposite corners.
        QCOMPARE(card.backGlyph->pos(), QPoint(twips::toPx(100), twips::toPx(100)));
        QCOMPARE(card.closeGlyph->pos(), QPoint(twips::toPx(8750), twips::toPx(100)));
        // Each caption sits on its value's line, the values in one column.
        for (const auto &[caption, value] :
             {std::pair {card.mobileCaption, card.mobileNumber}, std::pair {card.mailCaption, card.gmailUser},
              std::pair {card.facebookCaption, card.facebookLink},
              std::pair {card.twitterCaption, card.twitterLink},
              std::pair {card.websiteCaption, card.websiteLink}}) {
            // Every pair is also held against the mobile row, so all captions share one left edge
            // and all values another, and a caption must end before its value starts.
            QCOMPARE(value->y(), caption->y());
            QCOMPARE(caption->x(), card.mobileCaption->x());
            QCOMPARE(value->x(), card.mobileNumber->x());
            QVERIFY2(caption->geometry().right() < value->x(), qPrintable(caption->objectName()));
        }
        // The second mail user name has no caption of its own. It shares the value column with the
        // first and starts strictly below the first one's bottom edge.
        QCOMPARE(card.hotmailUser->x(), card.gmailUser->x());
        QVERIFY(card.hotmailUser->y() > card.gmailUser->geometry().bottom());
        // The rim and the shadow peek out below and right of the face.
        for (const auto &copies : {card.nameLabels, card.homePlaceLabels}) {
            // Offsets are measured from the face, copy 0. The rim must lie down and right by at
            // least a pixel, and the shadow further still but under 10 pixels. For example, a rim
            // at (1, 1) and a shadow at (3, 3) pass.
            const QPoint rim = copies[1]->pos() - copies[0]->pos();
            const QPoint shadow = copies[2]->pos() - copies[0]->pos();
            QVERIFY(rim.x() > 0 && rim.y() > 0);
            QVERIFY(shadow.x() > rim.x() && shadow.y() > rim.y());
            QVERIFY(shadow.x() < 10 && shadow.y() < 10);
        }
    }

    // Nothing has the focus as the card opens; Tab then walks the labels
    // that act from the corners down.
    void tabOrder()
    {
        // Shown, exposed and active, so key clicks go through real focus handling.
        AuthorCard *card = showExposed(windows->showCard());
        QVERIFY(card);
        QVERIFY(QTest::qWaitForWindowActive(card));
        // The card itself holds the focus rather than a label, because labels accept focus only
        // from Tab.
        QCOMPARE(QApplication::focusWidget(), card);
        QTest::keyClick(card, Qt::Key_Tab);
        const QStringList order {"LblBack", "LblClose", "LblGM", "LblHM", "LblFB", "LblTW", "LblWS"};
        // After the single Tab, walking the focus chain must visit only the acting labels and in
        // this order: the two corner glyphs, then the links from top to bottom.
        QCOMPARE(layoutchecks::tabWalk(), order);
    }

    // The user name ends in "@" and its mail domain follows it at once, as
    // the same text drawn in one piece would: "apps@gmail.com", not
    // "apps@ gmail.com", whatever the width of this desktop's font.
    void mailAddressesReadAsOne()
    {
        AuthorCard *shown = showExposed(windows->showCard());
        QVERIFY(shown);
        AuthorCard &card = *shown;
        for (const auto &[user, domain] :
             {std::pair {card.gmailUser, card.gmailLink}, std::pair {card.hotmailUser, card.hotmailLink}}) {
            // The metrics come from the user name's font, because the domain's offset depends only
            // on how far that text advances.
            const QFontMetrics metrics(user->font());
            // horizontalAdvance is where the pen stops after the user name, not the edge of the
            // label's box, so the domain starts just where "@" would run on into it.
            QCOMPARE(domain->x(), user->x() + metrics.horizontalAdvance(user->text()));
            QCOMPARE(domain->y(), user->y());
            QCOMPARE(user->x(), twips::toPx(2000));
            // Hovering and leaving the link keeps the pair together.
            pointerOver(domain);
            QVERIFY(domain->font().underline());
            pointerOverBackground(&card);
            // Checked again after the pointer leaves, so the underline added on hover cannot have
            // shifted the domain.
            QCOMPARE(domain->x(), user->x() + metrics.horizontalAdvance(user->text()));
        }
    }

    // The card has no icon of its own, and does not borrow the application's.
    void noIconEvenWithAnApplicationIcon()
    {
        // The application's icon is saved here, because the test swaps it for the real icon for a
        // moment.
        const QIcon before = QApplication::windowIcon();
        const QIcon application = rawPictureIcon(kAppIconFile, kAppIconSize);
        QVERIFY(!application.pixmap(32).isNull());
        QApplication::setWindowIcon(application);
        AuthorCard &card = windows->loadCard();
        const QIcon icon = card.windowIcon();
        // Restored before the checks: a failing QVERIFY returns from the slot, and it must not
        // leave the changed icon behind for later tests.
        QApplication::setWindowIcon(before);
        for (int size : {16, 32, 48, 128})
            QVERIFY2(icon.pixmap(size).isNull(), qPrintable(QString::number(size)));
    }

    void window()
    {
        AuthorCard &card = windows->loadCard();
        // The fixed 600 by 400 size matches the card picture checked in the asset tests.
        QCOMPARE(card.size(), QSize(600, 400));
        QVERIFY(card.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(card.windowTitle(), QStringLiteral("About"));
        // 22 is the number of rows in captionsAndLooks_data, so an extra label would escape those
        // per-label checks.
        QCOMPARE(card.findChildren<QLabel *>().size(), 22);
        // The card is centred on the primary screen's available area, not on the About window.
        QCOMPARE(card.geometry().center(), QGuiApplication::primaryScreen()->availableGeometry().center());
        QCOMPARE(card.backGlyph->toolTip(), QStringLiteral("Back"));
        QCOMPARE(card.closeGlyph->toolTip(), QStringLiteral("Close"));
        for (QLabel *label : card.findChildren<QLabel *>())
            if (label != card.backGlyph && label != card.closeGlyph)
                QVERIFY2(label->toolTip().isEmpty(), qPrintable(label->objectName()));
    }

    void shadowedTextsLieFaceOverRimOverShadow()
    {
        AuthorCard &card = windows->loadCard();
        // Qt paints later siblings above earlier ones, so the face must have the highest index of
        // its three copies and the shadow the lowest.
        const QObjectList order = card.children();  // later children lie on top
        for (const auto &copies : {card.nameLabels, card.homePlaceLabels}) {
            QVERIFY(order.indexOf(copies[0]) > order.indexOf(copies[1]));
            QVERIFY(order.indexOf(copies[1]) > order.indexOf(copies[2]));
            QCOMPARE(copies[1]->text(), copies[0]->text());
            QCOMPARE(copies[2]->text(), copies[0]->text());
        }
    }

    void mailAddressesReadAsOneAndNothingElseOverlaps()
    {
        AuthorCard *shown = showExposed(windows->showCard());
        QVERIFY(shown);
        AuthorCard &card = *shown;
        for (const auto &[user, domain] :
             {std::pair {card.gmailUser, card.gmailLink}, std::pair {card.hotmailUser, card.hotmailLink}}) {
            // QRect::right() is left + width - 1, so right() + 1 is the first column past the user
            // name. A gap of 0 means the two labels touch, and up to 8 pixels is allowed.
            const int gap = domain->x() - (user->geometry().right() + 1);
            QVERIFY2(gap >= 0 && gap <= 8, qPrintable(QString::number(gap)));
            QCOMPARE(user->y(), domain->y());
        }
        // The three copies of a shadowed text overlap by design; their joint
        // box overlaps nothing else, and no two other labels overlap.
        QList<std::pair<QString, QRect>> boxes;
        // The single face, rim and shadow copies are left out here, since they overlap each other
        // on purpose.
        for (QLabel *label : card.findChildren<QLabel *>())
            if (!label->objectName().startsWith("Label1(") && !label->objectName().startsWith("Label2("))
                boxes.append({label->objectName(), label->geometry()});
        // Each shadowed text comes back as one box, the union of its three copies, under the
        // face's name. That gives 16 single labels plus 2 joint boxes, 18 in all.
        for (const auto &copies : {card.nameLabels, card.homePlaceLabels})
            boxes.append({copies[0]->objectName(),
                          copies[0]->geometry() | copies[1]->geometry() | copies[2]->geometry()});
        // Every unordered pair is tested once, 153 pairs for 18 boxes, and a failure names both
        // boxes.
        for (int i = 0; i < boxes.size(); ++i)
            for (int j = i + 1; j < boxes.size(); ++j)
                QVERIFY2(!boxes[i].second.intersects(boxes[j].second),
                         qPrintable(boxes[i].first + " / " + boxes[j].first));
    }

    void linkClicksOpenFixedAddresses_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<QString>("address");
        QTest::newRow("Gmail") << "LblGM"
                               << "http"
                               << "http://www.gmail.com";
        QTest::newRow("Hotmail") << "LblHM"
                                 << "http"
                                 << "http://www.hotmail.com";
        QTest::newRow("Facebook") << "LblFB"
                                  << "http" << contact::kAuthorFacebookAddress;
        QTest::newRow("Twitter") << "LblTW"
                                 << "https" << contact::kAuthorTwitterAddress;
        QTest::newRow("web site") << "LblWS"
                                  << "http" << contact::kMakerWebSite;
    }
    void linkClicksOpenFixedAddresses()
    {
        QFETCH(QString, link);
        QFETCH(QString, scheme);
        QFETCH(QString, address);
        AuthorCard *card = showExposed(windows->showCard());
        QVERIFY(card);
        QLabel *label = control(card, link);
        fakes.urls.result = false;  // nothing handles it: still nothing to see
        // A single click on the label must open the link; the fake opener records the address
        // instead of opening it.
        QTest::mouseClick(label, Qt::LeftButton);
        // Exactly one address per click, with no retry and no second opener.
        QCOMPARE(fakes.urls.opened, QStringList {address});
        QCOMPARE(QUrl(address).scheme(), scheme);
        // The label's own text behind a scheme and a host prefix; the web site in full.
        if (link == "LblWS")
            QCOMPARE(label->text(), address);
        else
            QCOMPARE(scheme + "://www." + label->text(), address);
        // Even when the fake opener reports failure, the card stays open and the link keeps its
        // resting look: not underlined, and blue.
        QVERIFY(card->isVisible());
        QVERIFY(!label->font().underline());
        QCOMPARE(textColour(label), kBlue);
    }

    void keysOnTheCard_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("closes");
        // Keys travel as int and are cast back to Qt::Key for the click; Return and the keypad's
        // Enter are separate codes, and both close.
        QTest::newRow("Esc") << int(Qt::Key_Escape) << true;
        QTest::newRow("Enter") << int(Qt::Key_Return) << true;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << true;
        QTest::newRow("a letter") << int(Qt::Key_A) << false;
        QTest::newRow("a digit") << int(Qt::Key_5) << false;
        QTest::newRow("space") << int(Qt::Key_Space) << false;
    }
    void keysOnTheCard()
    {
        QFETCH(int, key);
        QFETCH(bool, closes);
        AuthorCard *card = openCardFromAbout(*windows);
        QVERIFY(card);
        QTest::keyClick(card, Qt::Key(key));
        // A closing key both drops the fixture's card and hides it. Any other key leaves both as
        // they were.
        QCOMPARE(windows->card() == nullptr, closes);
        QCOMPARE(card->isVisible(), !closes);
        AboutWindow *about = windows->about();
        // The About window behind the card survives either way.
        QVERIFY(about && about->isVisible());
    }

    void backClosesOnlyTheCard()
    {
        AuthorCard *card = openCardFromAbout(*windows);
        QVERIFY(card);
        // The back glyph returns to the About window. No deferred deletions are delivered in
        // between, so the kept pointer can still report that the card is hidden.
        QTest::mouseClick(card->backGlyph, Qt::LeftButton);
        QVERIFY(!windows->card());
        QVERIFY(!card->isVisible());
        QVERIFY(windows->about()->isVisible());
    }

    void closeGlyphClosesBoth()
    {
        AuthorCard *card = openCardFromAbout(*windows);
        QVERIFY(card);
        AboutWindow *about = windows->about();
        // The close glyph ends the whole About flow: both windows leave the fixture and both are
        // hidden.
        QTest::mouseClick(card->closeGlyph, Qt::LeftButton);
        QVERIFY(!windows->card());
        QVERIFY(!windows->about());
        QVERIFY(!card->isVisible());
        QVERIFY(!about->isVisible());
    }

    void closeGlyphAfterTheAboutWindowClosedCreatesNone()
    {
        AuthorCard *card = openCardFromAbout(*windows);
        QVERIFY(card);
        // The About window is closed first, from its own close glyph.
        QTest::mouseClick(windows->about()->closeGlyph, Qt::LeftButton);
        QVERIFY(!windows->about());
        QVERIFY(card->isVisible());  // closing the About window leaves the card alone
        // Deferred deletions are delivered first, so the closed About window is gone before the
        // count.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(topLevelCount("AboutWindow"), 0);

        // With the About window gone, the card's close glyph, which closes both windows when both
        // exist, must close the card without building a new About window to close.
        QTest::mouseClick(card->closeGlyph, Qt::LeftButton);
        QVERIFY(!windows->card());
        QVERIFY(!windows->about());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(topLevelCount("AboutWindow"), 0);
        QCOMPARE(topLevelCount("AuthorCard"), 0);
    }

    void askingAgainBringsTheSameCardForward()
    {
        AuthorCard *card = openCardFromAbout(*windows);
        QVERIFY(card);
        AboutWindow *about = windows->about();
        // The About window is brought back in front, so the next click asks for the card while the
        // card lies behind.
        about->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(about));
        QTest::mouseClick(about->nextGlyph, Qt::LeftButton);
        // The next glyph must bring the existing card forward and make it active, not build a
        // second one.
        QCOMPARE(windows->card(), card);
        QVERIFY(QTest::qWaitForWindowActive(card));
        // The author link is a second way to ask for the card, and it must also reuse the open
        // one.
        QTest::mouseClick(about->authorLink, Qt::LeftButton);
        QCOMPARE(windows->card(), card);
        QCOMPARE(topLevelCount("AuthorCard"), 1);
        QVERIFY(about->isVisible());
    }

    void reopeningStartsFromTheLayout()
    {
        AuthorCard *card = showExposed(windows->showCard());
        QVERIFY(card);
        // Hovering the links and both glyphs changes their fonts; the gmail link is checked to be
        // underlined, so there is state that could carry over.
        pointerOver(card->gmailLink);
        pointerOver(card->backGlyph);
        pointerOver(card->closeGlyph);
        QVERIFY(card->gmailLink->font().underline());
        QTest::mouseClick(card->backGlyph, Qt::LeftButton);
        // The deferred deletion destroys the old card, so the next showCard must build a new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        AuthorCard *again = showExposed(windows->showCard());
        QVERIFY(again);
        // A fresh card shows every link in its resting look and both glyphs at their layout size
        // and colour, whatever the last card was left in.
        for (QLabel *link : {again->gmailLink, again->hotmailLink, again->facebookLink, again->twitterLink,
                             again->websiteLink}) {
            QVERIFY(!link->font().underline());
            QCOMPARE(textColour(link), kBlue);
        }
        for (QLabel *glyph : {again->backGlyph, again->closeGlyph}) {
            QCOMPARE(glyph->font().pointSizeF(), 9.75);
            QCOMPARE(textColour(glyph), kWhite);
        }
    }
};

// QTEST_MAIN supplies main, which creates the QApplication the widgets need and runs every slot.
QTEST_MAIN(TestAuthorWindow)
#include "test_author_window.moc"
