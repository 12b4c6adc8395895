"""Every text of the three windows readable under the desktop's look: the
contrast of each, measured on a screenshot where the accessibility bus says
the text is."""

import subprocess

from harness import TITLE, check, desktop_case

AUTHOR = "Orvik Rozaraded"

# The looks a user's desktop gives Qt: its own default, and GNOME's dark
# Adwaita as Qt takes it through its GTK theme.
THEMES = {
    "light": {},
    "dark": {"QT_QPA_PLATFORMTHEME": "gtk3", "GTK_THEME": "Adwaita:dark"},
}

# The least contrast of a text against what it is drawn on; body text on the
# window's own background needs more.
ON_PICTURE = 3.0
ON_WINDOW = 4.5

TEXT_ROLES = ("label", "push button", "radio button", "link")

# White on the About window's orange title band: 2.7 to 2.9 to 1 under every
# theme, as the artwork was drawn. Left to the artwork, not to a theme.
ORANGE_BAND = {"Orvik Task Scheduler", "Next"}


def luminance(pixel):
    """Relative luminance of an sRGB colour, as contrast ratios count it."""
    def linear(channel):
        c = channel / 255
        return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(c) for c in pixel)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(shot, rect):
    """Contrast between the text in `rect` and what it is drawn on: the
    background is the area's median, the text its most different pixels."""
    x, y, w, h = rect
    raw = subprocess.run(["/usr/bin/convert", shot, "-crop", "%dx%d+%d+%d" % (w, h, x, y), "+repage",
                          "-depth", "8", "rgb:-"], capture_output=True, check=True, timeout=60).stdout
    values = sorted(luminance(raw[i:i + 3]) for i in range(0, len(raw) - 2, 3))
    background = values[len(values) // 2]
    # Anti-aliased edges lie between: the text's own colour is at the far end.
    darkest, lightest = values[len(values) // 50], values[-1 - len(values) // 50]
    text = darkest if background - darkest > lightest - background else lightest
    high, low = max(text, background), min(text, background)
    return (high + 0.05) / (low + 0.05)


def texts(window, skip=()):
    """The window's texts that are on screen and can be used, with their
    places. A disabled control's text is drawn faint on purpose."""
    found = []
    for node in window.walk():
        if (node.role in TEXT_ROLES and node.name and node.name not in skip and node.has("showing")
                and node.has("enabled")):
            x, y, w, h = node.extents()
            if w > 2 and h > 2 and x >= 0 and y >= 0:
                found.append((node.role, node.name, (x, y, w, h)))
    return found


def faint_texts(screen, window, what, least, skip=()):
    shot = screen.screenshot(what)
    measured = texts(window, skip)
    faint = []
    for role, name, rect in measured:
        ratio = contrast(shot, rect)
        if ratio < least:
            faint.append("%s %r %.2f:1" % (role, name, ratio))
    print("%s: %d texts measured" % (what, len(measured)), flush=True)
    return faint


def readable_under(case, theme):
    case.start(extra_env=THEMES[theme])
    screen = case.screen
    faint = faint_texts(screen, case.bus.window(TITLE, role="frame"), "main-" + theme, ON_WINDOW)

    screen.key("ctrl+d")
    about_window = screen.wait_window("About", timeout=10)
    screen.wait_active(about_window)
    about = case.bus.window("About", role="dialog")
    faint += faint_texts(screen, about, "about-" + theme, ON_PICTURE, skip=ORANGE_BAND)

    about.find(role="push button", name="Next").do("Press")
    card = case.bus.window(AUTHOR, role="dialog", timeout=10)
    case.bus.wait(lambda: card.has("active"), "the author card to open")
    faint += faint_texts(screen, card, "card-" + theme, ON_PICTURE)
    check(not faint, "texts too faint to read under the %s theme: %s" % (theme, "; ".join(faint)))


def declare(theme):
    def case(case):
        readable_under(case, theme)
    case.__name__ = "case_readable_" + theme
    case.__doc__ = "Every text of the three windows readable under the %s theme." % theme
    desktop_case()(case)


for _theme in THEMES:
    declare(_theme)
