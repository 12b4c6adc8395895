// The pictures are loaded through Qt's image plugins at run time: a missing
// plugin or a redrawn file of the wrong kind shows up here, not on screen.

#include "HiDpiPicture.h"
#include "MessageBox.h"
#include "WindowIcon.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QTest>

#include <algorithm>
#include <utility>

namespace {

// Weights the channels with the Rec. 709 luma coefficients and scales the result to 0..1.
double luminance(QRgb c)
{
    return (0.2126 * qRed(c) + 0.7152 * qGreen(c) + 0.0722 * qBlue(c)) / 255.0;
}

// Darkest and lightest luminance over a rectangle.
std::pair<double, double> luminanceRange(const QImage &image, QRect area)
{
    // The range starts inverted, so the first pixel sets both ends; an empty area returns (1, 0).
    double lo = 1.0;
    double hi = 0.0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const double l = luminance(image.pixel(x, y));
            lo = std::min(lo, l);
            hi = std::max(hi, l);
        }
    return {lo, hi};
}

// Builds the value from the highest byte down. For example, the bytes 0x80 0x00 read with size 2
// give 128. size must be 4 or less to fit a quint32.
quint32 littleEndian(const QByteArray &bytes, int at, int size)
{
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | quint8(bytes.at(at + i));
    return value;
}

QImage load(const QString &path)
{
    // Logs the reader's error on failure; the null image then fails the caller's own checks.
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull())
        qWarning("%s: %s", qPrintable(path), qPrintable(reader.errorString()));
    // ARGB32 gives every source format the same pixel layout, so whole images compare with == and
    // alpha can be read the same way.
    return image.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

class TestAssets : public QObject {
    Q_OBJECT

private slots:
    void eachPictureLoadsInItsFormat_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QSize>("size");
        QTest::newRow("window icon") << ":/assets/orvik.png" << QByteArray("png") << QSize(128, 128);
        QTest::newRow("application icon") << ":/assets/orvik.ico" << QByteArray("ico") << QSize(128, 128);
        QTest::newRow("about background") << ":/assets/about.jpg" << QByteArray("jpeg") << QSize(600, 400);
        QTest::newRow("logo") << ":/assets/logo.gif" << QByteArray("gif") << QSize(70, 70);
        QTest::newRow("contact card") << ":/assets/orvik.jpg" << QByteArray("jpeg") << QSize(600, 400);
        QTest::newRow("about background at 2x")
                << ":/assets/about@2x.jpg" << QByteArray("jpeg") << QSize(1200, 800);
        QTest::newRow("logo at 2x") << ":/assets/logo@2x.gif" << QByteArray("gif") << QSize(140, 140);
        QTest::newRow("contact card at 2x")
                << ":/assets/orvik@2x.jpg" << QByteArray("jpeg") << QSize(1200, 800);
    }

    void eachPictureLoadsInItsFormat()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, format);
        QFETCH(QSize, size);
        QImageReader reader(path);
        // The reader must report the named format, so a file saved under the wrong kind fails
        // here.
        QCOMPARE(reader.format(), format);
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(image.size(), size);
    }

    // The raw pixels the windows show are the PNG's picture, pixel for pixel.
    void windowIconIsThePngsPicture()
    {
        const QImage shown = rawPictureIcon(kAppIconFile, kAppIconSize)
                                     .pixmap(kAppIconSize)
                                     .toImage()
                                     .convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(shown.size(), QSize(128, 128));
        // Pixel for pixel against the PNG, both in ARGB32.
        QVERIFY(shown == load(QStringLiteral(":/assets/orvik.png")));
        // Only the file's own size gives an icon; asking for 64 by 64 gives a null icon rather
        // than a scaled copy.
        QVERIFY(rawPictureIcon(kAppIconFile, QSize(64, 64)).isNull());
    }

    void iconFileHoldsOne256ColourImageOfThePng()
    {
        QFile file(QStringLiteral(":/assets/orvik.ico"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QCOMPARE(littleEndian(bytes, 2, 2), 1u);  // icon, not cursor
        QCOMPARE(littleEndian(bytes, 4, 2), 1u);  // one image
        QCOMPARE(quint8(bytes.at(6)), quint8(128));
        QCOMPARE(quint8(bytes.at(7)), quint8(128));
        const int bitmap = int(littleEndian(bytes, 18, 4));
        QCOMPARE(littleEndian(bytes, bitmap + 14, 2), 8u);  // bits per pixel

        // Same picture as the PNG, up to the palette and the one-bit mask.
        const QImage ico = load(QStringLiteral(":/assets/orvik.ico"));
        const QImage png = load(QStringLiteral(":/assets/orvik.png"));
        qint64 difference = 0;
        int compared = 0;
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 128; ++x) {
                const QRgb a = ico.pixel(x, y);
                const QRgb b = png.pixel(x, y);
                // Pixels clear in either image are skipped, since the one-bit mask keeps only
                // fully clear or fully solid pixels.
                if (qAlpha(a) < 255 || qAlpha(b) < 255)
                    continue;
                difference +=
                        qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
                ++compared;
            }
        // More than 12800 of the 16384 pixels must be compared, so a mostly clear icon cannot pass
        // on a few pixels.
        QVERIFY(compared > 128 * 100);
        // The mean of the summed three-channel difference per pixel must stay under 12, the room
        // allowed for palette rounding.
        QVERIFY2(difference / compared < 12, qPrintable(QString::number(difference / compared)));
        QCOMPARE(qAlpha(ico.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(png.pixel(0, 0)), 0);
    }

    void logoIsClearAroundTheMarkAndSolidElsewhere()
    {
        const QImage logo = load(QStringLiteral(":/assets/logo.gif"));
        QVERIFY(logo.hasAlphaChannel());
        for (QPoint corner : {QPoint(0, 0), QPoint(69, 0), QPoint(0, 69), QPoint(69, 69)})
            QCOMPARE(qAlpha(logo.pixel(corner)), 0);
        // A pixel near the middle of the mark is fully opaque.
        QCOMPARE(qAlpha(logo.pixel(35, 38)), 255);
        // One transparent colour: every pixel is either clear or solid.
        int clear = 0;
        for (int y = 0; y < logo.height(); ++y)
            for (int x = 0; x < logo.width(); ++x) {
                const int alpha = qAlpha(logo.pixel(x, y));
                // Each pixel must be fully clear or fully solid; a failure names its x,y.
                QVERIFY2(alpha == 0 || alpha == 255, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
                clear += alpha == 0;
            }
        QVERIFY(clear > 0);

        QFile file(QStringLiteral(":/assets/logo.gif"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const qsizetype control = bytes.indexOf(QByteArray("\x21\xf9\x04", 3));
        QVERIFY(control > 0);
        // The first graphic control block must carry the transparent colour flag.
        QCOMPARE(quint8(bytes.at(control + 3)) & 0x01, 0x01);  // transparent colour flag
    }

    // The logo box is flat RGB(0, 128, 0) and bounces from 500 to 5800 twips.
    void aboutGreenBandMatchesTheLogoBoxAlongItsPath()
    {
        const QImage about = load(QStringLiteral(":/assets/about.jpg"));
        // The band covers x 10 to 79 and y 33 to 386 pixels of the 600 by 400 background.
        for (int y = 33; y < 387; ++y)
            for (int x = 10; x < 80; ++x) {
                const QRgb c = about.pixel(x, y);
                // Each channel may stray at most 6 from (0, 128, 0), to allow for JPEG noise; a
                // failing pixel is reported as hex.
                const int off = qMax(qAbs(qRed(c)), qMax(qAbs(qGreen(c) - 128), qAbs(qBlue(c))));
                QVERIFY2(off <= 6,
                         qPrintable(QStringLiteral("%1,%2 is #%3").arg(x).arg(y).arg(c & 0xffffff, 6, 16)));
            }
    }

    void textAreasContrastWithTheirText_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<bool>("textIsWhite");
        QTest::newRow("about: close glyph on green") << ":/assets/about.jpg" << QRect(5, 5, 12, 16) << true;
        QTest::newRow("about: title on orange") << ":/assets/about.jpg" << QRect(133, 17, 270, 32) << true;
        QTest::newRow("about: next glyph on orange") << ":/assets/about.jpg" << QRect(575, 5, 18, 18) << true;
        QTest::newRow("about: labels on cream") << ":/assets/about.jpg" << QRect(130, 90, 440, 280) << false;
        QTest::newRow("card: back glyph") << ":/assets/orvik.jpg" << QRect(5, 5, 20, 20) << true;
        QTest::newRow("card: close glyph") << ":/assets/orvik.jpg" << QRect(580, 5, 14, 20) << true;
        QTest::newRow("card: name and home place") << ":/assets/orvik.jpg" << QRect(50, 40, 510, 56) << true;
        QTest::newRow("card: studies line") << ":/assets/orvik.jpg" << QRect(53, 97, 500, 16) << true;
        QTest::newRow("card: contact rows") << ":/assets/orvik.jpg" << QRect(53, 140, 320, 210) << false;
    }

    void textAreasContrastWithTheirText()
    {
        QFETCH(QString, path);
        QFETCH(QRect, area);
        QFETCH(bool, textIsWhite);
        const auto [darkest, lightest] = luminanceRange(load(path), area);
        // White text needs the lightest background pixel under 0.7, and dark text needs the
        // darkest over 0.8, so no pixel in the area gets near its text's tone.
        if (textIsWhite)
            QVERIFY2(lightest < 0.7, qPrintable(QString::number(lightest)));
        else
            QVERIFY2(darkest > 0.8, qPrintable(QString::number(darkest)));
    }

    // The doubled pictures are the same drawing as the plain ones, in the
    // same places: halved again, they differ only by a little blur.
    void doubledPicturesShowTheSameArtwork_data()
    {
        QTest::addColumn<QString>("plain");
        QTest::newRow("about background") << ":/assets/about.jpg";
        QTest::newRow("logo") << ":/assets/logo.gif";
        QTest::newRow("contact card") << ":/assets/orvik.jpg";
    }
    void doubledPicturesShowTheSameArtwork()
    {
        QFETCH(QString, plain);
        QString doubled = plain;
        doubled.insert(doubled.lastIndexOf(u'.'), QStringLiteral("@2x"));
        // Compared pixel for pixel: Qt reads "@2x" files as two pixels per pixel.
        const auto onGreen = [](QImage image) {
            // Resetting the ratio makes drawImage paint pixel for pixel rather than at the image's
            // logical size.
            image.setDevicePixelRatio(1);
            QImage flat(image.size(), QImage::Format_RGB32);
            // Clear pixels are flattened onto the band's green, so the logo's transparent areas
            // compare equal whatever colour they hold.
            flat.fill(QColor(0, 128, 0));
            QPainter(&flat).drawImage(0, 0, image);
            return flat;
        };
        const QImage one = onGreen(load(plain));
        // The doubled picture is halved with smoothing to the plain size before flattening.
        const QImage two =
                onGreen(load(doubled).scaled(one.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        qint64 difference = 0;
        for (int y = 0; y < one.height(); ++y)
            for (int x = 0; x < one.width(); ++x) {
                const QRgb a = one.pixel(x, y);
                const QRgb b = two.pixel(x, y);
                difference +=
                        qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
            }
        // Averaged over every channel of every pixel; below 4 allows the blur from halving and
        // little more.
        const double perChannel = double(difference) / (3.0 * one.width() * one.height());
        QVERIFY2(perChannel < 4, qPrintable(QString::number(perChannel)));
    }

    // A screen at scale 1 reads the plain files only; one that scales by more
    // reads the doubled ones where there are any, drawn at the same size.
    void windowPicturesFollowThePixelRatio_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<qreal>("pictureRatio");
        QTest::newRow("scale 1") << ":/assets/about.jpg" << 1.0 << QSize(600, 400) << 1.0;
        QTest::newRow("scale 2") << ":/assets/about.jpg" << 2.0 << QSize(1200, 800) << 2.0;
        QTest::newRow("scale 1.5") << ":/assets/orvik.jpg" << 1.5 << QSize(1200, 800) << 2.0;
        QTest::newRow("logo at scale 2") << ":/assets/logo.gif" << 2.0 << QSize(140, 140) << 2.0;
        QTest::newRow("no doubled file") << ":/assets/orvik.png" << 2.0 << QSize(128, 128) << 1.0;
    }
    void windowPicturesFollowThePixelRatio()
    {
        QFETCH(QString, path);
        QFETCH(qreal, ratio);
        QFETCH(QSize, pixels);
        QFETCH(qreal, pictureRatio);
        // Asks for the picture at the given screen ratio. A ratio of 1.5 still picks the @2x file,
        // and a path without a doubled file falls back to ratio 1.
        const QPixmap picture = hiDpiPicture(path, ratio);
        QCOMPARE(picture.size(), pixels);
        QCOMPARE(picture.devicePixelRatio(), pictureRatio);
        // The logical size is pixels over ratio, for example 1200 by 800 at 2 gives 600 by 400,
        // the same as the plain file.
        QCOMPARE(picture.deviceIndependentSize().toSize(), pixels / pictureRatio);
    }
};

QTEST_MAIN(TestAssets)
#include "test_assets.moc"
