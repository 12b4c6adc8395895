/*
 * Keeps the About window and the author card in two FormSlots, each of which builds its window
 * through the factory given to it in the constructor. On destruction it deletes whichever window
 * is loaded.
 */
#include "AboutWindows.h"

#include "AboutWindow.h"
#include "AuthorCard.h"

#include <utility>

// std::exchange hands the put-off moment to the new About window and resets it to -1, so a later
// rebuild starts its bounce afresh.
AboutWindows::AboutWindows(const Services &services)
    : services_(services),
      about_([this] { return new AboutWindow(services_, *this, std::exchange(aboutPutOffAt_, -1)); }),
      card_([this] { return new AuthorCard(services_, *this); })
{
}

AboutWindows::~AboutWindows()
{
    delete card_.loaded();
    delete about_.loaded();
}

AboutWindow &AboutWindows::showAbout()
{
    return about_.show();
}

AuthorCard &AboutWindows::showCard()
{
    return card_.show();
}

AboutWindow &AboutWindows::loadAbout()
{
    return about_.load();
}

AuthorCard &AboutWindows::loadCard()
{
    return card_.load();
}

AboutWindow *AboutWindows::about() const
{
    return about_.loaded();
}

AuthorCard *AboutWindows::card() const
{
    return card_.loaded();
}

bool AboutWindows::aboutShown() const
{
    return about_.shown();
}

bool AboutWindows::cardShown() const
{
    return card_.shown();
}

void AboutWindows::closeAbout()
{
    about_.unload();
}

void AboutWindows::closeCard()
{
    card_.unload();
}

void AboutWindows::putOffAboutLoad()
{
    if (!about_.loaded() && aboutPutOffAt_ < 0)
        aboutPutOffAt_ = services_.clock.milliseconds();
}
