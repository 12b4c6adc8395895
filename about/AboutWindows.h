#pragma once

#include "Form.h"
#include "Services.h"

class AboutWindow;
class AuthorCard;

// The About window and the author card: each created and loaded when first
// shown, gone when it unloads, and made again from its layout next time.
// Made by main, and handed to the windows that show or close them.
class AboutWindows {
public:
    explicit AboutWindows(const Services &services);
    ~AboutWindows();
    AboutWindows(const AboutWindows &) = delete;
    AboutWindows &operator=(const AboutWindows &) = delete;

    AboutWindow &showAbout();
    AuthorCard &showCard();
    // Loaded and kept hidden, as showing does first.
    AboutWindow &loadAbout();
    AuthorCard &loadCard();
    void closeAbout();
    void closeCard();

    // The loaded window, or null.
    AboutWindow *about() const;
    AuthorCard *card() const;
    bool aboutShown() const;
    bool cardShown() const;

    // The About window would be loaded hidden now, but is built only when
    // first shown: its logo then stands where the bounce has led it since
    // this moment, as if it had been loaded now. The first such moment
    // counts until the window is loaded.
    void putOffAboutLoad();

private:
    Services services_;
    FormSlot<AboutWindow> about_;
    FormSlot<AuthorCard> card_;
    qint64 aboutPutOffAt_ = -1;
};
