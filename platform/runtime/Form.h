#pragma once

#include "WindowFront.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QCloseEvent;

// A top-level window of the program. The subclass builds its controls from its
// layout in its constructor; load() is the load step that runs after that.
class Form : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    virtual void load() { }

    // Runs the unload step and, unless it cancels, hides the window and
    // destroys it once control is back in the event loop, so a handler of the
    // window itself may unload it. Returns false when cancelled.
    bool unload();
    bool isUnloaded() const { return unloaded_; }

    // Modeless, no owner: brings the window to the front, restored if the
    // window manager had minimized it.
    void showInFront();

protected:
    // Runs before the window is destroyed; setting `cancel` keeps it loaded.
    virtual void aboutToUnload(bool &cancel) { (void)cancel; }
    void closeEvent(QCloseEvent *event) override;

private:
    bool unloaded_ = false;
};

// The one instance of a window of its owner: created and loaded on first use,
// gone after its unload; the next use starts again from the layout.
template <class T>
class FormSlot {
public:
    explicit FormSlot(std::function<T *()> create) : create_(std::move(create)) { }

    // The loaded instance, or null.
    T *loaded() const { return (instance_ && !instance_->isUnloaded()) ? instance_.data() : nullptr; }

    T &load()
    {
        if (T *form = loaded())
            return *form;
        instance_ = create_();
        instance_->load();
        return *instance_;
    }

    // Loads if needed, then brings the window to the front.
    T &show()
    {
        T &form = load();
        form.showInFront();
        return form;
    }

    // True only while shown; a window that is not loaded stays so.
    bool shown() const
    {
        const T *form = loaded();
        return form && form->isVisible();
    }

    void unload()
    {
        if (T *form = loaded())
            form->unload();
    }

private:
    std::function<T *()> create_;
    QPointer<T> instance_;
};
