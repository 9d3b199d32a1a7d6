/* What a window manager's close box sends a window: a WM_DELETE_WINDOW
 * client message. Shared by the close helper of the tests and the
 * benchmarks; plain C, Xlib only. */
#pragma once
#include <X11/Xlib.h>
#include <string.h>  // NOLINT(modernize-deprecated-headers): plain C, shared with the benchmarks

static inline void send_close(Display* dpy, Window window)
{
    XEvent message;
    memset(&message, 0, sizeof message);
    message.xclient.type = ClientMessage;
    message.xclient.window = window;
    message.xclient.message_type = XInternAtom(dpy, "WM_PROTOCOLS", False);
    message.xclient.format = 32;
    message.xclient.data.l[0] = (long)XInternAtom(dpy, "WM_DELETE_WINDOW", False);
    message.xclient.data.l[1] = CurrentTime;
    XSendEvent(dpy, window, False, NoEventMask, &message);
    XFlush(dpy);
}
