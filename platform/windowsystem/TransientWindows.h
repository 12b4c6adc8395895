#pragma once

#include <QObject>

class QWidget;

// On Wayland the About window and the author card are transient windows of
// the main window: most compositors then keep them in front of it, where a
// program cannot raise its own windows. On X a window manager would treat a
// transient window differently in other ways, and the program brings them
// back in front itself.
class TransientWindows : public QObject {
    Q_OBJECT
public:
    // With `enabled` false nothing changes; by default it is true on Wayland.
    TransientWindows(QWidget *mainWindow, bool enabled, QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *main_;
};
