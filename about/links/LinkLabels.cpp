#include "LinkLabels.h"

#include "Accessibility.h"
#include "LabelEvents.h"
#include "LabelKeys.h"
#include "LabelLooks.h"
#include "UrlOpener.h"

#include <QLabel>

LinkLabels::LinkLabels(UrlOpener &urls, QList<WebLink> links, QList<QLabel *> glyphs,
                       std::function<void()> extraResetStep)
    : glyphs_(std::move(glyphs)), extraResetStep_(std::move(extraResetStep))
{
    for (const WebLink &link : links)
        links_ << link.label;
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

    for (QLabel *link : links_)
        LabelEvents::onMouseMove(link, [link] { linkHoverCue(link); });
    for (QLabel *glyph : glyphs_)
        LabelEvents::onMouseMove(glyph, [glyph] { glyphHoverCue(glyph); });
    // Whether anything opened the address is not examined: a link that leads
    // nowhere simply does nothing visible.
    for (const WebLink &link : links)
        if (!link.address.isEmpty())
            LabelEvents::onClick(link.label, [&urls, address = link.address] { (void)urls.open(address); });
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
