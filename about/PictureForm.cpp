#include "PictureForm.h"

#include "HiDpiPicture.h"
#include "Layout.h"
#include "Twips.h"
#include "WindowManagerHints.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

PictureForm::PictureForm(const QString &picture, double clientWidthTwips, double clientHeightTwips)
    : Form(nullptr, Qt::Window | Qt::FramelessWindowHint), picturePath_(picture)
{
    setFixedSize(twips::toPx(clientWidthTwips), twips::toPx(clientHeightTwips));
    setMouseTracking(true);
    // No move, no resize, no window menu. A window manager that offers to
    // minimize it anyway may do so: the main window's activation restores it.
    wmhints::allowOnly(this, wmhints::Close, false);
    wmhints::withoutWindowType(this);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void PictureForm::shieldBackground(const LayoutBuilder &layout)
{
    for (QWidget *control : layout.controls())
        control->setAttribute(Qt::WA_NoMousePropagation);
}

void PictureForm::setBoxPicture(QLabel *box, const QString &path)
{
    boxPictures_.append({box, path});
    if (pictureScale_ != 0)
        box->setPixmap(hiDpiPicture(path, devicePixelRatioF()));
}

bool PictureForm::event(QEvent *event)
{
    if (event->type() == QEvent::Show
        || (event->type() == QEvent::ScreenChangeInternal && pictureScale_ != 0))
        followScreen();
    return Form::event(event);
}

// The pictures are read when the window first shows (a window loaded hidden
// costs no decoding), and again only when the screen needs other files.
void PictureForm::followScreen()
{
    const qreal ratio = devicePixelRatioF();
    if (hiDpiScale(ratio) == pictureScale_)
        return;
    pictureScale_ = hiDpiScale(ratio);
    picture_ = hiDpiPicture(picturePath_, ratio);
    for (const auto &[box, path] : std::as_const(boxPictures_))
        if (box)
            box->setPixmap(hiDpiPicture(path, ratio));
    update();
}

void PictureForm::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!picture_.isNull())
        painter.drawPixmap(0, 0, picture_);
    paintSurface(painter);
}

void PictureForm::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    pointerOverBackground();
}
