"""The few Xlib calls the benchmark needs, through ctypes.

Watching MapNotify on the root window gives the moment a window appears, and
DAMAGE events the moment and the area of every drawing in a window, without
polling the server; a fake button release sent from here gives the moment OK
is clicked to well under a millisecond.
"""

import ctypes
import re
import select
import threading
import time

_x11 = ctypes.CDLL("libX11.so.6")
_xtst = ctypes.CDLL("libXtst.so.6")
_xdamage = ctypes.CDLL("libXdamage.so.1")

Window = ctypes.c_ulong
Atom = ctypes.c_ulong

_x11.XInitThreads.restype = ctypes.c_int
_x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
_x11.XOpenDisplay.restype = ctypes.c_void_p
_x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
_x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
_x11.XDefaultRootWindow.restype = Window
_x11.XSelectInput.argtypes = [ctypes.c_void_p, Window, ctypes.c_long]
_x11.XPending.argtypes = [ctypes.c_void_p]
_x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
_x11.XConnectionNumber.argtypes = [ctypes.c_void_p]
_x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
_x11.XFlush.argtypes = [ctypes.c_void_p]
_x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
_x11.XInternAtom.restype = Atom
_x11.XFree.argtypes = [ctypes.c_void_p]
_x11.XGetWindowProperty.argtypes = [
    ctypes.c_void_p, Window, Atom, ctypes.c_long, ctypes.c_long, ctypes.c_int, Atom,
    ctypes.POINTER(Atom), ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong),
    ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p)]
_x11.XQueryTree.argtypes = [
    ctypes.c_void_p, Window, ctypes.POINTER(Window), ctypes.POINTER(Window),
    ctypes.POINTER(ctypes.POINTER(Window)), ctypes.POINTER(ctypes.c_uint)]
_xdamage.XDamageQueryExtension.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int),
                                           ctypes.POINTER(ctypes.c_int)]
_xdamage.XDamageCreate.argtypes = [ctypes.c_void_p, Window, ctypes.c_int]
_xdamage.XDamageCreate.restype = ctypes.c_ulong
_xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]

_ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
# A window can vanish between its MapNotify and our questions about it; the
# default handler would end this process.
_ignore_errors = _ERROR_HANDLER(lambda display, error: 0)
_x11.XSetErrorHandler.argtypes = [_ERROR_HANDLER]
_x11.XInitThreads()
_x11.XSetErrorHandler(_ignore_errors)

MAP_NOTIFY = 19
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
ANY_PROPERTY_TYPE = 0
DAMAGE_REPORT_RAW_RECTANGLES = 0


class _MapEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("event", Window), ("window", Window),
                ("override_redirect", ctypes.c_int)]


class _Rectangle(ctypes.Structure):
    _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short),
                ("width", ctypes.c_ushort), ("height", ctypes.c_ushort)]


class _DamageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("drawable", Window), ("damage", ctypes.c_ulong),
                ("level", ctypes.c_int), ("more", ctypes.c_int), ("timestamp", ctypes.c_ulong),
                ("area", _Rectangle), ("geometry", _Rectangle)]


class _Event(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("xmap", _MapEvent), ("xdamage", _DamageEvent),
                ("pad", ctypes.c_long * 24)]


class Connection:
    """One display connection; use each from one thread only."""

    def __init__(self, display_name):
        self.dpy = _x11.XOpenDisplay(display_name.encode())
        if not self.dpy:
            raise RuntimeError("cannot open display " + display_name)
        self.root = _x11.XDefaultRootWindow(self.dpy)
        self._atoms = {}

    def close(self):
        if self.dpy:
            _x11.XCloseDisplay(self.dpy)
            self.dpy = None

    def atom(self, name):
        if name not in self._atoms:
            self._atoms[name] = _x11.XInternAtom(self.dpy, name.encode(), 0)
        return self._atoms[name]

    def property_bytes(self, window, name):
        actual_type, actual_format = Atom(), ctypes.c_int()
        count, after, data = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_void_p()
        status = _x11.XGetWindowProperty(self.dpy, window, self.atom(name), 0, 4096, 0,
                                         ANY_PROPERTY_TYPE, ctypes.byref(actual_type),
                                         ctypes.byref(actual_format), ctypes.byref(count),
                                         ctypes.byref(after), ctypes.byref(data))
        if status != 0 or not data.value:
            return None
        try:
            if actual_format.value == 8:
                return ctypes.string_at(data.value, count.value)
            # Only whether a list of ids or atoms is there matters to us.
            return b"\x01" * count.value
        finally:
            _x11.XFree(data)

    def name(self, window):
        raw = self.property_bytes(window, "_NET_WM_NAME") or self.property_bytes(window, "WM_NAME")
        return raw.decode("utf-8", "replace") if raw else None

    def children(self, window):
        root, parent = Window(), Window()
        kids, count = ctypes.POINTER(Window)(), ctypes.c_uint()
        if not _x11.XQueryTree(self.dpy, window, ctypes.byref(root), ctypes.byref(parent),
                               ctypes.byref(kids), ctypes.byref(count)):
            return []
        try:
            return [kids[i] for i in range(count.value)]
        finally:
            if kids:
                _x11.XFree(kids)

    def named_window(self, top):
        """The first window at or under `top` that carries a name: under a
        window manager the mapped top is its frame and the client sits inside."""
        pending = [top]
        while pending:
            window = pending.pop(0)
            name = self.name(window)
            if name:
                return window, name
            pending.extend(self.children(window))
        return None, None

    def window_manager_ready(self):
        return bool(self.property_bytes(self.root, "_NET_SUPPORTING_WM_CHECK"))

    def release_button(self, button=1):
        """Releases a pressed button and returns once the server has it."""
        _xtst.XTestFakeButtonEvent(self.dpy, button, 0, 0)
        _x11.XSync(self.dpy, 0)
        return time.monotonic()


class WindowWatcher(threading.Thread):
    """Notes the time of every top-level window that gets mapped, and of every
    drawing in the windows it is asked to watch."""

    def __init__(self, display_name):
        super().__init__(daemon=True)
        self.conn = Connection(display_name)
        _x11.XSelectInput(self.conn.dpy, self.conn.root, SUBSTRUCTURE_NOTIFY_MASK)
        event_base, error_base = ctypes.c_int(), ctypes.c_int()
        if not _xdamage.XDamageQueryExtension(self.conn.dpy, ctypes.byref(event_base),
                                              ctypes.byref(error_base)):
            raise RuntimeError("the X server has no DAMAGE extension")
        self._damage_notify = event_base.value
        _x11.XSync(self.conn.dpy, 0)
        self.maps = []  # (monotonic time, client window, name)
        self.drawings = []  # (monotonic time, window, x, y, width, height)
        self._cond = threading.Condition()
        self._stopping = False

    def watch_drawing(self, window):
        _xdamage.XDamageCreate(self.conn.dpy, window, DAMAGE_REPORT_RAW_RECTANGLES)
        _x11.XFlush(self.conn.dpy)

    def run(self):
        fd = _x11.XConnectionNumber(self.conn.dpy)
        event = _Event()
        while not self._stopping:
            while _x11.XPending(self.conn.dpy):
                _x11.XNextEvent(self.conn.dpy, ctypes.byref(event))
                seen = time.monotonic()
                if event.type == self._damage_notify:
                    d = event.xdamage
                    with self._cond:
                        self.drawings.append((seen, d.drawable, d.area.x, d.area.y,
                                              d.area.width, d.area.height))
                    continue
                if event.type != MAP_NOTIFY:
                    continue
                client, name = self.conn.named_window(event.xmap.window)
                with self._cond:
                    self.maps.append((seen, client, name))
                    self._cond.notify_all()
            select.select([fd], [], [], 0.05)
        self.conn.close()

    def drawings_in(self, window, start, end):
        with self._cond:
            return [d for d in self.drawings if d[1] == window and start <= d[0] < end]

    def stop(self):
        self._stopping = True
        self.join(2)

    def wait_for(self, pattern, after, timeout):
        """(time, window) of the first map at or after `after` whose window
        name matches `pattern` in full, or None after `timeout` seconds."""
        regex = re.compile(pattern)
        deadline = time.monotonic() + timeout
        with self._cond:
            while True:
                for seen, client, name in self.maps:
                    if seen >= after and name is not None and regex.fullmatch(name):
                        return seen, client
                left = deadline - time.monotonic()
                if left <= 0:
                    return None
                self._cond.wait(left)
