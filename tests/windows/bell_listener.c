/* Counts the X server's bells: prints "bell" on a line of its own for each
 * XKB bell notification on the display of $DISPLAY, "ready" once it
 * listens. Wine sounds MessageBeep as an X bell, so this is what the
 * Windows program's beeps look like from outside. */

#include <X11/XKBlib.h>

#include <stdio.h>

int main(void)
{
    int event, error, major = XkbMajorVersion, minor = XkbMinorVersion;
    Display *display = XkbOpenDisplay(NULL, &event, &error, &major, &minor, NULL);
    if (!display)
        return 1;
    if (!XkbSelectEvents(display, XkbUseCoreKbd, XkbBellNotifyMask, XkbBellNotifyMask))
        return 1;
    printf("ready\n");
    fflush(stdout);
    for (;;) {
        XEvent next;
        XNextEvent(display, &next);
        if (next.type == event && ((XkbEvent *)&next)->any.xkb_type == XkbBellNotify) {
            printf("bell\n");
            fflush(stdout);
        }
    }
}
