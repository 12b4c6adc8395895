/*
 * Switches a window's link and glyph labels between their resting and hover looks. colourLinks
 * gives the links their colour, the hover cues underline a link or enlarge and recolour a glyph,
 * and backgroundReset undoes every cue.
 */
#include "about/LinkLabels.h"

#include "about/LabelLooks.h"
#include "platform/Services.h"

#include <QLabel>

LinkLabels::LinkLabels(QList<QLabel *> links, QList<QLabel *> glyphs,
                       std::function<void()> extraResetStep)
    : links_(std::move(links)), glyphs_(std::move(glyphs)), extraResetStep_(std::move(extraResetStep))
{
}

void LinkLabels::colourLinks() const
{
    for (QLabel *link : links_)
        setTextColour(link, kLinkColour);
}

void LinkLabels::backgroundReset() const
{
    for (QLabel *link : links_)
        setUnderline(link, false);
    for (QLabel *glyph : glyphs_) {
        setTextColour(glyph, kGlyphColour);
        setFontPoints(glyph, kGlyphRestPoints);
    }
    // The extra step is optional; an empty function is skipped.
    if (extraResetStep_)
        extraResetStep_();
}

void LinkLabels::linkHoverCue(QLabel *link)
{
    setUnderline(link, true);
    link->setCursor(Qt::PointingHandCursor);
}

void LinkLabels::glyphHoverCue(QLabel *glyph)
{
    setFontPoints(glyph, kGlyphHotPoints);
    setTextColour(glyph, kGlyphHotColour);
}

void OpenWebSite(const QString &address)
{
    (void)services().urls->open(address);
}
