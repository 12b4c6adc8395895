// A QMainWindow with one label: the least a Qt 6 Widgets program can be.
//   --tick          the label changes once a second, which shows what a
//                   one-line repaint costs
//   --box-after S   a click in the window starts a precise S-second timer that
//                   shows a message box, which shows how late a box can appear
//   --size WxH      the window opens at this size, which shows what the
//                   pixels of a window of another program's size cost
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QTimer>

namespace {

class ReleaseWatcher : public QObject {
public:
    explicit ReleaseWatcher(QTimer *timer) : timer_(timer) { }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonRelease && !timer_->isActive())
            timer_->start();
        return QObject::eventFilter(watched, event);
    }

private:
    QTimer *timer_;
};

}  // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare Qt Window"));
    auto *label = new QLabel(QStringLiteral("Time Remaining for Task 00:00:00"), &window);
    window.setCentralWidget(label);
    const QStringList args = app.arguments();

    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(1000);
    int count = 0;
    QObject::connect(&tick, &QTimer::timeout, label, [label, &count] {
        label->setText(QStringLiteral("Time Remaining for Task 00:00:%1")
                               .arg(++count % 60, 2, 10, QLatin1Char('0')));
    });
    if (args.contains(QStringLiteral("--tick")))
        tick.start();

    QTimer due;
    due.setTimerType(Qt::PreciseTimer);
    due.setSingleShot(true);
    ReleaseWatcher watcher(&due);
    const qsizetype boxAt = args.indexOf(QStringLiteral("--box-after"));
    if (boxAt >= 0 && boxAt + 1 < args.size()) {
        due.setInterval(args.at(boxAt + 1).toInt() * 1000);
        label->installEventFilter(&watcher);
        QObject::connect(&due, &QTimer::timeout, &window, [&window] {
            QMessageBox box(&window);
            box.setWindowTitle(QStringLiteral("Bare Box"));
            box.setText(QStringLiteral("The countdown has run out."));
            box.exec();
        });
    }

    const qsizetype sizeAt = args.indexOf(QStringLiteral("--size"));
    if (sizeAt >= 0 && sizeAt + 1 < args.size()) {
        const QStringList wh = args.at(sizeAt + 1).split(u'x');
        if (wh.size() == 2)
            window.setFixedSize(wh.at(0).toInt(), wh.at(1).toInt());
    }

    window.show();
    return app.exec();
}
