#pragma once

#include "Form.h"

#include <QList>
#include <QPixmap>
#include <QPointer>
#include <utility>

class LayoutBuilder;
class QLabel;
class QPainter;

// A borderless window that the user can neither move nor resize, whose client
// area is a picture drawn at one image pixel per screen pixel. Pointer movement
// over the bare picture, and only there, is the window's own pointerOverBackground().
class PictureForm : public Form {
    Q_OBJECT
public:
    PictureForm(const QString &picture, double clientWidthTwips, double clientHeightTwips);

protected:
    virtual void pointerOverBackground() { }
    // Drawing on the window's own surface: over the picture, under the controls.
    virtual void paintSurface(QPainter &painter) { (void)painter; }

    // Movement over a control never reaches the picture behind it, whether
    // or not the control handles it. Call once the controls are built.
    static void shieldBackground(const LayoutBuilder &layout);

    // Shows a picture of the resources in a picture box of the window, sharp
    // at the screen's pixel ratio when the window shows and on any screen it
    // moves to.
    void setBoxPicture(QLabel *box, const QString &path);

    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void followScreen();

    QString picturePath_;
    QPixmap picture_;
    QList<std::pair<QPointer<QLabel>, QString>> boxPictures_;
    int pictureScale_ = 0;  // 0: not read yet
};
