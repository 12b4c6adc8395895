#pragma once

#include "WindowFront.h"

#include <QPointer>
#include <QWidget>

class QCloseEvent;

// A top-level window of the program. The subclass builds its controls from its
// layout in its constructor; Form_Load is the load step that runs after that.
class Form : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    virtual void Form_Load() { }
    // Runs before the window is destroyed; setting `cancel` keeps it loaded.
    virtual void Form_Unload(bool &cancel) { (void)cancel; }

    // Runs the unload handler and, unless it cancels, hides the window and
    // destroys it once control is back in the event loop, so a handler of the
    // window itself may unload it. Returns false when cancelled.
    bool unload();
    bool isUnloaded() const { return unloaded_; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    bool unloaded_ = false;
};

// The one default instance of a window class: created and loaded on first
// reference, gone after its unload; the next reference starts from the layout.
template <class T>
class DefaultInstance {
public:
    // The loaded instance, or null.
    static T *loaded() { return (instance_ && !instance_->isUnloaded()) ? instance_.data() : nullptr; }

    static T &load()
    {
        if (T *form = loaded())
            return *form;
        instance_ = new T;
        instance_->Form_Load();
        return *instance_;
    }

    // Modeless, no owner: loads if needed, then brings the window to the
    // front, restored if the window manager had minimized it.
    static T &show()
    {
        T &form = load();
        if (form.isMinimized())
            form.setWindowState(form.windowState() & ~Qt::WindowMinimized);
        bringToFront(form);
        return form;
    }

    // True only while shown; loads a window that is not loaded, hidden.
    static bool visible() { return load().isVisible(); }

    // True only while shown; a window that is not loaded stays so.
    static bool shown()
    {
        const T *form = loaded();
        return form && form->isVisible();
    }

    static void unload()
    {
        if (T *form = loaded())
            form->unload();
    }

private:
    static inline QPointer<T> instance_;
};
