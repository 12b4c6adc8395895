#pragma once

#include <QObject>
#include <functional>

class QWidget;

// Lets a label or a picture act as a button: it reports every pointer
// movement over it (there is no leave event) and every click. A control that
// reports movement keeps it from the window behind it.
// Hand-built rather than a QAbstractButton: the pictures and auto-sized
// labels are placed, sized and styled by the layout as labels, and a link
// must read as a link to screen readers, not as a button.
class LabelEvents : public QObject {
    Q_OBJECT
public:
    static void onMouseMove(QWidget *control, std::function<void()> handler);
    static void onClick(QWidget *control, std::function<void()> handler);
    // Runs the control's click handler, as a click on it would; for
    // assistive tools, which press controls without a pointer.
    static void click(QWidget *control);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit LabelEvents(QWidget *control);
    static LabelEvents *of(QWidget *control);

    QWidget *control_;
    std::function<void()> moved_;
    std::function<void()> clicked_;
    bool pressed_ = false;
};
