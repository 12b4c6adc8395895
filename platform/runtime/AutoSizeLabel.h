#pragma once

#include <QEvent>
#include <QLabel>

// A label whose box follows its text and font, anchored at its top-left corner.
class AutoSizeLabel : public QLabel {
    Q_OBJECT
public:
    explicit AutoSizeLabel(QWidget *parent = nullptr) : QLabel(parent) { }
    void setText(const QString &text)
    {
        QLabel::setText(text);
        adjustSize();
    }

protected:
    void changeEvent(QEvent *event) override
    {
        QLabel::changeEvent(event);
        if (event->type() == QEvent::FontChange)
            adjustSize();
    }
};
