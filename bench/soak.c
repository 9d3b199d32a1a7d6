/* A long session: N clicks on seeded random keys of the calculator, every
 * message box answered with Return, through XTest as a user clicks.
 *
 *   soak KEYS_FILE CLICKS SEED PROGRAM...     (SEED 0: the keys in turn)
 *
 * KEYS_FILE: one key a line, "label x y" (the key's centre in the window)
 * and one line "display x y w h" (the main display's area in the window).
 * Prints, every 1000 clicks, "mem CLICKS RSS_KIB RSSANON_KIB"; for each click
 * that changed the main display "lat MS", the time from the button's release
 * to the first DAMAGE in the display's area after which its pixels differ;
 * at the end "boxes N" and "cpu_per_click MS", the program's CPU time (user
 * and system) over the clicks.
 */
#define _DEFAULT_SOURCE
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>

#include "xevents.h"

enum { kMaxKeys = 64 };
struct Key {
    char label[16];
    int x, y;
};

/* CPU time the program has used, user and system, in ms. */
static double cpu_ms_of(pid_t pid)
{
    char path[64], buffer[1024];
    snprintf(path, sizeof path, "/proc/%d/stat", (int)pid);
    FILE* f = fopen(path, "r");
    if (!f) return -1;
    size_t n = fread(buffer, 1, sizeof buffer - 1, f);
    fclose(f);
    buffer[n] = 0;
    const char* p = strrchr(buffer, ')'); /* the name may hold blanks */
    unsigned long utime = 0, stime = 0;
    if (!p || sscanf(p + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &utime,
                     &stime) != 2)
        return -1;
    return (double)(utime + stime) * 1000.0 / (double)sysconf(_SC_CLK_TCK);
}

/* The display's pixels, as a flat copy. */
static char* grab(Display* dpy, Window w, int x, int y, int width, int height, size_t* size)
{
    XImage* image = XGetImage(dpy, w, x, y, (unsigned)width, (unsigned)height, AllPlanes, ZPixmap);
    if (!image) return NULL;
    *size = (size_t)image->bytes_per_line * (size_t)image->height;
    char* copy = malloc(*size);
    memcpy(copy, image->data, *size);
    XDestroyImage(image);
    return copy;
}

static Window find_top_level(Display* dpy, Window root, double deadline)
{
    XEvent ev;
    while (wait_event(dpy, &ev, deadline)) {
        if (ev.type == MapNotify && ev.xmap.event == root && !ev.xmap.override_redirect) {
            return ev.xmap.window;
        }
    }
    return 0;
}

static void press_return(Display* dpy)
{
    const KeyCode code = XKeysymToKeycode(dpy, XK_Return);
    XTestFakeKeyEvent(dpy, code, True, 0);
    XTestFakeKeyEvent(dpy, code, False, 0);
    XFlush(dpy);
}

int main(int argc, char** argv)
{
    if (argc < 5) {
        fprintf(stderr, "usage: soak KEYS_FILE CLICKS SEED PROGRAM...\n");
        return 2;
    }
    setvbuf(stdout, NULL, _IOLBF, 0);
    struct Key keys[kMaxKeys];
    int key_count = 0, dx = 0, dy = 0, dw = 0, dh = 0;
    FILE* f = fopen(argv[1], "r");
    if (!f) return 2;
    char label[16];
    int a, b, c, d;
    while (fscanf(f, "%15s %d %d", label, &a, &b) == 3) {
        if (strcmp(label, "display") == 0 && fscanf(f, "%d %d", &c, &d) == 2) {
            dx = a, dy = b, dw = c, dh = d;
        } else if (key_count < kMaxKeys) {
            strcpy(keys[key_count].label, label);
            keys[key_count].x = a;
            keys[key_count].y = b;
            ++key_count;
        }
    }
    fclose(f);
    const long clicks = atol(argv[2]);
    unsigned seed = (unsigned)atol(argv[3]);

    Display* dpy = XOpenDisplay(NULL);
    int damage_event, damage_error;
    if (!dpy || !XDamageQueryExtension(dpy, &damage_event, &damage_error)) {
        fprintf(stderr, "soak: no X display with DAMAGE\n");
        return 2;
    }
    Window root = DefaultRootWindow(dpy);
    XSelectInput(dpy, root, SubstructureNotifyMask);
    XSync(dpy, False);
    pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[4], argv + 4);
        _exit(127);
    }
    Window window = find_top_level(dpy, root, now_ms() + 20000);
    if (!window) {
        fprintf(stderr, "soak: no window\n");
        kill(pid, SIGKILL);
        return 1;
    }
    Damage damage = XDamageCreate(dpy, window, XDamageReportRawRectangles);
    /* Drawn: nothing repainted for 200 ms. */
    wait_quiet(dpy, damage_event, 200, now_ms() + 10000);

    long boxes = 0;
    const double cpu_before = cpu_ms_of(pid);
    for (long i = 1; i <= clicks; ++i) {
        /* Seed 0: the keys in turn, as listed. */
        const struct Key* key =
            &keys[seed == 0 ? (i - 1) % key_count : rand_r(&seed) % (unsigned)key_count];
        size_t size = 0, after_size = 0;
        char* before = grab(dpy, window, dx, dy, dw, dh, &size);
        XSync(dpy, False);
        XEvent ev;
        while (XPending(dpy)) XNextEvent(dpy, &ev); /* drop old damage */
        XDamageSubtract(dpy, damage, None, None);

        click(dpy, window, key->x, key->y);
        const double released = now_ms();
        /* A click that changes no display: 50 ms is many times the slowest
         * repaint seen. */
        const double deadline = released + 50;
        double latency = -1;
        Window box = 0;
        int returned = 0;
        while (latency < 0 && wait_event(dpy, &ev, box ? released + 5000 : deadline)) {
            if (ev.type == MapNotify && ev.xmap.event == root && ev.xmap.window != window &&
                !ev.xmap.override_redirect) {
                /* Return goes to the box once it has the focus. */
                box = ev.xmap.window;
                ++boxes;
                XSelectInput(dpy, box, FocusChangeMask | StructureNotifyMask);
                Window focus;
                int revert;
                XGetInputFocus(dpy, &focus, &revert);
                if (focus == box) {
                    press_return(dpy);
                    returned = 1;
                }
            } else if (ev.type == FocusIn && box && ev.xfocus.window == box && !returned) {
                press_return(dpy);
                returned = 1;
            } else if (ev.type == UnmapNotify && box && ev.xunmap.window == box) {
                break; /* answered; a refused digit changes no display */
            } else if (ev.type == damage_event + XDamageNotify) {
                XDamageNotifyEvent* n = (XDamageNotifyEvent*)&ev;
                const XRectangle* r = &n->area;
                const int top = dy;
                if (r->x < dx + dw && r->x + r->width > dx && r->y < top + dh &&
                    r->y + r->height > top) {
                    char* after = grab(dpy, window, dx, top, dw, dh, &after_size);
                    if (before && after && (after_size != size || memcmp(before, after, size)))
                        latency = now_ms() - released;
                    free(after);
                }
            }
        }
        free(before);
        if (latency >= 0) printf("lat %.3f\n", latency);
        if (i % 1000 == 0) {
            printf("mem %ld %ld %ld\n", i, proc_kib(pid, "status", "VmRSS"),
                   proc_kib(pid, "status", "RssAnon"));
            fflush(stdout);
        }
    }
    printf("boxes %ld\n", boxes);
    printf("cpu_per_click %.3f\n", (cpu_ms_of(pid) - cpu_before) / (double)clicks);
    kill(pid, SIGTERM);
    waitpid(pid, NULL, 0);
    return 0;
}
