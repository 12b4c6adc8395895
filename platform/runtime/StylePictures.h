#pragma once

#include <QProxyStyle>

// Qt reads the pictures of its styles by guessing their format, and a guess
// loads every image-format plugin (GIF, ICO, JPEG and their libraries) into
// the program. The main window needs none of them: only the About window's
// pictures do, and the plugins load when it first opens.

// The application's style: the icons of buttons that stay hidden until space
// runs short are read when first drawn (Qt's menu bar builds such a button,
// the overflow arrow, as it is built), and Fusion's group-box frame is drawn
// from its picture copied at build time (else read as the PNG it is).
class PluginFreeStyle : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;

private:
    bool readGroupBoxFrame() const;

    mutable bool groupBoxFrameRead_ = false;
    mutable QPixmap groupBoxFrame_;
};

// Makes PluginFreeStyle the application's style, around the style Qt would
// have chosen. Call once, after the application object and before any widget.
void readStylePicturesWithoutPlugins();
