#include "FrmMain.h"
#include "WindowFont.h"

#include <QApplication>
#include <QFontInfo>
#include <QLoggingCategory>
#include <QTest>

namespace {

QStringList unmatched;

void recordUnmatched(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtDebugMsg && qstrcmp(context.category, "qt.text.font.match") == 0) {
        if (message.contains(QLatin1String("NO MATCH FOUND")))
            unmatched << message;
    }
}

}  // namespace

class TestWindowFont : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { installFontSubstitutes(); }

    // Each face Qt is asked for while the main window is built and drawn is
    // installed: a missing one costs a search of the desktop's fonts at start.
    // First, before any other case has loaded a face.
    void mainWindowAsksOnlyForInstalledFaces()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.text.font.match.debug=true"));
        const QtMessageHandler before = qInstallMessageHandler(recordUnmatched);
        {
            FrmMain window;
            window.Form_Load();
            (void)window.grab();
        }
        qInstallMessageHandler(before);
        QLoggingCategory::setFilterRules(QString());
        QCOMPARE(unmatched, QStringList());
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
