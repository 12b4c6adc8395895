#include "LinkLabels.h"

#include "Accessibility.h"
#include "LabelEvents.h"
#include "LabelKeys.h"
#include "LabelLooks.h"
#include "Services.h"

#include <QLabel>

LinkLabels::LinkLabels(QList<QLabel *> links, QList<QLabel *> glyphs, std::function<void()> extraResetStep)
    : links_(std::move(links)), glyphs_(std::move(glyphs)), extraResetStep_(std::move(extraResetStep))
{
    // Screen readers see links as links and glyphs as buttons named by their
    // tool tips ("Close", "Next", "Back"), both pressed through a click.
    for (QLabel *link : links_)
        accessibility::exposeAsLink(link, [link] { LabelEvents::click(link); });
    for (QLabel *glyph : glyphs_)
        accessibility::exposeAsButton(glyph, glyph->toolTip(), [glyph] { LabelEvents::click(glyph); });
    // Keyboard users reach them with Tab; the focused one looks hot.
    for (QLabel *link : links_)
        letKeysPressLabel(link, [link] { setUnderline(link, true); });
    for (QLabel *glyph : glyphs_)
        letKeysPressLabel(glyph, [glyph] { glyphHoverCue(glyph); });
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
