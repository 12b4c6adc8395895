#include "about/PictureForm.h"

#include "platform/Layout.h"
#include "platform/Twips.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

PictureForm::PictureForm(const QString &picture, double clientWidthTwips, double clientHeightTwips)
    : Form(nullptr, Qt::Window | Qt::FramelessWindowHint), picture_(picture)
{
    setFixedSize(twips::toPx(clientWidthTwips), twips::toPx(clientHeightTwips));
    setMouseTracking(true);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void PictureForm::shieldBackground(const LayoutBuilder &layout)
{
    for (QWidget *control : layout.controls())
        control->setAttribute(Qt::WA_NoMousePropagation);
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
    Form_MouseMove();
}
