#include "AboutWindows.h"
#include "FakeServices.h"
#include "MainWindow.h"
#include "StylePictures.h"
#include "WindowFont.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QMenuBar>
#include <QPixmapCache>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>
#include <QToolButton>
#include <memory>

namespace {

// Image-format plugins mapped into this process (Linux: /proc/self/maps).
QStringList loadedImagePlugins()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    QStringList found;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const QString file = QString::fromUtf8(line.mid(line.lastIndexOf(' ') + 1));
        if (line.contains("/imageformats/") && !found.contains(file))
            found << file;
    }
    return found;
}

// How many code pages of a library are in this process's page table (Linux:
// /proc/self/maps and /proc/self/pagemap): a page gets there when code on it,
// or near it, first runs.
int codePagesMapped(const QByteArray &library)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    QFile pagemap(QStringLiteral("/proc/self/pagemap"));
    if (!maps.open(QIODevice::ReadOnly) || !pagemap.open(QIODevice::ReadOnly))
        return -1;
    constexpr quint64 page = 4096;
    int mapped = 0;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 6 || fields.at(1) != "r-xp" || !fields.at(5).contains(library))
            continue;
        const QList<QByteArray> range = fields.at(0).split('-');
        for (quint64 at = range.at(0).toULongLong(nullptr, 16); at < range.at(1).toULongLong(nullptr, 16);
             at += page) {
            quint64 entry = 0;
            if (!pagemap.seek(qint64(at / page * 8))
                || pagemap.read(reinterpret_cast<char *>(&entry), 8) != 8)
                return -1;
            mapped += int(entry >> 63);
        }
    }
    return mapped;
}

// Threads of Qt's pool in this process (Linux: /proc/self/task).
int poolThreads()
{
    int count = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(tasks.filePath(task + QStringLiteral("/comm")));
        if (name.open(QIODevice::ReadOnly) && name.readAll().startsWith("Thread (pooled)"))
            ++count;
    }
    return count;
}

QImage drawn(QWidget &window)
{
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class TestStylePictures : public QObject {
    Q_OBJECT

    FakeServices fakes;
    AboutWindows aboutWindows {fakes.services()};
private slots:
    void initTestCase()
    {
        if (!QFile::exists(QStringLiteral("/proc/self/maps")))
            QSKIP("needs /proc to see which libraries are loaded");
        QVERIFY2(loadedImagePlugins().isEmpty(), "a plugin was loaded before the test began");
        installFontSubstitutes();
        readStylePicturesWithoutPlugins();
    }

    // The main window is built and drawn, icon, menu bar and group boxes
    // included, without a single image-format plugin, and without decoding
    // a PNG: its pictures are kept as raw pixels.
    void mainWindowLoadsNoImagePlugin()
    {
        const int pngPages = codePagesMapped("libpng");
        MainWindow window(fakes.services(), aboutWindows);
        window.load();
        (void)drawn(window);
        QCOMPARE(loadedImagePlugins(), QStringList());
        QCOMPARE(codePagesMapped("libpng"), pngPages);
    }

    // Drawing the main window starts no helper thread that would then stay.
    void mainWindowDrawsWithoutPoolThreads()
    {
        QCOMPARE(poolThreads(), 0);
        MainWindow window(fakes.services(), aboutWindows);
        window.load();
        (void)drawn(window);
        QCOMPARE(poolThreads(), 0);
    }

    // Every pixel of the main window as the wrapped style draws it, with the
    // plugins loaded and the pictures read as Qt reads them.
    void mainWindowLooksAsUnderTheWrappedStyle()
    {
        MainWindow deferred(fakes.services(), aboutWindows);
        deferred.load();
        const QImage withDeferredPictures = drawn(deferred);

        const QString baseName = static_cast<QProxyStyle *>(QApplication::style())->baseStyle()->name();
        QApplication::setStyle(QStyleFactory::create(baseName));
        QPixmapCache::clear();
        MainWindow plain(fakes.services(), aboutWindows);
        plain.load();
        const QImage asQtDrawsIt = drawn(plain);
        readStylePicturesWithoutPlugins();

        QCOMPARE(withDeferredPictures.size(), asQtDrawsIt.size());
        QVERIFY(withDeferredPictures == asQtDrawsIt);
    }

    // A group box of each kind is framed exactly as the wrapped style frames it.
    void groupBoxLooksAsUnderTheWrappedStyle_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("checkable");
        QTest::newRow("titled") << QStringLiteral("Action") << false;
        QTest::newRow("untitled") << QString() << false;
        QTest::newRow("checkable, untitled") << QString() << true;
    }

    void groupBoxLooksAsUnderTheWrappedStyle()
    {
        QFETCH(QString, title);
        QFETCH(bool, checkable);
        auto *style = static_cast<QProxyStyle *>(QApplication::style());
        const auto draw = [&](QStyle *with) {
            QGroupBox box(title);
            box.setCheckable(checkable);
            box.setStyle(with);
            box.resize(160, 90);
            return drawn(box);
        };
        // A style of its own: the wrapped one draws through the wrapper.
        const std::unique_ptr<QStyle> own(QStyleFactory::create(style->baseStyle()->name()));
        const QImage ours = draw(style);
        const QImage plain = draw(own.get());
        QVERIFY(ours == plain);
        QVERIFY2(ours.pixel(80, 88) != ours.pixel(80, 60), "the frame's bottom edge is drawn");
    }

    // The overflow arrow of the menu bar, once shown, is the wrapped style's.
    void overflowArrowIsTheWrappedStyles_data()
    {
        QTest::addColumn<int>("pixmap");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<int>("size");
        for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft})
            for (const int size : {12, 16, 32}) {
                const char *way = direction == Qt::LeftToRight ? "ltr" : "rtl";
                QTest::addRow("horizontal %s %d", way, size)
                        << int(QStyle::SP_ToolBarHorizontalExtensionButton) << direction << size;
                QTest::addRow("vertical %s %d", way, size)
                        << int(QStyle::SP_ToolBarVerticalExtensionButton) << direction << size;
            }
    }

    void overflowArrowIsTheWrappedStyles()
    {
        QFETCH(int, pixmap);
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(int, size);
        auto *style = static_cast<QProxyStyle *>(QApplication::style());
        QStyleOption option;
        option.direction = direction;
        const auto which = QStyle::StandardPixmap(pixmap);
        const QIcon deferred = style->standardIcon(which, &option);
        const QIcon own = style->baseStyle()->standardIcon(which, &option);
        QVERIFY(!deferred.isNull());
        QCOMPARE(deferred.actualSize(QSize(size, size)), own.actualSize(QSize(size, size)));
        QCOMPARE(deferred.pixmap(size).toImage(), own.pixmap(size).toImage());
        QCOMPARE(deferred.pixmap(size, QIcon::Disabled).toImage(),
                 own.pixmap(size, QIcon::Disabled).toImage());
    }

    // A menu bar too narrow for its menus shows the arrow with its picture.
    void narrowMenuBarShowsTheArrow()
    {
        QWidget window;
        auto *bar = new QMenuBar(&window);
        for (int i = 0; i < 6; ++i)
            bar->addMenu(QStringLiteral("Menu number %1").arg(i));
        bar->setGeometry(0, 0, 120, bar->sizeHint().height());
        window.resize(120, 60);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *arrow = bar->findChild<QToolButton *>(QStringLiteral("qt_menubar_ext_button"));
        QVERIFY(arrow);
        QTRY_VERIFY(arrow->isVisible());
        const QImage shown = arrow->grab().toImage();
        bool drawnSomething = false;
        const QRgb background = shown.pixel(0, 0);
        for (int y = 0; y < shown.height() && !drawnSomething; ++y)
            for (int x = 0; x < shown.width() && !drawnSomething; ++x)
                drawnSomething = shown.pixel(x, y) != background;
        QVERIFY(drawnSomething);
    }
};

QTEST_MAIN(TestStylePictures)
#include "test_style_pictures.moc"
