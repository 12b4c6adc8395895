// Copies a picture of Qt's own styles into a C++ source as raw pixels, at
// build time, so that the program draws it without a PNG decoder. Usage:
//   orvik_style_picture_copy <Qt resource path> <variable name> <output.cpp>

#include <QApplication>
#include <QImage>
#include <QSaveFile>
#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: orvik_style_picture_copy <resource> <variable> <output.cpp>\n");
        return 2;
    }
    // Qt's style pictures are registered with the application object; no
    // display is needed to read them.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's notes on the missing session (no runtime folder in a build) are
    // no failure of this tool, which reports its own.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    int count = 1;
    QApplication app(count, argv);
    const QString resource = QString::fromLocal8Bit(argv[1]);
    const QImage picture = QImage(resource).convertToFormat(QImage::Format_RGBA8888);
    if (picture.isNull()) {
        std::fprintf(stderr, "orvik_style_picture_copy: cannot read %s\n", argv[1]);
        return 1;
    }
    QByteArray out = "// Made at build time from Qt's " + resource.toUtf8() + "; not to be edited.\n"
            "#include \"RawPicture.h\"\n\n"
            "namespace {\nconst unsigned char kPixels[] = {";
    for (int y = 0; y < picture.height(); ++y) {
        const uchar *line = picture.constScanLine(y);
        for (int x = 0; x < picture.width() * 4; ++x)
            out += ((x % 16) ? " " : "\n    ") + QByteArray::number(line[x]) + ',';
    }
    out += "\n};\n}  // namespace\n\nextern const RawPicture " + QByteArray(argv[2]) + " {"
            + QByteArray::number(picture.width()) + ", " + QByteArray::number(picture.height())
            + ", kPixels};\n";
    QSaveFile file(QString::fromLocal8Bit(argv[3]));
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size() || !file.commit()) {
        std::fprintf(stderr, "orvik_style_picture_copy: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
