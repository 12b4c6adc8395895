#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <functional>

class QLabel;
class UrlOpener;

// A link label and the web address a click on it opens; with no address the
// window handles the click itself.
struct WebLink {
    QLabel *label;
    QString address;
};

// The look of a borderless window's link and glyph labels. A link is blue and
// is underlined under the pointer; a glyph ("X", "->", "<-") is white and turns
// large and red under the pointer. Nothing undoes a hover look but a pointer
// movement over the window's own background, so the labels themselves are
// the only record of which one is hot.
class LinkLabels {
public:
    static inline const QColor kLinkColour {0, 0, 255};
    static inline const QColor kGlyphColour {255, 255, 255};
    static inline const QColor kGlyphHotColour {255, 0, 0};
    static constexpr double kGlyphHotPoints = 12;
    static constexpr double kGlyphRestPoints = 10;

    LinkLabels() = default;
    // `links` in the order the load step colours them; a click on one opens
    // its address through `urls`. `extraResetStep` runs last in every
    // background reset. The glyphs' clicks are the window's own.
    LinkLabels(UrlOpener &urls, QList<WebLink> links, QList<QLabel *> glyphs,
               std::function<void()> extraResetStep = {});

    // The load step: every link turns blue, in order.
    void colourLinks() const;
    // Pointer over the background: underlines off, glyphs white at 10 pt,
    // then the window's extra step.
    void backgroundReset() const;

    static void linkHoverCue(QLabel *link);
    static void glyphHoverCue(QLabel *glyph);

private:
    QList<QLabel *> links_;
    QList<QLabel *> glyphs_;
    std::function<void()> extraResetStep_;
};
