#pragma once

#include <QObject>
#include <QPointer>

class AboutWindows;
class BeepService;
class QWindow;
class QWidget;

// While the author card or the About window is shown, activating the main
// window from another window of the program beeps and hands the activation
// back to that window (the author card first). Activation from another
// application changes nothing.
class WindowSurfacing : public QObject {
    Q_OBJECT
public:
    WindowSurfacing(QWidget *mainWindow, AboutWindows &aboutWindows, BeepService &beep,
                    QObject *parent = nullptr);

    // The main window became active. `from` is the window of this program
    // that had the focus before, or null when the focus came from another
    // application.
    void activated(QWindow *from);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void focusWindowChanged(QWindow *now);
    bool cameFromThisProgram(QWindow *from) const;

    QWidget *main_;
    AboutWindows &aboutWindows_;
    BeepService &beep_;
    QPointer<QWindow> previous_;
    QPointer<QWindow> current_;
    QPointer<QWindow> lastOtherForm_;  // since the main window was last active
    bool lastOtherFormSeen_ = false;
    bool firstActivation_ = true;
};
