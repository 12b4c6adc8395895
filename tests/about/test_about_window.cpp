#include "AboutWindows.h"
#include "ContactDetails.h"
#include "FakeServices.h"
#include "WindowFont.h"
#include "WindowTimer.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QPushButton>
#include <QScreen>
#include <QUrl>

using namespace aboutwindows;

namespace {

const QColor kWhite(255, 255, 255);
const QColor kBlue(0, 0, 255);
const QColor kGrey(128, 128, 128);

}  // namespace

class TestAboutWindow : public QObject {
    Q_OBJECT
    FakeServices fakes;

private slots:
    void init()
    {
        fakes.urls.opened.clear();
        fakes.messageBox.shown.clear();
        fakes.processes.started.clear();
    }
    void cleanup() { unloadAll(); }

    // What each control reads and how it is drawn; where, the checks below say.
    void captionsAndLooks_data()
    {
        using namespace contact;
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");  // "*": a longer text, see wrappedTextsFitTheirBoxes
        QTest::addColumn<double>("points");
        QTest::addColumn<QColor>("colour");  // invalid: the theme's button text
        const QColor none;
        QTest::newRow("PicIcon") << "PicIcon"
                                 << "" << 9.75 << none;
        QTest::newRow("CmdOK") << "CmdOK"
                               << "&OK" << 9.75 << none;
        QTest::newRow("CmdSysInfo") << "CmdSysInfo"
                                    << "&System Info..." << 9.75 << none;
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
        QTest::newRow("lblTitle") << "lblTitle"
                                  << "Orvik Task Scheduler" << 20.25 << kWhite;
        QTest::newRow("lblVersion") << "lblVersion"
                                    << "Version 1.0.0  (11 June 2014)" << 9.75 << none;
        QTest::newRow("lblDisclaimer") << "lblDisclaimer"
                                       << "*" << 9.75 << QColor(0, 0, 0);
    }
    void captionsAndLooks()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(double, points);
        QFETCH(QColor, colour);
        frmAbout &form = DefaultInstance<frmAbout>::load();
        QWidget *widget = control<QWidget>(&form, name);
        QVERIFY(widget);
        QCOMPARE(widget->parentWidget(), &form);
        QCOMPARE(widget->font().pointSizeF(), points);
        QVERIFY(widget->font().bold());
        // Drawn in the layout's face, or where that is missing in the face Qt
        // stands in for it.
        QFont layoutFace(name == "LblNext" ? QStringLiteral("Symbol") : QStringLiteral("Arial"));
        layoutFace.setStyleHint(QFont::SansSerif);
        layoutFace.setBold(true);
        QCOMPARE(QFontInfo(widget->font()).family(), QFontInfo(layoutFace).family());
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
        if (auto *sized = qobject_cast<AutoSizeLabel *>(label))
            QCOMPARE(sized->size(), sized->sizeHint());  // sized to its text
        if (name != "PicIcon") {
            QVERIFY(!label->autoFillBackground());
            QCOMPARE(textColour(label),
                     colour.isValid() ? colour : form.palette().color(QPalette::ButtonText));
        }
    }

    // The places users would notice moving: the buttons, and the two glyphs
    // in the corners of the title band.
    void geometryUsersSee()
    {
        frmAbout &form = DefaultInstance<frmAbout>::load();
        // Most of these twips fall between pixels: compared in pixels.
        QCOMPARE(form.CmdOK->geometry(), twips::rect(6900, 4600, 1500, 345));
        QCOMPARE(form.CmdSysInfo->geometry(), twips::rect(6900, 5100, 1500, 345));
        QCOMPARE(form.LblClose->pos(), QPoint(twips::toPx(100), twips::toPx(100)));
        QCOMPARE(form.LblNext->pos(), QPoint(twips::toPx(8655), twips::toPx(105)));
        // Each caption sits on its value's line, the values in one column.
        for (const auto &[caption, value] :
             {std::pair {form.Label1, form.LblOrvik}, std::pair {form.Label2, form.LblWS},
              std::pair {form.Label3, form.LblFB}, std::pair {form.Label4, form.LblTW}}) {
            QCOMPARE(value->y(), caption->y());
            QCOMPARE(value->x(), form.LblOrvik->x());
            QVERIFY2(caption->geometry().right() < value->x(), qPrintable(caption->objectName()));
        }
    }

    // Tab from OK: the buttons, then the labels that act.
    void tabOrder()
    {
        frmAbout *form = showExposed<frmAbout>();
        QVERIFY(form);
        QVERIFY(QTest::qWaitForWindowActive(form));
        form->Timer1->setEnabled(false);
        const QStringList order {"CmdOK", "CmdSysInfo", "LblClose", "LblOrvik",
                                 "LblWS", "LblFB",      "LblTW",    "LblNext"};
        QCOMPARE(QApplication::focusWidget(), form->CmdOK);
        QCOMPARE(layoutchecks::tabWalk(), order);
    }

    void window()
    {
        frmAbout &form = DefaultInstance<frmAbout>::load();
        QCOMPARE(form.size(), QSize(600, 400));
        QVERIFY(form.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(form.windowTitle(), QStringLiteral("About"));
        QCOMPARE(form.geometry().center(), QGuiApplication::primaryScreen()->availableGeometry().center());
        QCOMPARE(form.LblNext->toolTip(), QStringLiteral("Next"));
        QCOMPARE(form.LblClose->toolTip(), QStringLiteral("Close"));
        // The logo box is the picture's size, green behind its transparent colour.
        QCOMPARE(form.PicIcon->size(), QSize(70, 70));
        QVERIFY(form.PicIcon->autoFillBackground());
        QCOMPARE(form.PicIcon->palette().color(QPalette::Window), QColor(0, 128, 0));
        QVERIFY(form.PicIcon->geometry().right() < 90);  // on the green band
        // Only the labels that act take the focus, and from Tab alone, so a
        // click never leaves one looking hot; the buttons lie above the labels.
        const QList<QLabel *> acting {form.LblClose, form.LblOrvik, form.LblWS,
                                      form.LblFB,    form.LblTW,    form.LblNext};
        for (QLabel *label : form.findChildren<QLabel *>())
            QCOMPARE(label->focusPolicy(), acting.contains(label) ? Qt::TabFocus : Qt::NoFocus);
        const QObjectList order = form.children();
        QVERIFY(order.indexOf(form.CmdOK) > order.indexOf(form.lblDisclaimer));
        QVERIFY(order.indexOf(form.PicIcon) > order.indexOf(form.LblClose));
    }

    void noTwoControlsOverlap()
    {
        frmAbout &form = DefaultInstance<frmAbout>::load();
        QList<QWidget *> controls;
        for (QObject *child : form.children())
            if (auto *widget = qobject_cast<QWidget *>(child); widget && !widget->objectName().isEmpty())
                controls << widget;
        QCOMPARE(controls.size(), 17);
        for (int i = 0; i < controls.size(); ++i) {
            QVERIFY(form.rect().contains(controls[i]->geometry()));
            for (int j = i + 1; j < controls.size(); ++j)
                QVERIFY2(!controls[i]->geometry().intersects(controls[j]->geometry()),
                         qPrintable(controls[i]->objectName() + " / " + controls[j]->objectName()));
        }
        // The logo's whole path stays clear of the labels right of the band.
        const QRect path(form.PicIcon->x(), twips::toPx(500), 70,
                         twips::toPx(4750 + 1050) - twips::toPx(500));
        for (QWidget *widget : controls)
            if (widget != form.PicIcon)
                QVERIFY2(!path.intersects(widget->geometry()), qPrintable(widget->objectName()));
    }

    // The window's font is a stand-in, and a desktop may have one wider
    // family only (Debian installs DejaVu Sans by default): with each
    // installed family as the window's font, no caption runs into the
    // control beside it or out of the window.
    void captionsClearOfNeighboursInEveryFamily_data()
    {
        QTest::addColumn<QString>("family");
        for (const QString &family : QFontDatabase::families(QFontDatabase::Latin))
            if (!QFontDatabase::isPrivateFamily(family) && QFontDatabase::isSmoothlyScalable(family))
                QTest::newRow(qPrintable(family)) << family;
    }

    void captionsClearOfNeighboursInEveryFamily()
    {
        QFETCH(QString, family);
        frmAbout &form = DefaultInstance<frmAbout>::load();
        form.setFont(layoutFont(family, 9.75, true));
        if (QFontInfo(form.font()).family() != family)
            QSKIP(qPrintable(family + " is drawn as " + QFontInfo(form.font()).family()));
        QList<QWidget *> controls;
        for (QObject *child : form.children())
            if (auto *widget = qobject_cast<QWidget *>(child);
                widget && !widget->objectName().isEmpty() && widget != form.PicIcon)
                controls << widget;
        // A tall family may make the boxes of two rows touch; beside each
        // other on a row nothing may.
        for (QWidget *left : controls) {
            const QRect box = left->geometry();
            QVERIFY2(form.rect().contains(box), qPrintable(left->objectName() + " leaves the window"));
            for (QWidget *right : controls) {
                const QRect place = right->geometry();
                if (place.left() > box.left() && place.top() <= box.bottom() && place.bottom() >= box.top())
                    QVERIFY2(box.right() < place.left(),
                             qPrintable(left->objectName() + " runs into " + right->objectName()));
            }
        }
        // Each caption still shows its whole text, the buttons' included.
        for (QLabel *label : form.findChildren<AutoSizeLabel *>())
            QVERIFY2(label->width() >= QFontMetrics(label->font()).horizontalAdvance(label->text()),
                     qPrintable(label->objectName()));
        for (QWidget *button :
             {static_cast<QWidget *>(form.CmdOK), static_cast<QWidget *>(form.CmdSysInfo)}) {
            const QString clipped = layoutchecks::clippedCaption(button);
            QVERIFY2(clipped.isEmpty(), qPrintable(clipped));
        }
    }

    void wrappedTextsFitTheirBoxes()
    {
        frmAbout &form = DefaultInstance<frmAbout>::load();
        for (QLabel *label : {form.lblDescription, form.lblDisclaimer}) {
            QVERIFY(label->wordWrap());
            QVERIFY(!label->text().isEmpty());
            QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                     qPrintable(label->objectName()));
        }
        // "&&" in the stored text shows as one "&".
        QVERIFY(form.lblDisclaimer->text().contains(u'&'));
        QVERIFY(!form.lblDisclaimer->text().contains(QStringLiteral("&&")));
    }

    void etchedLines()
    {
        frmAbout *form = showExposed<frmAbout>();
        QVERIFY(form);
        form->Timer1->setEnabled(false);
        const QImage image = form->grab().toImage();
        for (const auto &[shadow, highlight] : {std::pair {4370, 4380}, std::pair {2640, 2650}}) {
            for (int x : {twips::toPx(2400), 300, twips::toPx(7950)}) {
                QCOMPARE(image.pixelColor(x, twips::toPx(shadow)), kGrey);
                QCOMPARE(image.pixelColor(x, twips::toPx(highlight)), kWhite);
            }
        }
    }

    void focusStartsOnOK()
    {
        frmAbout *form = showExposed<frmAbout>();
        QVERIFY(form);
        QVERIFY(QTest::qWaitForWindowActive(form));
        QCOMPARE(QApplication::focusWidget(), form->CmdOK);
        QVERIFY(form->CmdOK->isDefault());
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
        QTest::newRow("Enter on System Info") << "CmdSysInfo" << int(Qt::Key_Return) << false;
        QTest::newRow("a letter") << "" << int(Qt::Key_Q) << false;
    }
    void keys()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(bool, closes);
        frmAbout *form = showExposed<frmAbout>();
        QVERIFY(form);
        QWidget *target = focus.isEmpty() ? form : control<QWidget>(form, focus);
        target->setFocus();
        QTest::keyClick(target, Qt::Key(key));
        QCOMPARE(DefaultInstance<frmAbout>::loaded() == nullptr, closes);
        QCOMPARE(form->isVisible(), !closes);
        const bool sysInfo = focus == "CmdSysInfo" && key == Qt::Key_Return;
        QCOMPARE(fakes.messageBox.shown.size() + fakes.processes.started.size(), sysInfo ? 1 : 0);
    }

    void systemInfoButtonStartsTheTool()
    {
        frmAbout *form = showExposed<frmAbout>();
        QVERIFY(form);
        QTest::mouseClick(form->CmdSysInfo, Qt::LeftButton);
        QCOMPARE(fakes.messageBox.shown.size() + fakes.processes.started.size(), 1);
        QVERIFY(form->isVisible());
    }

    void closeGlyphCloses()
    {
        frmAbout *form = showExposed<frmAbout>();
        QVERIFY(form);
        QTest::mouseClick(form->LblClose, Qt::LeftButton);
        QVERIFY(!DefaultInstance<frmAbout>::loaded());
        QVERIFY(!form->isVisible());
        QVERIFY(!DefaultInstance<FrmOrvik>::loaded());
    }

    void rightClickIsNoClick()
    {
        frmAbout *form = showExposed<frmAbout>();
        QVERIFY(form);
        QTest::mouseClick(form->LblClose, Qt::RightButton);
        QTest::mouseClick(form->LblWS, Qt::RightButton);
        QVERIFY(DefaultInstance<frmAbout>::loaded());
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
        frmAbout *form = showExposed<frmAbout>();
        QVERIFY(form);
        QTest::mouseClick(control(form, label), Qt::LeftButton);
        FrmOrvik *card = DefaultInstance<FrmOrvik>::loaded();
        QVERIFY(card);
        QVERIFY(card->isVisible());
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
        frmAbout *form = showExposed<frmAbout>();
        QVERIFY(form);
        QLabel *label = control(form, link);
        fakes.urls.result = false;  // no handler for web addresses: nothing to see
        QTest::mouseClick(label, Qt::LeftButton);
        QCOMPARE(fakes.urls.opened, QStringList {address});
        QCOMPARE(QUrl(address).scheme(), scheme);
        if (link == "LblWS")
            QCOMPARE(label->text(), address);
        else  // host and account without the scheme
            QCOMPARE(QUrl(address).host().remove(QStringLiteral("www.")) + QUrl(address).path(),
                     label->text());
        QVERIFY(form->isVisible());
        QVERIFY(fakes.messageBox.shown.isEmpty());
    }
};

QTEST_MAIN(TestAboutWindow)
#include "test_about_window.moc"
