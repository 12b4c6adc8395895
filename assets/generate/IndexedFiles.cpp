/*
 * Writes an 8-bit indexed QImage as an ICO file or a GIF89a file. Each file carries a 256-entry
 * colour table padded with zeros, and pixels equal to kTransparentIndex are marked transparent.
 * gifFile compresses the pixels with lzw, which feeds codes of growing width to BitPacker and ends
 * with finish(). icoFile stores rows uncompressed, bottom first, followed by a 1-bit mask. Both
 * read one byte per pixel from each scan line.
 */
#include "IndexedFiles.h"

#include "Palette.h"

#include <QDataStream>
#include <QIODevice>

#include <cstring>
#include <unordered_map>

namespace {

// GIF codes are packed from the least significant bit up.
class BitPacker {
public:
    void put(int code, int width)
    {
        // A new code goes above the bits still waiting. With 3 bits filled, a 9-bit code lands in
        // bits 3 to 11; one byte goes out and 4 bits stay.
        buffer |= quint32(code) << filled;
        filled += width;
        while (filled >= 8) {
            bytes.append(char(buffer & 0xff));
            buffer >>= 8;
            filled -= 8;
        }
    }
    QByteArray finish()
    {
        // The last partial byte is padded with zero high bits.
        if (filled > 0)
            bytes.append(char(buffer & 0xff));
        return bytes;
    }

private:
    QByteArray bytes;
    quint32 buffer = 0;
    int filled = 0;
};

// Codes 0 to 255 are pixel values, 256 clears and 257 ends. New strings start at 258, and the
// width grows from 9 bits to at most 12.
QByteArray lzw(const QImage &indexed)
{
    constexpr int kClear = 256;
    constexpr int kEnd = 257;
    constexpr int kLimit = 4096;
    BitPacker out;
    std::unordered_map<quint32, int> dictionary;
    int next = kEnd + 1;
    int width = 9;
    out.put(kClear, width);

    int prefix = -1;
    for (int y = 0; y < indexed.height(); ++y) {
        const uchar *row = indexed.constScanLine(y);
        for (int x = 0; x < indexed.width(); ++x) {
            const int k = row[x];
            if (prefix < 0) {
                prefix = k;
                continue;
            }
            // A string's key is its prefix code shifted past the 8-bit next pixel, so each pair
            // gets its own key.
            const quint32 key = quint32(prefix) << 8 | quint32(k);
            if (auto hit = dictionary.find(key); hit != dictionary.end()) {
                prefix = hit->second;
                continue;
            }
            out.put(prefix, width);
            // When all 4096 codes are taken, a clear code resets both sides to an empty table and
            // 9-bit codes instead of adding the string.
            if (next < kLimit) {
                dictionary.emplace(key, next++);
                // The decoder learns each code one step later, hence "> size".
                if (next > (1 << width) && width < 12)
                    ++width;
            } else {
                out.put(kClear, width);
                dictionary.clear();
                next = kEnd + 1;
                width = 9;
            }
            prefix = k;
        }
    }
    // The final prefix is flushed. The width step matches the entry the decoder adds after reading
    // it, so the end code comes at the width it expects.
    out.put(prefix, width);
    if (++next > (1 << width) && width < 12)
        ++width;
    out.put(kEnd, width);
    return out.finish();
}

}  // namespace

QByteArray icoFile(const QImage &indexed)
{
    const int w = indexed.width();
    const int h = indexed.height();
    // Colour rows pad to 4 bytes and 1-bit mask rows to 4 bytes; width 30 gives 32 and 4.
    const int xorStride = (w + 3) / 4 * 4;
    const int andStride = (w + 31) / 32 * 4;
    // The entry's data is the 40-byte header, the 256-colour table and both pixel planes.
    const quint32 bitmapBytes = 40 + 256 * 4 + quint32(xorStride + andStride) * quint32(h);

    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // Reserved 0, type 1 (icon) and one image, then the entry. Sizes are cut to a byte (256
    // becomes 0), the colour count byte is 0, and the data offset is 22, just past these 6+16
    // bytes.
    out << quint16(0) << quint16(1) << quint16(1);
    out << quint8(w & 0xff) << quint8(h & 0xff) << quint8(0) << quint8(0)
        << quint16(1) << quint16(8) << bitmapBytes << quint32(6 + 16);

    // The bitmap header counts the colour image and the mask together.
    out << quint32(40) << qint32(w) << qint32(2 * h) << quint16(1) << quint16(8) << quint32(0)
        << quint32((xorStride + andStride) * h) << qint32(0) << qint32(0) << quint32(256) << quint32(0);
    const QList<QRgb> table = indexed.colorTable();
    for (int i = 0; i < 256; ++i) {
        const QRgb c = i < table.size() ? table[i] : 0;
        out << quint8(qBlue(c)) << quint8(qGreen(c)) << quint8(qRed(c)) << quint8(0);
    }
    // Bitmap rows run bottom to top.
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(xorStride, '\0');
        memcpy(row.data(), indexed.constScanLine(y), size_t(w));
        out.writeRawData(row.constData(), int(row.size()));
    }
    // A transparent pixel sets its mask bit, most significant bit first.
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(andStride, '\0');
        const uchar *pixels = indexed.constScanLine(y);
        for (int x = 0; x < w; ++x)
            if (pixels[x] == kTransparentIndex)
                row[x / 8] = char(uchar(row[x / 8]) | (0x80 >> (x % 8)));
        out.writeRawData(row.constData(), int(row.size()));
    }
    return bytes;
}

QByteArray gifFile(const QImage &indexed)
{
    QByteArray bytes("GIF89a");
    QDataStream out(&bytes, QIODevice::WriteOnly | QIODevice::Append);
    out.setByteOrder(QDataStream::LittleEndian);
    // Logical screen with a global table of 256 colours, 8 bits per primary.
    out << quint16(indexed.width()) << quint16(indexed.height()) << quint8(0xf7)
        << quint8(kTransparentIndex) << quint8(0);
    const QList<QRgb> table = indexed.colorTable();
    for (int i = 0; i < 256; ++i) {
        const QRgb c = i < table.size() ? table[i] : 0;
        out << quint8(qRed(c)) << quint8(qGreen(c)) << quint8(qBlue(c));
    }
    // Graphic control extension: no animation, one transparent index.
    out << quint8(0x21) << quint8(0xf9) << quint8(4) << quint8(0x01) << quint16(0)
        << quint8(kTransparentIndex) << quint8(0);
    // The image descriptor covers the whole screen with no local table and no interlacing; LZW
    // minimum code size 8 follows.
    out << quint8(0x2c) << quint16(0) << quint16(0) << quint16(indexed.width())
        << quint16(indexed.height()) << quint8(0);
    out << quint8(8);
    const QByteArray data = lzw(indexed);
    // Sub-blocks hold at most 255 bytes after their length byte. A zero block ends the data, and
    // 0x3b ends the file.
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const QByteArray block = data.mid(at, 255);
        out << quint8(block.size());
        out.writeRawData(block.constData(), int(block.size()));
    }
    out << quint8(0) << quint8(0x3b);
    return bytes;
}
