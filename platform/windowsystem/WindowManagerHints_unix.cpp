// Motif hints and the window type on X11, written with xcb. Other
// platforms of a Unix session (Wayland) have no such hints: there the
// calls do nothing.

#include "WindowManagerHints.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <array>
#include <cstdlib>
#include <cstring>

namespace wmhints {
namespace {

struct Wanted {
    bool motif = false;
    quint32 functions = 0;
    quint32 decorations = 0;
    bool noWindowType = false;
};

// The five 32-bit fields of _MOTIF_WM_HINTS: flags, functions, decorations,
// input mode, status.
using MotifHints = std::array<quint32, 5>;
constexpr quint32 kHasFunctions = 0x1;
constexpr quint32 kHasDecorations = 0x2;
constexpr quint32 kBorder = 0x02;
constexpr quint32 kTitle = 0x08;
constexpr quint32 kMenu = 0x10;

// What one window wants of the window manager: written when its native
// window is made, and again whenever something else changes it. Lives as a
// child of the window, so it goes with it.
class Keeper : public QObject, public QAbstractNativeEventFilter {
public:
    static Keeper &of(QWidget *window)
    {
        // Not findChild: without a meta-object of its own, a keeper would be
        // taken for any child.
        for (QObject *child : window->children())
            if (auto *keeper = dynamic_cast<Keeper *>(child))
                return *keeper;
        return *new Keeper(window);
    }

    template <class Change>
    void want(Change change)
    {
        change(wanted_);
        write();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The native window is made (and Qt has written its hints) by the
        // time its id is known.
        if (watched == window_ && event->type() == QEvent::WinIdChange)
            write();
        return false;
    }

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto *notify = static_cast<const xcb_property_notify_event_t *>(message);
        if (notify->state != XCB_PROPERTY_NEW_VALUE
            || (notify->atom != motifAtom_ && notify->atom != typeAtom_))
            return false;
        if (window_->internalWinId() != notify->window)
            return false;
        if (notify->atom == motifAtom_ && wanted_.motif && readMotif(notify->window) != motifHints(wanted_))
            writeMotif(notify->window, wanted_);
        else if (notify->atom == typeAtom_ && wanted_.noWindowType)
            xcb_delete_property(connection_, notify->window, typeAtom_);
        xcb_flush(connection_);
        return false;
    }

private:
    explicit Keeper(QWidget *window) : QObject(window), window_(window)
    {
        window->installEventFilter(this);
        if (auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
            connection_ = x11->connection();
        if (!connection_)
            return;
        motifAtom_ = intern("_MOTIF_WM_HINTS");
        typeAtom_ = intern("_NET_WM_WINDOW_TYPE");
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    xcb_atom_t intern(const char *name)
    {
        const auto cookie = xcb_intern_atom(connection_, 0, std::strlen(name), name);
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection_, cookie, nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return atom;
    }

    static MotifHints motifHints(const Wanted &wanted)
    {
        return {kHasFunctions | kHasDecorations, wanted.functions, wanted.decorations, 0, 0};
    }

    MotifHints readMotif(xcb_window_t window)
    {
        MotifHints hints {};
        const auto cookie = xcb_get_property(connection_, 0, window, motifAtom_, XCB_ATOM_ANY, 0, 5);
        xcb_get_property_reply_t *reply = xcb_get_property_reply(connection_, cookie, nullptr);
        if (reply && reply->format == 32 && xcb_get_property_value_length(reply) == 5 * 4)
            std::memcpy(hints.data(), xcb_get_property_value(reply), sizeof hints);
        std::free(reply);
        return hints;
    }

    void writeMotif(xcb_window_t window, const Wanted &wanted)
    {
        const MotifHints hints = motifHints(wanted);
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, motifAtom_, motifAtom_, 32,
                            hints.size(), hints.data());
    }

    void write()
    {
        const xcb_window_t id = window_->internalWinId();
        if (!connection_ || !id)
            return;  // written when the native window is made
        if (wanted_.motif)
            writeMotif(id, wanted_);
        if (wanted_.noWindowType)
            xcb_delete_property(connection_, id, typeAtom_);
        xcb_flush(connection_);
    }

    QWidget *window_;
    Wanted wanted_;
    xcb_connection_t *connection_ = nullptr;
    xcb_atom_t motifAtom_ = XCB_ATOM_NONE;
    xcb_atom_t typeAtom_ = XCB_ATOM_NONE;
};

template <class Change>
void want(QWidget *window, Change change)
{
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        Keeper::of(window).want(change);
}

}  // namespace

void allowOnly(QWidget *window, quint32 functions, bool titleBar)
{
    want(window, [functions, titleBar](Wanted &wanted) {
        wanted.motif = true;
        wanted.functions = functions;
        wanted.decorations = titleBar ? (kBorder | kTitle | kMenu) : 0;
    });
}

void withoutWindowType(QWidget *window)
{
    want(window, [](Wanted &wanted) { wanted.noWindowType = true; });
}

void fixedSizeFrame(QWidget *)
{
    // Qt's fixed-size hints say it already.
}

}  // namespace wmhints
