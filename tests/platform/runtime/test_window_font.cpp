#include "AboutWindows.h"
#include "FakeServices.h"
#include "MainWindow.h"
#include "WindowFont.h"

#include <QApplication>
#include <QFontInfo>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTest>

namespace {

QStringList unmatched;
QStringList requested;

void recordMatches(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtDebugMsg || qstrcmp(context.category, "qt.text.font.match") != 0)
        return;
    if (message.contains(QLatin1String("NO MATCH FOUND")))
        unmatched << message;
    static const QRegularExpression family(QStringLiteral("family: (.*) \\["));
    if (const QRegularExpressionMatch m = family.match(message);
        m.hasMatch() && !requested.contains(m.captured(1)))
        requested << m.captured(1);
}

}  // namespace

class TestWindowFont : public QObject {
    Q_OBJECT

    FakeServices fakes;
    AboutWindows aboutWindows {fakes.services()};
private slots:
    void initTestCase() { installFontSubstitutes(); }

    // Building and drawing the main window asks Qt for its own face alone,
    // and that face is installed: each further face, or a missing one, costs
    // a search of the desktop's fonts at start. The application's font is the
    // desktop's again afterwards, for message boxes and dialogs.
    // First, before any other case has loaded a face.
    void mainWindowAsksOnlyForItsOwnFace()
    {
        const QFont desktopFont = QGuiApplication::font();
        QLoggingCategory::setFilterRules(QStringLiteral("qt.text.font.match.debug=true"));
        const QtMessageHandler before = qInstallMessageHandler(recordMatches);
        QString face;
        {
            MainWindow window(fakes.services(), aboutWindows);
            window.load();
            (void)window.grab();
            face = QFontInfo(window.font()).family();
        }
        qInstallMessageHandler(before);
        QLoggingCategory::setFilterRules(QString());
        QCOMPARE(unmatched, QStringList());
        QCOMPARE(requested, QStringList {face});
        QCOMPARE(QGuiApplication::font(), desktopFont);
        QVERIFY(QGuiApplication::font().family() != face);
    }

    // The font names the face it is drawn in, and that face is the one Qt
    // would pick for the layout's family through its stand-ins.
    void namesTheFaceItIsDrawnIn_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("bold");
        QTest::newRow("MS Sans Serif, bold") << QStringLiteral("MS Sans Serif") << true;
        QTest::newRow("Arial, bold") << QStringLiteral("Arial") << true;
        QTest::newRow("Symbol") << QStringLiteral("Symbol") << false;
        QTest::newRow("DejaVu Sans, installed") << QStringLiteral("DejaVu Sans") << false;
    }

    void namesTheFaceItIsDrawnIn()
    {
        QFETCH(QString, family);
        QFETCH(bool, bold);
        QFont asQtPicksIt(family);
        asQtPicksIt.setStyleHint(QFont::SansSerif);
        asQtPicksIt.setWeight(bold ? QFont::Bold : QFont::Normal);
        const QFont font = layoutFont(family, 9.75, bold);
        QCOMPARE(font.family(), QFontInfo(font).family());
        QCOMPARE(font.family(), QFontInfo(asQtPicksIt).family());
        QCOMPARE(font.pointSizeF(), 9.75);
        QCOMPARE(font.bold(), bold);
    }

    void keepsAFamilyWithoutStandIn()
    {
        QCOMPARE(layoutFont(QStringLiteral("No Such Face Here"), 8, false).family(),
                 QStringLiteral("No Such Face Here"));
    }
};

QTEST_MAIN(TestWindowFont)
#include "test_window_font.moc"
