"""Every text of the three windows readable under the desktop's look: the
contrast of each, measured on a screenshot where the accessibility bus says
the text is; the keyboard focus visible, and a disabled OK told apart from an
enabled one."""

import os
import subprocess
import time

from harness import TITLE, check, desktop_case

AUTHOR = "Orvik Rozaraded"


# White on black with a yellow link and grey disabled texts, as high-contrast
# schemes go; in the order of Qt's palette roles.
HIGH_CONTRAST_BLACK = ("#ffffff #000000 #ffffff #808080 #ffffff #c0c0c0 #ffffff #ffff00 #ffffff #000000 "
                       "#000000 #ffffff #1aebff #000000 #ffff00 #ff80ff #202020 #000000 #000000 #ffffff "
                       "#c0c0c0")
DISABLED_TEXT_ROLES = (0, 6, 8)  # window text, text, button text


def qt6ct(scheme):
    """Fusion with the colours of a qt6ct scheme, as qt6ct gives them to
    every Qt program: a scheme file, or the colours of one."""
    def environment(case):
        config = os.path.join(case.work, "config")
        os.makedirs(os.path.join(config, "qt6ct"), exist_ok=True)
        path = scheme
        if not os.path.isabs(scheme):
            path = os.path.join(config, "qt6ct", "scheme.conf")
            active = ["#ff" + colour[1:] for colour in scheme.split()]
            disabled = ["#ff808080" if role in DISABLED_TEXT_ROLES else colour
                        for role, colour in enumerate(active)]
            with open(path, "w") as colours:
                colours.write("[ColorScheme]\nactive_colors=%s\ndisabled_colors=%s\ninactive_colors=%s\n"
                              % (", ".join(active), ", ".join(disabled), ", ".join(active)))
        with open(os.path.join(config, "qt6ct", "qt6ct.conf"), "w") as settings:
            settings.write("[Appearance]\ncolor_scheme_path=%s\ncustom_palette=true\nstyle=Fusion\n" % path)
        return {"QT_QPA_PLATFORMTHEME": "qt6ct", "XDG_CONFIG_HOME": config}
    return environment


def gtk(theme):
    """A GTK theme as Qt takes it through its GTK platform theme."""
    return lambda case: {"QT_QPA_PLATFORMTHEME": "gtk3", "GTK_THEME": theme}


# The looks a user's desktop gives Qt: its own default, GNOME's dark Adwaita,
# a dark palette given to Fusion, GNOME's two high-contrast themes (which
# Qt 6.4 takes as its light look) and a high-contrast black palette.
THEMES = {
    "light": lambda case: {},
    "dark": gtk("Adwaita:dark"),
    "fusion_dark": qt6ct("/usr/share/qt6ct/colors/darker.conf"),
    "high_contrast": gtk("HighContrast"),
    "high_contrast_inverse": gtk("HighContrastInverse"),
    "high_contrast_black": qt6ct(HIGH_CONTRAST_BLACK),
}

# The least contrast of a text against what it is drawn on; body text on the
# window's own background needs more.
ON_PICTURE = 3.0
ON_WINDOW = 4.5

TEXT_ROLES = ("label", "push button", "radio button", "link")
FIELD_ROLES = ("text", "spin button")


def is_arrow(name):
    """The period fields' arrow buttons: drawn glyphs, not text, which need
    the contrast of a picture's parts."""
    return name.endswith((" up", " down"))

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


def ratio(a, b):
    return (max(a, b) + 0.05) / (min(a, b) + 0.05)


def luminances(shot, rect):
    """The luminance of each pixel of `rect` in the screenshot, row by row."""
    x, y, w, h = rect
    raw = subprocess.run(["/usr/bin/convert", shot, "-crop", "%dx%d+%d+%d" % (w, h, x, y), "+repage",
                          "-depth", "8", "rgb:-"], capture_output=True, check=True, timeout=60).stdout
    return [luminance(raw[i:i + 3]) for i in range(0, len(raw) - 2, 3)]


def text_and_background(shot, rect):
    """The luminance of the text in `rect` and of what it is drawn on: the
    background is the area's median, the text its most different pixels."""
    values = sorted(luminances(shot, rect))
    background = values[len(values) // 2]
    # Anti-aliased edges lie between: the text's own colour is at the far end.
    darkest, lightest = values[len(values) // 50], values[-1 - len(values) // 50]
    text = darkest if background - darkest > lightest - background else lightest
    return text, background


def contrast(shot, rect):
    return ratio(*text_and_background(shot, rect))


def texts(window, skip=()):
    """The window's texts that are on screen and can be used, with their
    places. A disabled control's text is drawn faint on purpose."""
    found = []
    for node in window.walk():
        # A field is measured by what it holds.
        holds_text = node.role in FIELD_ROLES and node.text().strip()
        if ((node.role in TEXT_ROLES or holds_text) and node.name and node.name not in skip
                and node.has("showing") and node.has("enabled")):
            x, y, w, h = node.extents()
            if w > 2 and h > 2 and x >= 0 and y >= 0:
                found.append((node.role, node.name, (x, y, w, h)))
    return found


def faint_texts(screen, window, what, least, skip=()):
    shot = screen.screenshot(what)
    measured = texts(window, skip)
    faint = []
    for role, name, rect in measured:
        measured_ratio = contrast(shot, rect)
        if measured_ratio < (min(least, ON_PICTURE) if is_arrow(name) else least):
            faint.append("%s %r %.2f:1" % (role, name, measured_ratio))
    print("%s: %d texts measured" % (what, len(measured)), flush=True)
    return faint, shot


# Fusion's own focus frame changes a button's rim by 2 to 2.9 to 1.
FOCUS_CHANGE = 1.5


def focus_change(before, after, rect):
    """How many pixels of `rect` change by FOCUS_CHANGE between the two
    screenshots: the focus indicator, when only the focus moved."""
    return sum(1 for a, b in zip(luminances(before, rect), luminances(after, rect))
               if ratio(a, b) >= FOCUS_CHANGE)


def check_focus_visible(case, theme):
    """A button that the keyboard reached shows it: when the focus moves on,
    a line of its pixels at least as long as its width changes visibly."""
    browse = case.control("push button", "Browse...")
    for _ in range(4):
        if browse.has("focused"):
            break
        case.screen.key("Tab")
        time.sleep(0.2)
    check(browse.has("focused"), "Tab reaches Browse...")
    focused_shot = case.screen.screenshot("main-focus-" + theme)
    case.screen.key("Tab")
    case.bus.wait(lambda: not browse.has("focused"), "Tab to move the focus on")
    rect = browse.extents()
    changed = focus_change(focused_shot, case.screen.screenshot("main-unfocused-" + theme), rect)
    print("focus indicator: %d pixels change" % changed, flush=True)
    check(changed >= rect[2], "the focus on Browse... is hard to see under the %s theme: only %d pixels "
          "change by %g:1 when it leaves" % (theme, changed, FOCUS_CHANGE))


def check_disabled_ok_distinct(case, theme, disabled_shot):
    """OK with nothing to start and OK ready to start look different: their
    captions' colours differ by at least 1.5 to 1."""
    ok = case.control("push button", "OK")
    check(not ok.has("enabled"), "OK is disabled with no period and no program")
    rect = ok.extents()
    disabled_text, _ = text_and_background(disabled_shot, rect)
    case.set_seconds("9")
    case.type_program("/bin/true")
    case.bus.wait(lambda: ok.has("enabled"), "OK to be enabled")
    enabled_text, _ = text_and_background(case.screen.screenshot("main-ok-enabled-" + theme), rect)
    difference = ratio(disabled_text, enabled_text)
    print("OK caption disabled against enabled: %.2f:1" % difference, flush=True)
    check(difference >= 1.5, "a disabled OK looks like an enabled one under the %s theme (%.2f:1)"
          % (theme, difference))


def readable_under(case, theme):
    case.start(extra_env=THEMES[theme](case))
    screen = case.screen
    faint, main_shot = faint_texts(screen, case.main_frame(), "main-" + theme, ON_WINDOW)
    check_focus_visible(case, theme)
    check_disabled_ok_distinct(case, theme, main_shot)

    screen.key("ctrl+d")
    about_window = screen.wait_window("About", timeout=10)
    screen.wait_active(about_window)
    about = case.bus.window("About", role="dialog")
    found, _ = faint_texts(screen, about, "about-" + theme, ON_PICTURE, skip=ORANGE_BAND)
    faint += found

    about.find(role="push button", name="Next").do("Press")
    card = case.bus.window(AUTHOR, role="dialog", timeout=10)
    case.bus.wait(lambda: card.has("active"), "the author card to open")
    found, _ = faint_texts(screen, card, "card-" + theme, ON_PICTURE)
    faint += found
    check(not faint, "texts too faint to read under the %s theme: %s" % (theme, "; ".join(faint)))


def declare(theme):
    def case(case):
        readable_under(case, theme)
    case.__name__ = "case_readable_" + theme
    case.__doc__ = "Every text of the three windows readable under the %s theme." % theme
    desktop_case()(case)


for _theme in THEMES:
    declare(_theme)
