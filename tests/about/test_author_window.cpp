#include "ContactDetails.h"
#include "AboutWindows.h"
#include "FakeServices.h"

#include <QIcon>
#include <QScreen>
#include <QUrl>
#include <utility>

using namespace aboutwindows;

namespace {

const QColor kWhite(255, 255, 255);
const QColor kMagenta(255, 0, 255);
const QColor kShadow(30, 150, 30);
const QColor kBlue(0, 0, 255);
// The left of a mail domain, which follows its user name.
constexpr int kAfterUserName = -1;

// Opens the About window and, through its "->", the author card.
FrmOrvik *openCardFromAbout()
{
    frmAbout *about = showExposed<frmAbout>();
    if (!about)
        return nullptr;
    QTest::mouseClick(about->LblNext, Qt::LeftButton);
    FrmOrvik *card = DefaultInstance<FrmOrvik>::loaded();
    return card && QTest::qWaitForWindowExposed(card) ? card : nullptr;
}

int topLevelCount(const char *className)
{
    int count = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->inherits(className))
            ++count;
    return count;
}

}  // namespace

class TestAuthorWindow : public QObject {
    Q_OBJECT
    FakeServices fakes;

private slots:
    void init() { fakes.urls.opened.clear(); }
    void cleanup() { unloadAll(); }

    void layout_data()
    {
        using namespace contact;
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<double>("points");
        QTest::addColumn<QColor>("colour");  // invalid: the theme's button text
        const QColor none;
        const QColor highlighted = QApplication::palette().color(QPalette::HighlightedText);
        QTest::newRow("Label11") << "Label11" << kAuthorStudies << 800 << 1450 << 9.75 << highlighted;
        QTest::newRow("LblBack") << "LblBack" << "<-" << 100 << 100 << 9.75 << kWhite;
        QTest::newRow("LblWS") << "LblWS" << kMakerWebSite << 2000 << 5000 << 9.75 << kBlue;
        QTest::newRow("Label10") << "Label10" << "Website :" << 800 << 5000 << 9.75 << none;
        QTest::newRow("LblClose") << "LblClose" << "X" << 8750 << 100 << 9.75 << kWhite;
        QTest::newRow("LblTW") << "LblTW" << kAuthorTwitterText << 2000 << 4350 << 9.75 << kBlue;
        QTest::newRow("Label9") << "Label9" << "Twitter :" << 800 << 4350 << 9.75 << none;
        QTest::newRow("Label2(0)") << "Label2(0)" << kAuthorHomePlace << 6400 << 850 << 15.75 << kMagenta;
        QTest::newRow("Label2(1)") << "Label2(1)" << kAuthorHomePlace << 6430 << 880 << 15.75 << kWhite;
        QTest::newRow("Label1(0)") << "Label1(0)" << kAuthorName << 750 << 600 << 29.25 << kMagenta;
        QTest::newRow("Label1(1)") << "Label1(1)" << kAuthorName << 785 << 635 << 29.25 << kWhite;
        QTest::newRow("LblFB") << "LblFB" << kAuthorFacebookText << 2000 << 3700 << 9.75 << kBlue;
        QTest::newRow("Label8") << "Label8" << "Facebook :" << 800 << 3700 << 9.75 << none;
        QTest::newRow("LblHM") << "LblHM" << "hotmail.com" << kAfterUserName << 3050 << 9.75 << kBlue;
        QTest::newRow("Label7") << "Label7" << kAuthorMailUser << 2000 << 3050 << 9.75 << none;
        QTest::newRow("LblGM") << "LblGM" << "gmail.com" << kAfterUserName << 2750 << 9.75 << kBlue;
        QTest::newRow("Label6") << "Label6" << kAuthorMailUser << 2000 << 2750 << 9.75 << none;
        QTest::newRow("Label5") << "Label5" << "E-mail :" << 800 << 2750 << 9.75 << none;
        QTest::newRow("Label4") << "Label4" << kAuthorMobile << 2000 << 2100 << 9.75 << none;
        QTest::newRow("Label3") << "Label3" << "Mobile # :" << 800 << 2100 << 9.75 << none;
        QTest::newRow("Label2(2)") << "Label2(2)" << kAuthorHomePlace << 6490 << 940 << 15.75 << kShadow;
        QTest::newRow("Label1(2)") << "Label1(2)" << kAuthorName << 870 << 730 << 29.25 << kShadow;
    }
    void layout()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(double, points);
        QFETCH(QColor, colour);
        FrmOrvik &card = DefaultInstance<FrmOrvik>::load();
        QLabel *label = control(&card, name);
        QVERIFY(label);
        QCOMPARE(label->text(), text);
        QCOMPARE(label->textFormat(), Qt::PlainText);
        if (left == kAfterUserName)
            QCOMPARE(label->y(), twips::toPx(top));  // see mailAddressesReadAsOne
        else
            QCOMPARE(label->pos(), QPoint(twips::toPx(left), twips::toPx(top)));
        QCOMPARE(label->size(), label->sizeHint());  // sized to its text
        QCOMPARE(label->font().pointSizeF(), points);
        QVERIFY(label->font().bold());
        QCOMPARE(label->font().family(), name.startsWith("LblBack") ? QStringLiteral("Symbol") : QStringLiteral("Arial"));
        QCOMPARE(textColour(label), colour.isValid() ? colour : card.palette().color(QPalette::ButtonText));
        QVERIFY(!label->autoFillBackground());
        // Only the labels that act take the focus, and from Tab alone.
        QCOMPARE(label->focusPolicy(), name.startsWith("Lbl") ? Qt::TabFocus : Qt::NoFocus);
        QVERIFY(card.rect().contains(label->geometry()));
    }

    // The user name ends in "@" and its mail domain follows it at once, as
    // the same text drawn in one piece would: "apps@gmail.com", not
    // "apps@ gmail.com", whatever the width of this desktop's font.
    void mailAddressesReadAsOne()
    {
        FrmOrvik *shown = showExposed<FrmOrvik>();
        QVERIFY(shown);
        FrmOrvik &card = *shown;
        for (const auto &[user, domain] : {std::pair{card.Label6, card.LblGM}, std::pair{card.Label7, card.LblHM}}) {
            const QFontMetrics metrics(user->font());
            QCOMPARE(domain->x(), user->x() + metrics.horizontalAdvance(user->text()));
            QCOMPARE(domain->y(), user->y());
            QCOMPARE(user->x(), twips::toPx(2000));
            // Hovering and leaving the link keeps the pair together.
            pointerOver(domain);
            QVERIFY(domain->font().underline());
            pointerOverBackground(&card);
            QCOMPARE(domain->x(), user->x() + metrics.horizontalAdvance(user->text()));
        }
    }

    // The card has no icon of its own, and does not borrow the application's.
    void noIconEvenWithAnApplicationIcon()
    {
        const QIcon before = QApplication::windowIcon();
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/orvik.png")));
        FrmOrvik &card = DefaultInstance<FrmOrvik>::load();
        const QIcon icon = card.windowIcon();
        QApplication::setWindowIcon(before);
        for (int size : {16, 32, 48, 128})
            QVERIFY2(icon.pixmap(size).isNull(), qPrintable(QString::number(size)));
    }

    void window()
    {
        FrmOrvik &card = DefaultInstance<FrmOrvik>::load();
        QCOMPARE(card.size(), QSize(600, 400));
        QVERIFY(card.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(card.windowTitle(), QStringLiteral("About"));
        QCOMPARE(card.findChildren<QLabel *>().size(), 22);
        QCOMPARE(card.geometry().center(), QGuiApplication::primaryScreen()->availableGeometry().center());
        QCOMPARE(card.LblBack->toolTip(), QStringLiteral("Back"));
        QCOMPARE(card.LblClose->toolTip(), QStringLiteral("Close"));
        for (QLabel *label : card.findChildren<QLabel *>())
            if (label != card.LblBack && label != card.LblClose)
                QVERIFY2(label->toolTip().isEmpty(), qPrintable(label->objectName()));
    }

    void shadowedTextsLieFaceOverRimOverShadow()
    {
        FrmOrvik &card = DefaultInstance<FrmOrvik>::load();
        const QObjectList order = card.children();  // later children lie on top
        for (const auto &copies : {card.Label1, card.Label2}) {
            QVERIFY(order.indexOf(copies[0]) > order.indexOf(copies[1]));
            QVERIFY(order.indexOf(copies[1]) > order.indexOf(copies[2]));
            QCOMPARE(copies[1]->text(), copies[0]->text());
            QCOMPARE(copies[2]->text(), copies[0]->text());
        }
    }

    void mailAddressesReadAsOneAndNothingElseOverlaps()
    {
        FrmOrvik *shown = showExposed<FrmOrvik>();
        QVERIFY(shown);
        FrmOrvik &card = *shown;
        for (const auto &[user, domain] : {std::pair{card.Label6, card.LblGM}, std::pair{card.Label7, card.LblHM}}) {
            const int gap = domain->x() - (user->geometry().right() + 1);
            QVERIFY2(gap >= 0 && gap <= 8, qPrintable(QString::number(gap)));
            QCOMPARE(user->y(), domain->y());
        }
        // The three copies of a shadowed text overlap by design; their joint
        // box overlaps nothing else, and no two other labels overlap.
        QList<std::pair<QString, QRect>> boxes;
        for (QLabel *label : card.findChildren<QLabel *>())
            if (!label->objectName().startsWith("Label1(") && !label->objectName().startsWith("Label2("))
                boxes.append({label->objectName(), label->geometry()});
        for (const auto &copies : {card.Label1, card.Label2})
            boxes.append({copies[0]->objectName(),
                          copies[0]->geometry() | copies[1]->geometry() | copies[2]->geometry()});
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
        QTest::newRow("Gmail") << "LblGM" << "http" << "http://www.gmail.com";
        QTest::newRow("Hotmail") << "LblHM" << "http" << "http://www.hotmail.com";
        QTest::newRow("Facebook") << "LblFB" << "http" << contact::kAuthorFacebookAddress;
        QTest::newRow("Twitter") << "LblTW" << "https" << contact::kAuthorTwitterAddress;
        QTest::newRow("web site") << "LblWS" << "http" << contact::kMakerWebSite;
    }
    void linkClicksOpenFixedAddresses()
    {
        QFETCH(QString, link);
        QFETCH(QString, scheme);
        QFETCH(QString, address);
        FrmOrvik *card = showExposed<FrmOrvik>();
        QVERIFY(card);
        QLabel *label = control(card, link);
        fakes.urls.result = false;  // nothing handles it: still nothing to see
        QTest::mouseClick(label, Qt::LeftButton);
        QCOMPARE(fakes.urls.opened, QStringList{address});
        QCOMPARE(QUrl(address).scheme(), scheme);
        // The label's own text behind a scheme and a host prefix; the web site in full.
        if (link == "LblWS")
            QCOMPARE(label->text(), address);
        else
            QCOMPARE(scheme + "://www." + label->text(), address);
        QVERIFY(card->isVisible());
        QVERIFY(!label->font().underline());
        QCOMPARE(textColour(label), kBlue);
    }

    void keysOnTheCard_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("closes");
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
        FrmOrvik *card = openCardFromAbout();
        QVERIFY(card);
        QTest::keyClick(card, Qt::Key(key));
        QCOMPARE(DefaultInstance<FrmOrvik>::loaded() == nullptr, closes);
        QCOMPARE(card->isVisible(), !closes);
        frmAbout *about = DefaultInstance<frmAbout>::loaded();
        QVERIFY(about && about->isVisible());
    }

    void backClosesOnlyTheCard()
    {
        FrmOrvik *card = openCardFromAbout();
        QVERIFY(card);
        QTest::mouseClick(card->LblBack, Qt::LeftButton);
        QVERIFY(!DefaultInstance<FrmOrvik>::loaded());
        QVERIFY(!card->isVisible());
        QVERIFY(DefaultInstance<frmAbout>::loaded()->isVisible());
    }

    void closeGlyphClosesBoth()
    {
        FrmOrvik *card = openCardFromAbout();
        QVERIFY(card);
        frmAbout *about = DefaultInstance<frmAbout>::loaded();
        QTest::mouseClick(card->LblClose, Qt::LeftButton);
        QVERIFY(!DefaultInstance<FrmOrvik>::loaded());
        QVERIFY(!DefaultInstance<frmAbout>::loaded());
        QVERIFY(!card->isVisible());
        QVERIFY(!about->isVisible());
    }

    void closeGlyphAfterTheAboutWindowClosedCreatesNone()
    {
        FrmOrvik *card = openCardFromAbout();
        QVERIFY(card);
        QTest::mouseClick(DefaultInstance<frmAbout>::loaded()->LblClose, Qt::LeftButton);
        QVERIFY(!DefaultInstance<frmAbout>::loaded());
        QVERIFY(card->isVisible());  // closing the About window leaves the card alone
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(topLevelCount("frmAbout"), 0);

        QTest::mouseClick(card->LblClose, Qt::LeftButton);
        QVERIFY(!DefaultInstance<FrmOrvik>::loaded());
        QVERIFY(!DefaultInstance<frmAbout>::loaded());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(topLevelCount("frmAbout"), 0);
        QCOMPARE(topLevelCount("FrmOrvik"), 0);
    }

    void askingAgainBringsTheSameCardForward()
    {
        FrmOrvik *card = openCardFromAbout();
        QVERIFY(card);
        frmAbout *about = DefaultInstance<frmAbout>::loaded();
        about->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(about));
        QTest::mouseClick(about->LblNext, Qt::LeftButton);
        QCOMPARE(DefaultInstance<FrmOrvik>::loaded(), card);
        QVERIFY(QTest::qWaitForWindowActive(card));
        QTest::mouseClick(about->LblOrvik, Qt::LeftButton);
        QCOMPARE(DefaultInstance<FrmOrvik>::loaded(), card);
        QCOMPARE(topLevelCount("FrmOrvik"), 1);
        QVERIFY(about->isVisible());
    }

    void reopeningStartsFromTheLayout()
    {
        FrmOrvik *card = showExposed<FrmOrvik>();
        QVERIFY(card);
        pointerOver(card->LblGM);
        pointerOver(card->LblBack);
        pointerOver(card->LblClose);
        QVERIFY(card->LblGM->font().underline());
        QTest::mouseClick(card->LblBack, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        FrmOrvik *again = showExposed<FrmOrvik>();
        QVERIFY(again);
        for (QLabel *link : {again->LblGM, again->LblHM, again->LblFB, again->LblTW, again->LblWS}) {
            QVERIFY(!link->font().underline());
            QCOMPARE(textColour(link), kBlue);
        }
        for (QLabel *glyph : {again->LblBack, again->LblClose}) {
            QCOMPARE(glyph->font().pointSizeF(), 9.75);
            QCOMPARE(textColour(glyph), kWhite);
        }
    }
};

QTEST_MAIN(TestAuthorWindow)
#include "test_author_window.moc"
