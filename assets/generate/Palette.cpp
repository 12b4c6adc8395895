/*
 * Turns an image into an 8-bit palette image whose index 0 means transparent, and can first
 * flatten partly transparent pixels onto a background. toIndexed counts each opaque colour (alpha
 * forced to 255) in a histogram. medianCut reduces the histogram to at most 255 colours: it keeps
 * splitting the box whose widest channel range times pixel count is largest, at its population
 * median along that channel, and each box's weighted mean becomes a palette entry. Every pixel is
 * then mapped to its nearest entry, and each distinct colour is looked up only once. The histogram
 * entries are sorted before splitting, so the palette does not depend on hash order.
 */
#include "Palette.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <climits>
#include <vector>

namespace {

// One distinct opaque colour and the number of pixels that have it.
struct Entry {
    std::array<int, 3> rgb;
    qint64 count;
};

// A group of colours. population, widestChannel and widestRange are valid only after measure() has
// run on the current entries.
struct Box {
    std::vector<Entry> entries;
    qint64 population = 0;
    int widestChannel = 0;
    int widestRange = 0;

    void measure()
    {
        population = 0;
        // Starting at -1 makes the first channel win even when every range is 0. The strict >
        // below lets ties keep the earlier channel, red before green before blue.
        widestRange = -1;
        for (const Entry &e : entries)
            population += e.count;
        for (int c = 0; c < 3; ++c) {
            // The box must not be empty. split gives each half at least one entry.
            auto [lo, hi] = std::minmax_element(entries.begin(), entries.end(),
                [c](const Entry &a, const Entry &b) { return a.rgb[c] < b.rgb[c]; });
            const int range = hi->rgb[c] - lo->rgb[c];
            if (range > widestRange) {
                widestRange = range;
                widestChannel = c;
            }
        }
    }

    QRgb average() const
    {
        std::array<qint64, 3> sum{};
        for (const Entry &e : entries)
            for (int c = 0; c < 3; ++c)
                sum[c] += e.rgb[c] * e.count;
        // Adding half the population rounds to the nearest value: a sum of 510 over a population
        // of 4 gives (510 + 2) / 4 = 128.
        const auto mean = [&](int c) { return int((sum[c] + population / 2) / population); };
        return qRgb(mean(0), mean(1), mean(2));
    }
};

// Splits at the population median along the widest channel.
std::pair<Box, Box> split(Box box)
{
    const int c = box.widestChannel;
    std::sort(box.entries.begin(), box.entries.end(),
              [c](const Entry &a, const Entry &b) { return a.rgb[c] < b.rgb[c]; });
    qint64 seen = 0;
    // The cut starts at 1 and stops by size - 1, so neither half is ever empty. With counts 5, 1,
    // 1, 1 (population 8), seen becomes 5 at cut 1, and 10 >= 8 puts {5} low and the other three
    // high.
    size_t cut = 1;
    for (; cut < box.entries.size() - 1; ++cut) {
        seen += box.entries[cut - 1].count;
        if (seen * 2 >= box.population)
            break;
    }
    Box low, high;
    low.entries.assign(box.entries.begin(), box.entries.begin() + qsizetype(cut));
    high.entries.assign(box.entries.begin() + qsizetype(cut), box.entries.end());
    low.measure();
    high.measure();
    return {low, high};
}

QList<QRgb> medianCut(const QHash<QRgb, qint64> &histogram, int colours)
{
    QList<QRgb> palette;
    // When there are few enough distinct colours, the palette is exactly those colours, sorted so
    // the order is the same on every run.
    if (histogram.size() <= colours) {
        for (auto it = histogram.cbegin(); it != histogram.cend(); ++it)
            palette << it.key();
        std::sort(palette.begin(), palette.end());
        return palette;
    }
    Box all;
    for (auto it = histogram.cbegin(); it != histogram.cend(); ++it)
        all.entries.push_back({{qRed(it.key()), qGreen(it.key()), qBlue(it.key())}, it.value()});
    // The hash's order is not stable from run to run; the output must be.
    std::sort(all.entries.begin(), all.entries.end(),
              [](const Entry &a, const Entry &b) { return a.rgb < b.rgb; });
    all.measure();
    std::vector<Box> boxes{all};
    // Each pass splits one box. The loop ends when there are `colours` boxes or when nothing is
    // left to split.
    while (int(boxes.size()) < colours) {
        auto worst = std::max_element(boxes.begin(), boxes.end(), [](const Box &a, const Box &b) {
            const auto score = [](const Box &x) {
                // Single-entry boxes score -1, so any box that can be split beats them.
                // max_element returns the first of equal scores.
                return x.entries.size() > 1 ? double(x.widestRange) * double(x.population) : -1.0;
            };
            return score(a) < score(b);
        });
        if (worst->entries.size() < 2)
            break;
        // The low half takes the split box's place and the high half is appended, so the order of
        // the boxes is the order of the palette.
        auto [low, high] = split(std::move(*worst));
        *worst = std::move(low);
        boxes.push_back(std::move(high));
    }
    for (const Box &box : boxes)
        palette << box.average();
    return palette;
}

int nearest(const QList<QRgb> &palette, QRgb colour)
{
    int best = 0;
    int bestDistance = INT_MAX;
    for (int i = 0; i < palette.size(); ++i) {
        const int dr = qRed(palette[i]) - qRed(colour);
        const int dg = qGreen(palette[i]) - qGreen(colour);
        const int db = qBlue(palette[i]) - qBlue(colour);
        // This is a weighted squared distance, with green counting most and blue least; at most 9
        // * 255² = 585225, well within int. On a tie the earlier entry is kept.
        const int distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

}  // namespace

QImage toIndexed(const QImage &image, int alphaThreshold)
{
    // The non-premultiplied format keeps each pixel's colour apart from its alpha, so partly
    // transparent pixels are read at their full colour.
    const QImage source = image.convertToFormat(QImage::Format_ARGB32);
    QHash<QRgb, qint64> histogram;
    for (int y = 0; y < source.height(); ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        for (int x = 0; x < source.width(); ++x)
            if (qAlpha(row[x]) >= alphaThreshold)
                ++histogram[row[x] | 0xff000000];
    }
    // 255 colours plus the transparent entry at index 0 fill exactly the 256 slots of
    // Format_Indexed8.
    const QList<QRgb> opaque = medianCut(histogram, 255);

    // Opaque entries follow index 0, which is why every lookup below adds 1 to the nearest index.
    QList<QRgb> table{qRgba(0, 0, 0, 0)};
    table << opaque;
    QImage indexed(source.size(), QImage::Format_Indexed8);
    indexed.setColorTable(table);
    // Caches the index for each distinct colour, so the search through up to 255 entries runs once
    // per colour, not once per pixel.
    QHash<QRgb, int> lookup;
    for (int y = 0; y < source.height(); ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        uchar *out = indexed.scanLine(y);
        for (int x = 0; x < source.width(); ++x) {
            if (qAlpha(row[x]) < alphaThreshold) {
                out[x] = kTransparentIndex;
                continue;
            }
            const QRgb colour = row[x] | 0xff000000;
            auto hit = lookup.constFind(colour);
            if (hit == lookup.cend())
                hit = lookup.insert(colour, 1 + nearest(opaque, colour));
            out[x] = uchar(*hit);
        }
    }
    return indexed;
}

QImage flattenEdgesOnto(const QImage &image, QRgb background)
{
    QImage flat = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < flat.height(); ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(flat.scanLine(y));
        for (int x = 0; x < flat.width(); ++x) {
            const int a = qAlpha(row[x]);
            // Pixels with alpha below 8 become fully clear; every other pixel becomes an opaque
            // blend with the background.
            if (a < 8) {
                row[x] = qRgba(0, 0, 0, 0);
                continue;
            }
            // Rounds to the nearest value: foreground 255 over background 0 at a = 128 gives
            // (32640 + 127) / 255 = 128.
            const auto mix = [a](int fg, int bg) { return (fg * a + bg * (255 - a) + 127) / 255; };
            row[x] = qRgb(mix(qRed(row[x]), qRed(background)), mix(qGreen(row[x]), qGreen(background)),
                          mix(qBlue(row[x]), qBlue(background)));
        }
    }
    return flat;
}
