/*
 * Tests how the link labels and glyph labels of the two picture windows react to the pointer: the
 * About window is named "about", and any other name opens the author window. Each test shows one
 * window alone and moves the pointer over a control, then over a neighbour, then over the window's
 * background. At each step it checks underline, cursor, text colour, point size and geometry. The
 * tests expect a move onto a neighbour to leave a hover in place, and a move onto the background
 * to reset it. The cleanup slot unloads every window, so each data row starts from a freshly shown
 * window.
 */
#include "support/AboutWindows.h"
#include "support/FakeServices.h"

#include <QPushButton>

using namespace aboutwindows;

namespace {

// Link text is expected blue whether hovered or not; glyphs are white at rest and red while
// hovered.
const QColor kBlue(0, 0, 255);
const QColor kWhite(255, 255, 255);
const QColor kRed(255, 0, 0);

// The window under test, shown alone: pointer moves go to the window at the
// pointer's place, and both windows open at the screen's centre.
QWidget *showAlone(const QString &window)
{
    unloadAll();
    // Any window name other than "about" opens the author window.
    if (window == QLatin1String("about"))
        return showExposed<frmAbout>();
    return showExposed<FrmOrvik>();
}

// LblFB, LblTW and LblWS are in both lists; the author window adds the two mail links, the About
// window the author link.
const QStringList kAboutLinks{"LblFB", "LblTW", "LblWS", "LblOrvik"};
const QStringList kAuthorLinks{"LblGM", "LblHM", "LblFB", "LblTW", "LblWS"};

// Returns a copy of one of the fixed lists, so callers cannot change them.
QStringList linksOf(const QString &window) { return window == QLatin1String("about") ? kAboutLinks : kAuthorLinks; }

}  // namespace

class TestLinkLabels : public QObject {
    Q_OBJECT
    FakeServices fakes;

private slots:
    // Runs after every data row, including one that failed partway, so no window is left open for
    // the next row.
    void cleanup() { unloadAll(); }

    void linkStaysUnderlinedUntilTheBackground_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("neighbour");
        // Some neighbours are links themselves (LblTW, LblHM); for those the test also expects the
        // neighbour underlined once the pointer is over it.
        QTest::newRow("about: web site onto its caption") << "about" << "LblWS" << "Label2";
        QTest::newRow("about: author onto its caption") << "about" << "LblOrvik" << "Label1";
        QTest::newRow("about: Facebook onto Twitter link") << "about" << "LblFB" << "LblTW";
        QTest::newRow("about: Twitter onto a button") << "about" << "LblTW" << "CmdOK";
        QTest::newRow("about: Facebook onto the logo") << "about" << "LblFB" << "PicIcon";
        QTest::newRow("about: web site onto a glyph") << "about" << "LblWS" << "LblClose";
        QTest::newRow("author: Hotmail onto the user name") << "author" << "LblHM" << "Label7";
        QTest::newRow("author: Gmail onto the user name") << "author" << "LblGM" << "Label6";
        QTest::newRow("author: Gmail onto Hotmail link") << "author" << "LblGM" << "LblHM";
        QTest::newRow("author: web site onto the studies line") << "author" << "LblWS" << "Label11";
        QTest::newRow("author: Twitter onto the shadowed name") << "author" << "LblTW" << "Label1(0)";
    }
    void linkStaysUnderlinedUntilTheBackground()
    {
        QFETCH(QString, window);
        QFETCH(QString, link);
        QFETCH(QString, neighbour);
        QWidget *form = showAlone(window);
        QVERIFY(form);
        QLabel *hot = control(form, link);
        QWidget *next = control<QWidget>(form, neighbour);
        QVERIFY(hot && next);
        // A freshly shown link must start plain, or the later underline checks would prove
        // nothing.
        QVERIFY(!hot->font().underline());

        pointerOver(hot);
        QVERIFY(hot->font().underline());
        QCOMPARE(hot->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(textColour(hot), kBlue);

        pointerOver(next);
        QVERIFY2(hot->font().underline(), "the move over the neighbour reached the background");
        if (linksOf(window).contains(neighbour))
            QVERIFY(next->font().underline());

        // One background move must clear every link of the window, the neighbour link included,
        // and leave each one blue.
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
        QWidget *form = showAlone(window);
        QVERIFY(form);
        // Three rounds of hover and reset over every link check that repeated resets leave no link
        // in a changed colour or still underlined.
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
        QTest::newRow("about X") << "about" << "LblClose" << "lblTitle";
        QTest::newRow("about ->") << "about" << "LblNext" << "CmdSysInfo";
        QTest::newRow("author <-") << "author" << "LblBack" << "Label3";
        QTest::newRow("author X") << "author" << "LblClose" << "Label11";
    }
    void glyphHoverAndReset()
    {
        QFETCH(QString, window);
        QFETCH(QString, glyph);
        QFETCH(QString, neighbour);
        QWidget *form = showAlone(window);
        QVERIFY(form);
        QLabel *label = control(form, glyph);
        QVERIFY(label);
        // The rest geometry is kept so the growth on hover and the position after reset can be
        // compared with it.
        const QRect atRest = label->geometry();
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
        // Unlike links, glyphs must not show the pointing-hand cursor.
        QVERIFY(label->cursor().shape() != Qt::PointingHandCursor);

        pointerOver(control<QWidget>(form, neighbour));
        QCOMPARE(label->font().pointSizeF(), 12.0);
        QCOMPARE(textColour(label), kRed);

        pointerOverBackground(form);
        // After a reset the glyph is expected at 10.0 pt, not the 9.75 pt it showed at rest; it is
        // still sized to its text at the same corner.
        QCOMPARE(label->font().pointSizeF(), 10.0);
        QCOMPARE(textColour(label), kWhite);
        QCOMPARE(label->pos(), atRest.topLeft());
        QCOMPARE(label->size(), label->sizeHint());
    }

    // Reuses the two window-only rows of the colour test.
    void oneResetServesEveryGlyph_data() { linksStayBlueAfterResets_data(); }
    void oneResetServesEveryGlyph()
    {
        QFETCH(QString, window);
        QWidget *form = showAlone(window);
        QVERIFY(form);
        const QStringList glyphs = window == QLatin1String("about") ? QStringList{"LblClose", "LblNext"}
                                                                    : QStringList{"LblBack", "LblClose"};
        // All glyphs are hovered in turn with no background move between them, so both are red at
        // once; a single background move must then return every one to white.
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
};

// Builds the application object that the widgets need and runs each private slot in order.
QTEST_MAIN(TestLinkLabels)
#include "test_link_labels.moc"
