"""The three windows at the scales a desktop gives: by Qt's scale factor and
by the X server's Xft.dpi, as "large text" settings set it. Each window is
laid out as at 100 % and drawn that much larger, no control lies over
another or outside its window, every caption is drawn whole, and the
chooser's end heights and the logo's bounce scale with the window."""

import subprocess
import time

from desktop_themes import luminances, ratio
from harness import TITLE, check, desktop_case
from accessibility import AccessibilityBus
from screen import Screen

AUTHOR = "Orvik Rozaraded"

# name: (scale, environment, Xft.dpi or None)
SCALES = {
    "125_dpi": (1.25, {}, 120),
    "150_dpi": (1.5, {}, 144),
    "150_factor": (1.5, {"QT_SCALE_FACTOR": "1.5"}, None),
    "175_factor": (1.75, {"QT_SCALE_FACTOR": "1.75"}, None),
    "200_factor": (2.0, {"QT_SCALE_FACTOR": "2"}, None),
}

# Controls a window is made of; the panels and the client area hold them.
CONTROL_ROLES = ("label", "push button", "radio button", "link", "text", "spin button", "combo box",
                 "check box", "image", "icon", "status bar")
CAPTION_ROLES = ("label", "radio button", "link")


class Program:
    """One run of the program on the case's desktop."""

    def __init__(self, case, env):
        self.case = case
        self.process = case.session.launch("scheduler", [case.args.program], cwd=case.work, extra_env=env)
        case.scheduler = self.process
        self.main = case.screen.wait_window(TITLE, timeout=30)
        self.bus = AccessibilityBus(case.session.env, self.process.pid)
        case.screen.activate(self.main)

    def end(self):
        self.process.terminate()
        self.process.wait(10)
        self.case.screen.wait_gone(self.main)


def layout(screen, window_id, frame):
    """The window's size on screen in pixels, and each control's place
    within it as the accessibility bus gives it, by role and name."""
    fx, fy, _, _ = frame.extents()
    places = {}
    for node in frame.walk():
        if node.role in CONTROL_ROLES and node.has("showing") and not node.children():
            x, y, w, h = node.extents()
            key = (node.role, node.name)
            places.setdefault(key, []).append((x - fx, y - fy, w, h))
    return screen.geometry(window_id)[2:], frame.extents()[2:], places


def overlaps(places, size):
    """Controls over one another or outside the window."""
    found = []
    boxes = [(key, rect) for key, rects in places.items() for rect in rects]
    width, height = size
    for index, (key, (x, y, w, h)) in enumerate(boxes):
        if x < 0 or y < 0 or x + w > width or y + h > height:
            found.append("%s %r leaves the window" % key)
        for other, (ox, oy, ow, oh) in boxes[index + 1:]:
            # A period field's arrows sit on its edge, as one control.
            if other[1].startswith(key[1] + " ") or key[1].startswith(other[1] + " "):
                continue
            if x < ox + ow and ox < x + w and y < oy + oh and oy < y + h:
                found.append("%s %r lies over %s %r" % (key + other))
    return found


def ink_widths(shot, places, origin, scale):
    """The width on screen of each caption's ink, found in its control's
    place and a little beside it, by role and name."""
    widths = {}
    ox, oy = origin
    margin = round(2 * scale)
    for (role, name), rects in places.items():
        if role not in CAPTION_ROLES or not name:
            continue
        x, y, w, h = rects[0]
        rect = (ox + round(x * scale) - margin, oy + round(y * scale), round(w * scale) + 2 * margin,
                round(h * scale))
        values = luminances(shot, rect)
        background = sorted(values)[len(values) // 2]
        width = rect[2]
        inked = [column for column in range(width)
                 if any(ratio(v, background) >= 2.0 for v in values[column::width])]
        widths[(role, name)] = inked[-1] - inked[0] + 1 if inked else 0
    return widths


def cut_captions(widths, reference, scale):
    """Captions drawn narrower than their caption at 100 % grown to scale,
    as a caption cut off by its control is."""
    return ["%s %r is %d pixels wide, at 100 %% %d" % (key + (widths.get(key, 0), reference[key]))
            for key in reference if widths.get(key, 0) < reference[key] * scale - 2 * scale - 2]


def windows_of(program, screen):
    """(label, X window, bus frame) for the main window in both layouts, the
    About window and the author card, opened one after another by keys."""
    main = program.bus.window(TITLE, role="frame")
    yield "main-program", program.main, main
    screen.key("alt+d")
    program.bus.wait(lambda: main.find(role="text", name="Message Title").has("showing"),
                     "the message layout")
    time.sleep(1.0)  # the chooser grows to its end height
    yield "main-message", program.main, main
    screen.key("alt+t")
    program.bus.wait(lambda: not main.find(role="text", name="Message Title").has("showing"),
                     "the program layout")
    time.sleep(1.0)
    screen.key("ctrl+d")
    about_id = screen.wait_window("About", timeout=10)
    screen.wait_active(about_id)
    about = program.bus.window("About", role="dialog")
    yield "about", about_id, about
    about.find(role="push button", name="Next").do("Press")
    card = program.bus.window(AUTHOR, role="dialog", timeout=10)
    program.bus.wait(lambda: card.has("active"), "the author card to open")
    # The card's title on screen is "About" too; the bus names it after the author.
    yield "card", screen.wait_window("About", timeout=10, exclude=(about_id,)), card


def logo_travel(program, screen, seconds=2.0):
    """The About window's logo places, sampled while it bounces, within the
    window's bounds on the bus."""
    about = program.bus.window("About", role="dialog")
    fx, fy, fw, fh = about.extents()
    logos = [n for n in about.walk() if n.role == "image"]
    check(len(logos) == 1, "the About window's logo is on the accessibility bus")
    places = []
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        x, y, w, h = logos[0].extents()
        places.append((x - fx, y - fy, w, h))
        time.sleep(0.1)
    return places, (fw, fh)


def scaled_like_reference(case, scale, env, dpi):
    case.session.start()
    screen = case.screen = Screen(case.session.env, case.args.shots, case.name)
    reference_program = Program(case, {})
    reference, reference_ink = {}, {}
    for label, window, frame in windows_of(reference_program, screen):
        reference[label] = layout(screen, window, frame)
        reference_ink[label] = ink_widths(screen.screenshot(label + "-100"), reference[label][2],
                                          screen.geometry(window)[:2], 1.0)
    problems = []
    for label, (_, logical, places) in reference.items():
        problems += ["at 100 %%, %s: %s" % (label, p) for p in overlaps(places, logical)]
    reference_program.end()

    if dpi:
        subprocess.run(["xrdb", "-merge"], input="Xft.dpi: %d\n" % dpi, text=True, check=True,
                       env=case.session.env, timeout=10)
    program = Program(case, env)
    for label, window, frame in windows_of(program, screen):
        drawn, logical, places = layout(screen, window, frame)
        ref_drawn, ref_logical, ref_places = reference[label]
        expected = tuple(round(v * scale) for v in ref_drawn)
        if any(abs(a - b) > 2 for a, b in zip(drawn, expected)):
            problems.append("%s is %dx%d pixels on screen, not %dx%d" % ((label,) + drawn + expected))
        # The bus rounds the window's size on screen back to whole units.
        if any(abs(a - b) > 1 for a, b in zip(logical, ref_logical)):
            problems.append("%s measures %r on the bus, at 100 %% %r" % (label, logical, ref_logical))
        for key in sorted(set(places) | set(ref_places)):
            here, there = places.get(key, []), ref_places.get(key, [])
            # The logo bounces: its place is checked below.
            if key[0] == "image":
                continue
            if len(here) != len(there) or any(abs(a - b) > 1 for r, q in zip(here, there) for a, b in zip(r, q)):
                problems.append("%s: %s %r is at %r, at 100 %% %r" % ((label,) + key + (here, there)))
        problems += ["%s: %s" % (label, p) for p in overlaps(places, logical)]
        shot = screen.screenshot("%s-%d" % (label, round(scale * 100)))
        widths = ink_widths(shot, places, screen.geometry(window)[:2], scale)
        problems += ["%s: caption cut: %s" % (label, p) for p in cut_captions(widths, reference_ink[label], scale)]
        if label == "about":
            travel, bounds = logo_travel(program, screen)
            check(len({p[:2] for p in travel}) > 1, "the logo moves")
            problems += ["the logo left the About window at %r" % (p,) for p in travel
                         if p[0] < 0 or p[1] < 0 or p[0] + p[2] > bounds[0] or p[1] + p[3] > bounds[1]]
    check(not problems, "at %d %%:\n  %s" % (round(scale * 100), "\n  ".join(problems)))


def declare(name):
    scale, env, dpi = SCALES[name]

    def case(case):
        scaled_like_reference(case, scale, env, dpi)
    case.__name__ = "case_scale_" + name
    case.__doc__ = "The three windows at %d %% laid out as at 100 %%." % round(scale * 100)
    desktop_case()(case)


for _name in SCALES:
    declare(_name)
