// Redraws every picture in the assets folder. Usage:
//   orvik_asset_generator <assets folder>
// The output depends only on this code, Qt and its image libraries, so a
// rerun on an unchanged tree reproduces the committed files.

#include "Artwork.h"
#include "IndexedFiles.h"
#include "MenuIcons.h"
#include "Palette.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QTextStream>

namespace {

QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Our own encoders are checked against Qt's decoders before a file is kept.
bool writeIndexed(const QString &path, const QImage &indexed, const QByteArray &bytes, const char *format)
{
    const QImage expected = indexed.convertToFormat(QImage::Format_ARGB32);
    const QImage decoded = QImage::fromData(bytes, format).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < expected.height() && decoded.size() == expected.size(); ++y)
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb want = expected.pixel(x, y);
            const QRgb got = decoded.pixel(x, y);
            if (want != got && (qAlpha(want) != 0 || qAlpha(got) != 0)) {
                err() << path << ": decodes differently at " << x << ',' << y << '\n';
                return false;
            }
        }
    if (decoded.size() != expected.size()) {
        err() << path << ": does not decode\n";
        return false;
    }
    return writeBytes(path, bytes);
}

// The window icon's pixels as they are, row after row, four bytes each (red,
// green, blue, alpha): the program shows them without running a decoder.
QByteArray rawPixels(const QImage &image)
{
    // Rows of four-byte pixels need no padding: the lines follow each other.
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    return QByteArray(reinterpret_cast<const char *>(rgba.constBits()), rgba.sizeInBytes());
}

bool writeImage(const QString &path, const QImage &image, const char *format, bool progressive = false)
{
    QImageWriter writer(path, format);
    if (qstrcmp(format, "jpeg") == 0) {
        writer.setQuality(92);
        writer.setOptimizedWrite(true);
        writer.setProgressiveScanWrite(progressive);
    }
    if (!writer.write(image)) {
        err() << path << ": " << writer.errorString() << '\n';
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        err() << "usage: orvik_asset_generator <assets folder>\n";
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QImage icon = Artwork::applicationIcon();
    // The icon file has a one-bit mask: edge pixels at least half covered stay.
    const QImage icon256 = toIndexed(icon, 128);
    bool ok = writeImage(out.filePath("orvik.png"), icon, "png")
        && writeBytes(out.filePath("orvik.rgba"), rawPixels(icon))
        && writeIndexed(out.filePath("orvik.ico"), icon256, icoFile(icon256), "ico");

    // The window pictures, also at twice the size ("@2x", which Qt reads as
    // two device pixels per pixel) for screens that scale by two or more.
    for (int scale : {1, 2}) {
        const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
        const auto name = [&](const char *base, const char *extension) {
            return out.filePath(QLatin1String(base) + suffix + QLatin1Char('.') + QLatin1String(extension));
        };
        const QImage logo = toIndexed(flattenEdgesOnto(Artwork::productLogo(scale), Artwork::kLogoGreen), 128);
        ok = ok
            && writeImage(name("about", "jpg"), Artwork::aboutBackground(scale).convertToFormat(QImage::Format_RGB32), "jpeg")
            && writeIndexed(name("logo", "gif"), logo, gifFile(logo), "gif")
            && writeImage(name("orvik", "jpg"), Artwork::contactCard(scale).convertToFormat(QImage::Format_RGB32), "jpeg", true);
    }
    return ok && MenuIcons::writeAll(out.path()) ? 0 : 1;
}
