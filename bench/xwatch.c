/* Starts a program and times, from its exec, the mapping of its first
 * top-level window and the first pixels drawn into it, by listening for X
 * events (MapNotify on the root window, DAMAGE on the new window). A second
 * later it reads the program's resident memory, then closes the window and
 * waits for the program to end.
 *
 *   xwatch delete PROGRAM...              close with WM_DELETE_WINDOW
 *   xwatch menu:X1,Y1,X2,Y2 PROGRAM...    close by clicking two points of the
 *                                         window (a menu, then its item)
 * Prints: map_ms paint_ms rss_kib pss_kib exit_status
 */
#define _DEFAULT_SOURCE
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/XTest.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include "xevents.h"

/* Wine creates InputOnly top-levels, which DAMAGE cannot watch: that
 * refusal is no fault of the program's; any other X error still ends it. */
static int damage_opcode;
static int (*default_handler)(Display*, XErrorEvent*);
static int ignore_damage_refusals(Display* dpy, XErrorEvent* error)
{
    if (error->request_code == damage_opcode && error->error_code == BadMatch) return 0;
    return default_handler(dpy, error);
}

int main(int argc, char** argv)
{
    if (argc < 3) {
        fprintf(stderr, "usage: xwatch delete|menu:X1,Y1,X2,Y2 PROGRAM...\n");
        return 2;
    }
    Display* dpy = XOpenDisplay(NULL);
    if (!dpy) {
        fprintf(stderr, "xwatch: no X display\n");
        return 2;
    }
    int damage_event, damage_error;
    if (!XDamageQueryExtension(dpy, &damage_event, &damage_error)) {
        fprintf(stderr, "xwatch: no DAMAGE extension\n");
        return 2;
    }
    int first_event, first_error;
    XQueryExtension(dpy, "DAMAGE", &damage_opcode, &first_event, &first_error);
    default_handler = XSetErrorHandler(ignore_damage_refusals);
    Window root = DefaultRootWindow(dpy);
    XSelectInput(dpy, root, SubstructureNotifyMask);
    XSync(dpy, False);

    double start = now_ms();
    pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }

    Window mapped = 0;
    double map_ms = -1, paint_ms = -1;
    double deadline = start + 20000;
    XEvent ev;
    while (paint_ms < 0 && wait_event(dpy, &ev, deadline)) {
        if (ev.type == CreateNotify && !ev.xcreatewindow.override_redirect) {
            /* Watch every new top-level from its creation, so that no early
             * drawing is missed. */
            XDamageCreate(dpy, ev.xcreatewindow.window, XDamageReportNonEmpty);
        } else if (ev.type == MapNotify && ev.xmap.event == root && !mapped &&
                   !ev.xmap.override_redirect) {
            mapped = ev.xmap.window;
            map_ms = now_ms() - start;
        } else if (ev.type == damage_event + XDamageNotify) {
            XDamageNotifyEvent* d = (XDamageNotifyEvent*)&ev;
            if (mapped && d->drawable == mapped) paint_ms = now_ms() - start;
        }
    }
    if (paint_ms < 0) {
        fprintf(stderr, "xwatch: no window painted within 20 s\n");
        kill(pid, SIGKILL);
        return 1;
    }

    /* The memory a second after the first pixels: the figure's definition. */
    usleep(1000 * 1000);
    const long rss = proc_kib(pid, "smaps_rollup", "Rss");
    const long pss = proc_kib(pid, "smaps_rollup", "Pss");

    int x1, y1, x2, y2;
    if (sscanf(argv[1], "menu:%d,%d,%d,%d", &x1, &y1, &x2, &y2) == 4) {
        click(dpy, mapped, x1, y1);
        if (!wait_popup(dpy, root, now_ms() + 5000)) {
            fprintf(stderr, "xwatch: the menu did not open\n");
        }
        click(dpy, mapped, x2, y2);
    } else {
        send_close(dpy, mapped);
    }

    int status = 0;
    for (int i = 0; i < 100 && waitpid(pid, &status, WNOHANG) == 0; ++i) usleep(50 * 1000);
    if (waitpid(pid, &status, WNOHANG) == 0 && kill(pid, 0) == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        fprintf(stderr, "xwatch: the program did not end when closed\n");
        status = -1;
    }
    printf("%.1f %.1f %ld %ld %d\n", map_ms, paint_ms, rss, pss,
           status >= 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    return 0;
}
