/*
 * Makes a label reachable with Tab and pressable with Enter or Space through its click handler,
 * with a focus cue while it has focus. On focus-in the filter records the look before and after
 * the cue. On focus-out it restores the earlier look only if the cue is still showing, so a look
 * that changed meanwhile is left alone.
 */
#include "LabelKeys.h"

#include "EnterPressesButton.h"
#include "LabelEvents.h"
#include "LabelLooks.h"

#include <QKeyEvent>
#include <QLabel>

namespace {

struct Look {
    QFont font;
    QColor colour;
    bool operator==(const Look &other) const { return font == other.font && colour == other.colour; }
};

Look lookOf(const QLabel *label)
{
    return {label->font(), textColour(label)};
}

class LabelKeyFilter : public QObject {
public:
    LabelKeyFilter(QLabel *label, std::function<void()> focusCue)
        : QObject(label), label_(label), focusCue_(std::move(focusCue))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != label_)
            return false;
        switch (event->type()) {
        case QEvent::KeyPress: {
            auto *key = static_cast<QKeyEvent *>(event);
            const bool press = isEnterKey(key) || key->key() == Qt::Key_Space;
            // Any modifier except the keypad one leaves the key to the label, so Shift+Enter does
            // not press it.
            if (!press || (key->modifiers() & ~Qt::KeypadModifier))
                return false;
            // A held key presses once; its repeats are swallowed.
            if (!key->isAutoRepeat())
                LabelEvents::click(label_);
            return true;
        }
        case QEvent::FocusIn:
            before_ = lookOf(label_);
            focusCue_();
            cue_ = lookOf(label_);
            return false;
        case QEvent::FocusOut:
            if (lookOf(label_) == cue_) {
                label_->setFont(before_.font);
                setTextColour(label_, before_.colour);
            }
            return false;
        default: return false;
        }
    }

private:
    QLabel *label_;
    std::function<void()> focusCue_;
    Look before_;
    Look cue_;
};

}  // namespace

void letKeysPressLabel(QLabel *label, std::function<void()> focusCue)
{
    label->setFocusPolicy(Qt::TabFocus);
    label->installEventFilter(new LabelKeyFilter(label, std::move(focusCue)));
}
