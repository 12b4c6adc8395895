#pragma once

#include "LinkLabels.h"
#include "PictureForm.h"
#include "Services.h"

class AboutWindows;
class AutoSizeLabel;
class LogoBounce;
class QLabel;
class QPushButton;
class WindowTimer;

// The About window: product name, version, description and disclaimer, the
// maker's links, a bouncing logo and the way on to the author's card.
class AboutWindow : public PictureForm {
    Q_OBJECT
public:
    // The bounce steps once per frame: a shorter interval would only burn CPU.
    static constexpr int kFrameIntervalMs = 16;

    // `loadPutOffAt`: the moment on the services' clock the window would
    // have been loaded hidden (its logo has bounced since), or -1.
    AboutWindow(const Services &services, AboutWindows &windows, qint64 loadPutOffAt = -1);
    ~AboutWindow() override;

    void load() override;

    // The controls; each keeps its layout name as its object name.
    QLabel *logo = nullptr;
    QPushButton *okButton, *sysInfoButton;
    AutoSizeLabel *nextGlyph, *twitterLink, *facebookLink, *twitterCaption, *facebookCaption, *websiteLink,
            *websiteCaption, *authorLink, *developedByCaption, *closeGlyph, *titleLabel, *versionLabel;
    QLabel *descriptionLabel, *disclaimerLabel;
    WindowTimer *bounceTimer;

protected:
    void aboutToUnload(bool &cancel) override;
    void pointerOverBackground() override;
    void changeEvent(QEvent *event) override;
    void paintSurface(QPainter &painter) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void stopBounce();
    void stopUnderRestingPointer();

    Services services_;
    AboutWindows &windows_;
    qint64 loadPutOffAt_;
    LogoBounce *bounce_;
    LinkLabels links_;
};
