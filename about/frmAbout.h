#pragma once

#include "LinkLabels.h"
#include "PictureForm.h"

class AutoSizeLabel;
class LogoBounce;
class QLabel;
class QPushButton;
class WindowTimer;

// The About window: product name, version, description and disclaimer, the
// maker's links, a bouncing logo and the way on to the author's card.
class frmAbout : public PictureForm {
    Q_OBJECT
public:
    // The bounce steps once per frame: the layout's 1 ms would only burn CPU.
    static constexpr int kFrameIntervalMs = 16;

    frmAbout();
    ~frmAbout() override;

    void Form_Load() override;
    void Form_Unload(bool &cancel) override;

    LogoBounce &bounce() { return *bounce_; }

    // The window would be loaded hidden now, but is built only when first
    // shown: its logo then stands where the bounce has led it since this
    // moment, as if it had been loaded now. The first such moment counts
    // until the window is loaded.
    static void loadPutOff();

    // Controls, named as in the layout.
    QLabel *PicIcon = nullptr;
    QPushButton *CmdOK, *CmdSysInfo;
    AutoSizeLabel *LblNext, *LblTW, *LblFB, *Label4, *Label3, *LblWS, *Label2, *LblOrvik, *Label1, *LblClose,
            *lblTitle, *lblVersion;
    QLabel *lblDescription, *lblDisclaimer;
    WindowTimer *Timer1;

protected:
    void Form_MouseMove() override;
    void changeEvent(QEvent *event) override;
    void paintSurface(QPainter &painter) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void PicIcon_MouseMove();
    void stopUnderRestingPointer();
    void CmdOK_Click();
    void CmdSysInfo_Click();
    void LblClose_Click();
    void LblNext_Click();
    void LblOrvik_Click();
    void LblFB_Click();
    void LblTW_Click();
    void LblWS_Click();

    LogoBounce *bounce_;
    LinkLabels links_;
    static inline qint64 loadPutOffAt_ = -1;
};
