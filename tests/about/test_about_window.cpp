/*
 * Qt Test suite for the About window and, through it, the author card, both loaded from the shared
 * fixture's `windows` object; it checks captions, fonts, colours, geometry, focus, keys and
 * clicks. Fake services record the URLs opened, the message boxes shown and the processes started.
 * `init` empties those records before every test and `cleanup` unloads the windows after it, so
 * each test counts only its own side effects on freshly loaded windows. Tests that need focus or
 * painting show the window through `showExposed`, and the `_data` functions build rows that their
 * partner test reads back with `QFETCH`.
 */
#include "AboutWindowsFixture.h"
#include "ContactDetails.h"
#include "FakeServices.h"
#include "WindowFont.h"
#include "WindowTimer.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QUrl>

using namespace aboutwindows;

namespace {

// White is expected for the title-band glyphs and the title, and for the highlight row of each
// etched line.
const QColor kWhite(255, 255, 255);
// Blue is expected for the four link labels.
const QColor kBlue(0, 0, 255);
// Grey is expected for the shadow row of each etched line.
const QColor kGrey(128, 128, 128);

}  // namespace

// Qt Test runs every private slot as a test, and `init`/`cleanup` around each one; the fixture
// supplies `windows`, `fakes` and the lookup and colour helpers used below.
class TestAboutWindow : public QObject, public aboutwindows::Fixture {
    Q_OBJECT

private slots:
    // Emptied here so that counts such as the 0-or-1 check in `keys` see nothing left over from an
    // earlier test.
    void init()
    {
        fakes.urls.opened.clear();
        fakes.messageBox.shown.clear();
        fakes.processes.started.clear();
    }
    // Unloading every window means the next test's `loadAbout`/`showAbout` starts from a new
    // window rather than one left moved or focused.
    void cleanup() { unloadAll(); }

    // A dark theme's light text would vanish on the windows' cream pictures:
    // every text there keeps the colours the pictures were drawn for.
    void textsOnThePicturesIgnoreADarkTheme()
    {
        const QPalette saved = QApplication::palette();
        // A failing `QCOMPARE` returns from the test early; the guard still puts the application
        // palette back so later tests are not run dark.
        const auto restore = qScopeGuard([&saved] { QApplication::setPalette(saved); });
        QPalette dark = saved;
        dark.setColor(QPalette::Window, QColor(36, 36, 36));
        dark.setColor(QPalette::Button, QColor(48, 48, 48));
        // All three text roles get near-white, so any label that followed the palette would fail
        // the black comparison below.
        for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            dark.setColor(role, QColor(238, 238, 236));
        QApplication::setPalette(dark);

        // Named controls on the About window whose text sits on the picture.
        const QStringList aboutTexts {"lblVersion", "lblDescription", "Label1", "Label2", "Label3", "Label4"};
        AboutWindow &about = windows->loadAbout();
        for (const QString &name : aboutTexts)
            QCOMPARE(textColour(control(&about, name)), QColor(Qt::black));
        // The card reuses some names, such as `Label3`, but these are the card's own widgets,
        // looked up under the card.
        const QStringList cardTexts {"Label3", "Label4", "Label5", "Label6", "Label7", "Label8", "Label9", "Label10"};
        AuthorCard &card = windows->loadCard();
        for (const QString &name : cardTexts)
            QCOMPARE(textColour(control(&card, name)), QColor(Qt::black));
    }

    // What each control reads and how it is drawn; where, the checks below say.
    void captionsAndLooks_data()
    {
        using namespace contact;
        QTest::addColumn<QString>("name");
        // Rows marked "*" skip the text comparison in `captionsAndLooks`; their text is checked
        // for fit elsewhere.
        QTest::addColumn<QString>("text");  // "*": a longer text, see wrappedTextsFitTheirBoxes
        QTest::addColumn<double>("points");
        QTest::addColumn<QColor>("colour");  // invalid: black, the pictures' text
        // A default-constructed `QColor` is invalid, which the test reads as black.
        const QColor none;
        // `PicIcon` has empty text, and its colour and background are not checked.
        QTest::newRow("PicIcon") << "PicIcon"
                                 << "" << 9.75 << none;
        QTest::newRow("CmdOK") << "CmdOK"
                               << "&OK" << 9.75 << none;
        QTest::newRow("CmdSysInfo") << "CmdSysInfo"
                                    << "&System Info..." << 9.75 << none;
        // `LblNext` is the only control compared against the Symbol face rather than Arial.
        QTest::newRow("LblNext") << "LblNext"
                                 << "->" << 9.75 << kWhite;
        QTest::newRow("LblTW") << "LblTW" << kMakerTwitterText << 9.75 << kBlue;
        QTest::newRow("LblFB") << "LblFB" << kMakerFacebookText << 9.75 << kBlue;
        QTest::newRow("Label4") << "Label4"
                                << "Twitter :" << 9.75 << none;
        QTest::newRow("Label3") << "Label3"
                                << "Facebook :" << 9.75 << none;
        QTest::newRow("LblWS") << "LblWS" << kMakerWebSite << 9.75 << kBlue;
        QTest::newRow("Label2") << "Label2"
                                << "Website :" << 9.75 << none;
        QTest::newRow("LblOrvik") << "LblOrvik" << kAuthorName << 9.75 << kBlue;
        QTest::newRow("Label1") << "Label1"
                                << "Developed By :" << 9.75 << none;
        QTest::newRow("LblClose") << "LblClose"
                                  << "X" << 9.75 << kWhite;
        QTest::newRow("lblDescription") << "lblDescription"
                                        << "*" << 9.75 << none;
        // The title is the only control at 20.25 points; every other row expects 9.75.
        QTest::newRow("lblTitle") << "lblTitle"
                                  << "Orvik Task Scheduler" << 20.25 << kWhite;
        QTest::newRow("lblVersion") << "lblVersion"
                                    << "Version 1.0.0  (11 June 2014)" << 9.75 << none;
        // An explicit black, which compares the same as `none`.
        QTest::newRow("lblDisclaimer") << "lblDisclaimer"
                                       << "*" << 9.75 << QColor(0, 0, 0);
    }
    void captionsAndLooks()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(double, points);
        QFETCH(QColor, colour);
        AboutWindow &form = windows->loadAbout();
        QWidget *widget = control<QWidget>(&form, name);
        QVERIFY(widget);
        // The parent must be the form itself, so the pixel geometry checked in other tests is in
        // the form's own coordinates.
        QCOMPARE(widget->parentWidget(), &form);
        QCOMPARE(widget->font().pointSizeF(), points);
        QVERIFY(widget->font().bold());
        // Drawn in the layout's face, or where that is missing in the face Qt
        // stands in for it.
        QFont layoutFace(name == "LblNext" ? QStringLiteral("Symbol") : QStringLiteral("Arial"));
        layoutFace.setStyleHint(QFont::SansSerif);
        layoutFace.setBold(true);
        QCOMPARE(QFontInfo(widget->font()).family(), QFontInfo(layoutFace).family());
        // Buttons are checked only for caption and clipping, then return before the label checks.
        if (auto *button = qobject_cast<QPushButton *>(widget)) {
            QCOMPARE(button->text(), text);
            QCOMPARE(layoutchecks::clippedCaption(button), QString());
            return;
        }
        auto *label = qobject_cast<QLabel *>(widget);
        QVERIFY(label);
        if (text != "*")
            QCOMPARE(label->text(), text);
        QCOMPARE(label->textFormat(), Qt::PlainText);
        // An `AutoSizeLabel` must be exactly as large as its text asks for.
        if (auto *sized = qobject_cast<AutoSizeLabel *>(label))
            QCOMPARE(sized->size(), sized->sizeHint());  // sized to its text
        if (name != "PicIcon") {
            QVERIFY(!label->autoFillBackground());
            QCOMPARE(textColour(label), colour.isValid() ? colour : QColor(Qt::black));
        }
    }

    // The places users would notice moving: the buttons, and the two glyphs
    // in the corners of the title band.
    void geometryUsersSee()
    {
        AboutWindow &form = windows->loadAbout();
        // Most of these twips fall between pixels: compared in pixels.
        QCOMPARE(form.okButton->geometry(), twips::rect(6900, 4600, 1500, 345));
        QCOMPARE(form.sysInfoButton->geometry(), twips::rect(6900, 5100, 1500, 345));
        QCOMPARE(form.closeGlyph->pos(), QPoint(twips::toPx(100), twips::toPx(100)));
        QCOMPARE(form.nextGlyph->pos(), QPoint(twips::toPx(8655), twips::toPx(105)));
        // Each caption sits on its value's line, the values in one column.
        for (const auto &[caption, value] : {std::pair {form.developedByCaption, form.authorLink},
                                             std::pair {form.websiteCaption, form.websiteLink},
                                             std::pair {form.facebookCaption, form.facebookLink},
                                             std::pair {form.twitterCaption, form.twitterLink}}) {
            QCOMPARE(value->y(), caption->y());
            QCOMPARE(value->x(), form.authorLink->x());
            QVERIFY2(caption->geometry().right() < value->x(), qPrintable(caption->objectName()));
        }
    }

    // Tab from OK: the buttons, then the labels that act.
    void tabOrder()
    {
        AboutWindow *form = showExposed(windows->showAbout());
        QVERIFY(form);
        // The focus widget is only reported once the window is active, so the test waits for that
        // before reading it.
        QVERIFY(QTest::qWaitForWindowActive(form));
        // The bounce timer is switched off so nothing moves while focus is walked.
        form->bounceTimer->setEnabled(false);
        // The expected walk starts at `CmdOK`, where focus begins, then visits the two buttons and
        // the six acting labels in this order.
        const QStringList order {"CmdOK", "CmdSysInfo", "LblClose", "LblOrvik",
                                 "LblWS", "LblFB",      "LblTW",    "LblNext"};
        QCOMPARE(QApplication::focusWidget(), form->okButton);
        QCOMPARE(layoutchecks::tabWalk(), order);
    }

    void window()
    {
        AboutWindow &form = windows->loadAbout();
        QCOMPARE(form.size(), QSize(600, 400));
        QVERIFY(form.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(form.windowTitle(), QStringLiteral("About"));
        // The window is centred on the primary screen's usable area, not on the full screen.
        QCOMPARE(form.geometry().center(), QGuiApplication::primaryScreen()->availableGeometry().center());
        QCOMPARE(form.nextGlyph->toolTip(), QStringLiteral("Next"));
        QCOMPARE(form.closeGlyph->toolTip(), QStringLiteral("Close"));
        // The logo box is the picture's size, green behind its transparent colour.
        QCOMPARE(form.logo->size(), QSize(70, 70));
        QVERIFY(form.logo->autoFillBackground());
        QCOMPARE(form.logo->palette().color(QPalette::Window), QColor(0, 128, 0));
        QVERIFY(form.logo->geometry().right() < 90);  // on the green band
        // Only the labels that act take the focus, and from Tab alone, so a
        // click never leaves one looking hot; the buttons lie above the labels.
        const QList<QLabel *> acting {form.closeGlyph,   form.authorLink,  form.websiteLink,
                                      form.facebookLink, form.twitterLink, form.nextGlyph};
        // Every `QLabel` on the form is checked: the six in `acting` must be `Qt::TabFocus` and
        // every other label `Qt::NoFocus`.
        for (QLabel *label : form.findChildren<QLabel *>())
            QCOMPARE(label->focusPolicy(), acting.contains(label) ? Qt::TabFocus : Qt::NoFocus);
        // Among siblings, Qt paints later entries in `children()` above earlier ones, so a higher
        // index means drawn on top.
        const QObjectList order = form.children();
        QVERIFY(order.indexOf(form.okButton) > order.indexOf(form.disclaimerLabel));
        QVERIFY(order.indexOf(form.logo) > order.indexOf(form.closeGlyph));
    }

    void noTwoControlsOverlap()
    {
        AboutWindow &form = windows->loadAbout();
        QList<QWidget *> controls;
        for (QObject *child : form.children())
            if (auto *widget = qobject_cast<QWidget *>(child); widget && !widget->objectName().isEmpty())
                controls << widget;
        // The layout holds 17 named controls; adding or removing one changes this count.
        QCOMPARE(controls.size(), 17);
        for (int i = 0; i < controls.size(); ++i) {
            QVERIFY(form.rect().contains(controls[i]->geometry()));
            // Starting `j` at `i + 1` checks each pair once.
            for (int j = i + 1; j < controls.size(); ++j)
                QVERIFY2(!controls[i]->geometry().intersects(controls[j]->geometry()),
                         qPrintable(controls[i]->objectName() + " / " + controls[j]->objectName()));
        }
        // The logo's whole path stays clear of the labels right of the band.
        const QRect path(form.logo->x(), twips::toPx(500), 70, twips::toPx(4750 + 1050) - twips::toPx(500));
        for (QWidget *widget : controls)
            if (widget != form.logo)
                QVERIFY2(!path.intersects(widget->geometry()), qPrintable(widget->objectName()));
    }

    // The window's font is a stand-in, and a desktop may have one wider
    // family only (Debian installs DejaVu Sans by default): with each
    // installed family as the window's font, no caption runs into the
    // control beside it or out of the window.
    void captionsClearOfNeighboursInEveryFamily_data()
    {
        QTest::addColumn<QString>("family");
        // One row per Latin family that is public and smoothly scalable; bitmap-only and private
        // families are skipped.
        for (const QString &family : QFontDatabase::families(QFontDatabase::Latin))
            if (!QFontDatabase::isPrivateFamily(family) && QFontDatabase::isSmoothlyScalable(family))
                QTest::newRow(qPrintable(family)) << family;
    }

    void captionsClearOfNeighboursInEveryFamily()
    {
        QFETCH(QString, family);
        AboutWindow &form = windows->loadAbout();
        form.setFont(layoutFont(family, 9.75, true));
        // If Qt substitutes another family, the row would only repeat a different family's test,
        // so it is skipped and the substitute is named.
        if (QFontInfo(form.font()).family() != family)
            QSKIP(qPrintable(family + " is drawn as " + QFontInfo(form.font()).family()));
        QList<QWidget *> controls;
        // The logo is left out because its own strip is checked in `noTwoControlsOverlap`.
        for (QObject *child : form.children())
            if (auto *widget = qobject_cast<QWidget *>(child);
                widget && !widget->objectName().isEmpty() && widget != form.logo)
                controls << widget;
        // A tall family may make the boxes of two rows touch; beside each
        // other on a row nothing may.
        for (QWidget *left : controls) {
            const QRect box = left->geometry();
            QVERIFY2(form.rect().contains(box), qPrintable(left->objectName() + " leaves the window"));
            for (QWidget *right : controls) {
                const QRect place = right->geometry();
                // A control to the right whose vertical span shares at least one pixel row with
                // `box` counts as a neighbour. For example, `box` rows 10–20 and `place` rows
                // 20–30 share row 20, so `box` must end left of `place`.
                if (place.left() > box.left() && place.top() <= box.bottom() && place.bottom() >= box.top())
                    QVERIFY2(box.right() < place.left(),
                             qPrintable(left->objectName() + " runs into " + right->objectName()));
            }
        }
        // Each caption still shows its whole text, the buttons' included.
        for (QLabel *label : form.findChildren<AutoSizeLabel *>())
            QVERIFY2(label->width() >= QFontMetrics(label->font()).horizontalAdvance(label->text()),
                     qPrintable(label->objectName()));
        // The casts give the initializer list a single element type.
        for (QWidget *button :
             {static_cast<QWidget *>(form.okButton), static_cast<QWidget *>(form.sysInfoButton)}) {
            const QString clipped = layoutchecks::clippedCaption(button);
            QVERIFY2(clipped.isEmpty(), qPrintable(clipped));
        }
    }

    void wrappedTextsFitTheirBoxes()
    {
        AboutWindow &form = windows->loadAbout();
        for (QLabel *label : {form.descriptionLabel, form.disclaimerLabel}) {
            QVERIFY(label->wordWrap());
            QVERIFY(!label->text().isEmpty());
            // The height the wrapped text needs at the label's current width must not exceed the
            // box's height, or the last lines would be cut off.
            QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                     qPrintable(label->objectName()));
        }
        // "&&" in the stored text shows as one "&".
        QVERIFY(form.disclaimerLabel->text().contains(u'&'));
        QVERIFY(!form.disclaimerLabel->text().contains(QStringLiteral("&&")));
    }

    void etchedLines()
    {
        AboutWindow *form = showExposed(windows->showAbout());
        QVERIFY(form);
        form->bounceTimer->setEnabled(false);
        // `grab` paints the window offscreen into a pixmap, which is read pixel by pixel.
        const QImage image = form->grab().toImage();
        // Two etched lines, each a grey shadow row with a white highlight row 10 twips below it.
        // Each is sampled at three `x` positions, one of them given directly as 300 pixels.
        for (const auto &[shadow, highlight] : {std::pair {4370, 4380}, std::pair {2640, 2650}}) {
            for (int x : {twips::toPx(2400), 300, twips::toPx(7950)}) {
                QCOMPARE(image.pixelColor(x, twips::toPx(shadow)), kGrey);
                QCOMPARE(image.pixelColor(x, twips::toPx(highlight)), kWhite);
            }
        }
    }

    void focusStartsOnOK()
    {
        AboutWindow *form = showExposed(windows->showAbout());
        QVERIFY(form);
        QVERIFY(QTest::qWaitForWindowActive(form));
        QCOMPARE(QApplication::focusWidget(), form->okButton);
        // Being the default button lets Enter trigger OK when another control has the focus.
        QVERIFY(form->okButton->isDefault());
    }

    void keys_data()
    {
        QTest::addColumn<QString>("focus");  // empty: the window itself
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("closes");
        QTest::newRow("Esc on OK") << "CmdOK" << int(Qt::Key_Escape) << true;
        QTest::newRow("Esc on System Info") << "CmdSysInfo" << int(Qt::Key_Escape) << true;
        QTest::newRow("Esc on the window") << "" << int(Qt::Key_Escape) << true;
        QTest::newRow("Enter on OK") << "CmdOK" << int(Qt::Key_Return) << true;
        QTest::newRow("Enter on the window") << "" << int(Qt::Key_Return) << true;
        QTest::newRow("keypad Enter on the window") << "" << int(Qt::Key_Enter) << true;
        // Enter on System Info presses that button instead of closing the window, and the
        // `sysInfo` check below expects exactly one recorded service call.
        QTest::newRow("Enter on System Info") << "CmdSysInfo" << int(Qt::Key_Return) << false;
        // A plain letter neither closes the window nor starts anything.
        QTest::newRow("a letter") << "" << int(Qt::Key_Q) << false;
    }
    void keys()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(bool, closes);
        AboutWindow *form = showExposed(windows->showAbout());
        QVERIFY(form);
        QWidget *target = focus.isEmpty() ? form : control<QWidget>(form, focus);
        target->setFocus();
        QTest::keyClick(target, Qt::Key(key));
        // After a close, `windows` no longer hands out the About window, and the window itself is
        // hidden.
        QCOMPARE(windows->about() == nullptr, closes);
        QCOMPARE(form->isVisible(), !closes);
        const bool sysInfo = focus == "CmdSysInfo" && key == Qt::Key_Return;
        // The sum accepts either outcome of the tool, a started process or a message box, as long
        // as exactly one is recorded.
        QCOMPARE(fakes.messageBox.shown.size() + fakes.processes.started.size(), sysInfo ? 1 : 0);
    }

    void systemInfoButtonStartsTheTool()
    {
        AboutWindow *form = showExposed(windows->showAbout());
        QVERIFY(form);
        QTest::mouseClick(form->sysInfoButton, Qt::LeftButton);
        QCOMPARE(fakes.messageBox.shown.size() + fakes.processes.started.size(), 1);
        // Starting the tool leaves the About window open.
        QVERIFY(form->isVisible());
    }

    void closeGlyphCloses()
    {
        AboutWindow *form = showExposed(windows->showAbout());
        QVERIFY(form);
        QTest::mouseClick(form->closeGlyph, Qt::LeftButton);
        QVERIFY(!windows->about());
        QVERIFY(!form->isVisible());
        // Closing from the glyph does not open the author card.
        QVERIFY(!windows->card());
    }

    void rightClickIsNoClick()
    {
        AboutWindow *form = showExposed(windows->showAbout());
        QVERIFY(form);
        // Right clicks on the close glyph and on a link must neither close the window nor open an
        // address.
        QTest::mouseClick(form->closeGlyph, Qt::RightButton);
        QTest::mouseClick(form->websiteLink, Qt::RightButton);
        QVERIFY(windows->about());
        QVERIFY(fakes.urls.opened.isEmpty());
    }

    void nextAndAuthorOpenTheCardAndKeepThisWindow_data()
    {
        QTest::addColumn<QString>("label");
        QTest::newRow("->") << "LblNext";
        QTest::newRow("author's name") << "LblOrvik";
    }
    void nextAndAuthorOpenTheCardAndKeepThisWindow()
    {
        QFETCH(QString, label);
        AboutWindow *form = showExposed(windows->showAbout());
        QVERIFY(form);
        QTest::mouseClick(control(form, label), Qt::LeftButton);
        AuthorCard *card = windows->card();
        QVERIFY(card);
        QVERIFY(card->isVisible());
        // The card is its own top-level, non-modal window, so the About window stays usable beside
        // it.
        QVERIFY(!card->parentWidget());
        QVERIFY(!card->isModal());
        QVERIFY(form->isVisible());
    }

    void linkClicksOpenTheMakersPages_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<QString>("address");
        QTest::newRow("Facebook") << "LblFB"
                                  << "http" << contact::kMakerFacebookAddress;
        QTest::newRow("Twitter") << "LblTW"
                                 << "https" << contact::kMakerTwitterAddress;
        QTest::newRow("web site") << "LblWS"
                                  << "http" << contact::kMakerWebSite;
    }
    void linkClicksOpenTheMakersPages()
    {
        QFETCH(QString, link);
        QFETCH(QString, scheme);
        QFETCH(QString, address);
        AboutWindow *form = showExposed(windows->showAbout());
        QVERIFY(form);
        QLabel *label = control(form, link);
        fakes.urls.result = false;  // no handler for web addresses: nothing to see
        QTest::mouseClick(label, Qt::LeftButton);
        QCOMPARE(fakes.urls.opened, QStringList {address});
        // Twitter's address uses https and the other two use http.
        QCOMPARE(QUrl(address).scheme(), scheme);
        if (link == "LblWS")
            QCOMPARE(label->text(), address);
        else  // host and account without the scheme
            QCOMPARE(QUrl(address).host().remove(QStringLiteral("www.")) + QUrl(address).path(),
                     label->text());
        QVERIFY(form->isVisible());
        // Even when opening is reported as failed, no message box appears.
        QVERIFY(fakes.messageBox.shown.isEmpty());
    }
};

// `QTEST_MAIN` creates the application object and runs the slots. Including the moc output is
// needed because this `Q_OBJECT` class is declared in a .cpp file.
QTEST_MAIN(TestAboutWindow)
#include "test_about_window.moc"
