// close_window TITLE: waits up to 20 s (times HEXCALC_TIME_SCALE, under an
// emulator) for a window of that title to be shown, then asks it to close as a window manager's
// close box does (a WM_DELETE_WINDOW client message). Exits 1 when no such window is shown.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "x_close.h"

namespace {

bool Viewable(Display* display, Window window)
{
    XWindowAttributes attributes{};
    return XGetWindowAttributes(display, window, &attributes) != 0 &&
           attributes.map_state == IsViewable;
}

// A shown window of that title: once it is viewable, the program has set
// its protocols and answers the message.
Window FindByTitle(Display* display, Window parent, const char* title)
{
    char* name = nullptr;
    if (XFetchName(display, parent, &name) != 0 && name != nullptr) {
        const bool match = std::strcmp(name, title) == 0;
        XFree(name);
        if (match && Viewable(display, parent)) {
            return parent;
        }
    }
    Window root = 0;
    Window up = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    Window found = 0;
    if (XQueryTree(display, parent, &root, &up, &children, &count) != 0) {
        for (unsigned int i = 0; i < count && found == 0; ++i) {
            found = FindByTitle(display, children[i], title);
        }
        XFree(children);
    }
    return found;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: close_window TITLE\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "close_window: no X display\n");
        return 2;
    }
    Window window = 0;
    const char* scaleText = std::getenv("HEXCALC_TIME_SCALE");
    const int scale = scaleText != nullptr && std::atoi(scaleText) > 0 ? std::atoi(scaleText) : 1;
    for (int tries = 0; tries < 200 * scale && window == 0; ++tries) {
        window = FindByTitle(display, DefaultRootWindow(display), argv[1]);
        if (window == 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }
    if (window == 0) {
        std::fprintf(stderr, "close_window: no window \"%s\"\n", argv[1]);
        return 1;
    }
    send_close(display, window);
    XCloseDisplay(display);
    return 0;
}
