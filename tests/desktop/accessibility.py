"""The program as a screen reader sees it, through the desktop's
accessibility bus (AT-SPI): names, roles, states, text and actions.

Nothing is cached here: every question goes over the bus, so what the
program shows now is what is read."""

import os
import time

pyatspi = None


def _load(env):
    global pyatspi
    if pyatspi is None:
        # The bus addresses must be in place before the library starts up.
        for key in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"):
            os.environ[key] = env[key]
        import pyatspi as module
        pyatspi = module
    return pyatspi


class Node:
    """One accessible object, read afresh on every call."""

    def __init__(self, acc):
        self.acc = acc

    @property
    def name(self):
        return self.acc.name or ""

    @property
    def description(self):
        return self.acc.description or ""

    @property
    def role(self):
        return self.acc.getRoleName()

    def states(self):
        return {pyatspi.stateToString(s) for s in self.acc.getState().getStates()}

    def has(self, state):
        return state in self.states()

    def attributes(self):
        return dict(a.split(":", 1) for a in self.acc.getAttributes() if ":" in a)

    def children(self):
        return [Node(child) for child in self.acc if child is not None]

    def walk(self):
        stack = [self]
        while stack:
            node = stack.pop()
            yield node
            stack.extend(reversed(node.children()))

    def find_all(self, role=None, name=None, showing=None):
        found = []
        for node in self.walk():
            if role is not None and node.role != role:
                continue
            if name is not None and node.name != name:
                continue
            if showing is not None and node.has("showing") != showing:
                continue
            found.append(node)
        return found

    def find(self, role=None, name=None, showing=None):
        found = self.find_all(role, name, showing)
        if len(found) != 1:
            raise AssertionError("expected one %s named %r, found %d: %s"
                                 % (role or "object", name, len(found), [n.describe() for n in found]))
        return found[0]

    def extents(self):
        box = self.acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return (box.x, box.y, box.width, box.height)

    def text(self):
        text = self.acc.queryText()
        return text.getText(0, text.characterCount)

    def actions(self):
        try:
            action = self.acc.queryAction()
        except NotImplementedError:
            return []
        return [action.getName(i) for i in range(action.nActions)]

    def do(self, name):
        action = self.acc.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        if name not in names:
            raise AssertionError("%s offers no action %r, only %s" % (self.describe(), name, names))
        action.doAction(names.index(name))

    def describe(self):
        return "%s %r" % (self.role, self.name)


def _toolkit(app):
    try:
        return app.get_toolkit_name()
    except Exception:
        return ""


class AccessibilityBus:
    def __init__(self, env, pid, timeout=20):
        _load(env)
        self.pid = pid
        self.app = self._find_app(timeout)

    def _find_app(self, timeout):
        # The program registers on the bus a moment after it starts.
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            desktop = pyatspi.Registry.getDesktop(0)
            ours = []
            for app in desktop:
                try:
                    if app is not None and app.get_process_id() == self.pid:
                        ours.append(app)
                except Exception:  # an application that just left the bus
                    continue
            # Under Qt's GTK theme, GTK registers the process too, with no
            # windows: the program's windows are Qt's.
            qt = [app for app in ours if _toolkit(app) == "Qt"]
            if qt or ours:
                return Node((qt or ours)[0])
            time.sleep(0.1)
        raise AssertionError("the program did not appear on the accessibility bus")

    def window(self, title, role=None, timeout=10):
        deadline = time.monotonic() + timeout
        while True:
            found = [w for w in self.app.children()
                     if w.name == title and (role is None or w.role == role) and w.has("showing")]
            if found:
                return found[-1]
            if time.monotonic() > deadline:
                raise AssertionError("no window %r on the accessibility bus; there are %s"
                                     % (title, [w.describe() for w in self.app.children()]))
            time.sleep(0.05)

    def wait(self, predicate, what, timeout=10):
        from gi.repository import GLib  # loaded with pyatspi, after the bus addresses

        deadline = time.monotonic() + timeout
        while True:
            try:
                value = predicate()
            except GLib.GError:
                # The program gives a control a fresh accessible object when
                # it is shown again or renamed; a walk that met the old one
                # looks again.
                value = None
            if value:
                return value
            if time.monotonic() > deadline:
                raise AssertionError("timed out waiting for " + what)
            time.sleep(0.05)
