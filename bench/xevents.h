/* What the benchmarks' X programs share: a clock, waiting for one event
 * with a deadline, a real click through XTest, waiting for a popup to map
 * or for a window to stop drawing, the close box's message, and a program's
 * memory as /proc tells it. */
#pragma once
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <stdio.h>
#include <string.h>
#include <sys/types.h>
#include <time.h>

#include "x_close.h"

static inline double now_ms(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

static inline int wait_event(Display* dpy, XEvent* ev, double deadline)
{
    while (!XPending(dpy)) {
        int left = (int)(deadline - now_ms());
        if (left <= 0)
            return 0;
        struct pollfd p = {ConnectionNumber(dpy), POLLIN, 0};
        poll(&p, 1, left);
    }
    XNextEvent(dpy, ev);
    return 1;
}

static inline void click(Display* dpy, Window w, int x, int y)
{
    int rx, ry;
    Window child;
    XTranslateCoordinates(dpy, w, DefaultRootWindow(dpy), x, y, &rx, &ry, &child);
    XTestFakeMotionEvent(dpy, -1, rx, ry, 0);
    XTestFakeButtonEvent(dpy, 1, True, 0);
    XTestFakeButtonEvent(dpy, 1, False, 0);
    XFlush(dpy);
}

/* Waits for an override-redirect window (an opened menu) to be mapped; the
 * root window's SubstructureNotify must be selected. 0 at the deadline. */
static inline Window wait_popup(Display* dpy, Window root, double deadline)
{
    XEvent ev;
    while (wait_event(dpy, &ev, deadline)) {
        if (ev.type == MapNotify && ev.xmap.event == root && ev.xmap.override_redirect)
            return ev.xmap.window;
    }
    return 0;
}

/* Waits until DAMAGE (DAMAGE_EVENT, from XDamageQueryExtension) has reported
 * nothing for QUIET_MS: the window is drawn. 0 if it still drew at the
 * deadline. */
static inline int wait_quiet(Display* dpy, int damage_event, double quiet_ms, double deadline)
{
    XEvent ev;
    double last = now_ms();
    while (now_ms() - last < quiet_ms) {
        const double until = last + quiet_ms < deadline ? last + quiet_ms : deadline;
        if (wait_event(dpy, &ev, until)) {
            if (ev.type == damage_event + XDamageNotify)
                last = now_ms();
        } else if (now_ms() >= deadline) {
            return 0;
        }
    }
    return 1;
}

/* A field of /proc/PID/FILE in KiB ("VmRSS" of "status", "Pss" of
 * "smaps_rollup"), or -1. */
static inline long proc_kib(pid_t pid, const char* file, const char* field)
{
    char path[64], line[256];
    const size_t length = strlen(field);
    long value = -1;
    snprintf(path, sizeof path, "/proc/%d/%s", (int)pid, file);
    FILE* f = fopen(path, "r");
    if (!f)
        return -1;
    while (fgets(line, sizeof line, f)) {
        if (strncmp(line, field, length) == 0 && line[length] == ':')
            sscanf(line + length + 1, "%ld", &value);
    }
    fclose(f);
    return value;
}
