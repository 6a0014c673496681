// Apart from the rest of the launcher: the X11 headers define names (None, Status, Bool, ...)
// that would clash with ours.
#include "app/x11_window.h"

#include <SDL_syswm.h>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xproto.h>
#endif

namespace app {

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

struct X11Window {
    Display* display;
    Window window;
};

std::optional<X11Window> x11WindowOf(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
        return std::nullopt;
    }
    return X11Window{info.info.x11.display, info.info.x11.window};
}

// The window manager's names for what is asked of it, interned in one round trip.
struct WindowManagerAtoms {
    Atom supportingCheck;
    Atom supported;
    Atom state;
    Atom fullScreen;

    explicit WindowManagerAtoms(Display* display) {
        std::array<char*, 4> names{
            const_cast<char*>("_NET_SUPPORTING_WM_CHECK"), const_cast<char*>("_NET_SUPPORTED"),
            const_cast<char*>("_NET_WM_STATE"), const_cast<char*>("_NET_WM_STATE_FULLSCREEN")};
        std::array<Atom, 4> atoms{};
        XInternAtoms(display, names.data(), static_cast<int>(names.size()), False, atoms.data());
        supportingCheck = atoms[0];
        supported = atoms[1];
        state = atoms[2];
        fullScreen = atoms[3];
    }
};

// The values of a window's 32-bit property of the given type; none where it has no such
// property, or the window is gone (the error is the caller's to catch).
std::vector<unsigned long> propertyOf(Display* display, Window window, Atom property, Atom type) {
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long bytesAfter = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> values;
    if (XGetWindowProperty(display, window, property, 0, 1024, False, type, &actualType, &format,
                           &count, &bytesAfter, &data) == Success &&
        data != nullptr) {
        if (actualType == type && format == 32) {
            // Xlib hands 32-bit items as longs.
            const auto* items = reinterpret_cast<const unsigned long*>(data);
            values.assign(items, items + count);
        }
        XFree(data);
    }
    return values;
}

bool contains(const std::vector<unsigned long>& values, unsigned long value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

int ignoreXError(Display* /*display*/, XErrorEvent* /*error*/) {
    return 0;
}

// Whether a window manager that keeps windows in full screen is running: one that marks itself
// on the root window (and its own window, so that a mark left by one that is gone does not
// count) and names the full-screen state among those it supports.
bool fullScreenWindowManagerRuns(Display* display, const WindowManagerAtoms& atoms) {
    const Window root = DefaultRootWindow(display);
    const auto marked = propertyOf(display, root, atoms.supportingCheck, XA_WINDOW);
    if (marked.size() != 1) {
        return false;
    }
    // The marked window may be gone: Xlib's default handler would end the program for that.
    XSync(display, False);
    auto* previous = XSetErrorHandler(ignoreXError);
    const auto ownMark = propertyOf(display, marked[0], atoms.supportingCheck, XA_WINDOW);
    XSetErrorHandler(previous);
    return ownMark.size() == 1 && ownMark[0] == marked[0] &&
           contains(propertyOf(display, root, atoms.supported, XA_ATOM), atoms.fullScreen);
}

// The error handler there was before ignoreWakeUpsOfAGoneWindow: Xlib keeps one handler for the
// whole process, and calls it without any data of the caller's.
XErrorHandler handlerBeforeOurs = nullptr;

int passOnAllButWakeUpsOfAGoneWindow(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow && error->request_code == X_SendEvent) {
        return 0;
    }
    return handlerBeforeOurs != nullptr ? handlerBeforeOurs(display, error) : 0;
}

}  // namespace
#endif

void ignoreWakeUpsOfAGoneWindow() {
#if defined(SDL_VIDEO_DRIVER_X11)
    XErrorHandler previous = XSetErrorHandler(passOnAllButWakeUpsOfAGoneWindow);
    if (previous != passOnAllButWakeUpsOfAGoneWindow) {
        handlerBeforeOurs = previous;
    }
#endif
}

void fillUndrawnWithBlack(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    if (const auto x = x11WindowOf(window)) {
        XSetWindowBackground(x->display, x->window,
                             BlackPixel(x->display, DefaultScreen(x->display)));
    }
#else
    (void)window;
#endif
}

bool mapInFullScreen(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    if ((SDL_GetWindowFlags(window) & (SDL_WINDOW_SHOWN | SDL_WINDOW_FULLSCREEN)) != 0) {
        return false;
    }
    const auto x = x11WindowOf(window);
    if (!x) {
        return false;
    }
    const WindowManagerAtoms atoms(x->display);
    if (!fullScreenWindowManagerRuns(x->display, atoms)) {
        return false;
    }
    // The state a window is mapped with is the one the window manager gives it (SDL's own
    // states, if any, are kept).
    if (!contains(propertyOf(x->display, x->window, atoms.state, XA_ATOM), atoms.fullScreen)) {
        XChangeProperty(x->display, x->window, atoms.state, XA_ATOM, 32, PropModeAppend,
                        reinterpret_cast<const unsigned char*>(&atoms.fullScreen), 1);
    }
    return true;
#else
    (void)window;
    return false;
#endif
}

bool leaveUntoldFullScreen(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    if ((SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0) {
        return false;
    }
    const auto x = x11WindowOf(window);
    if (!x) {
        return false;
    }
    const WindowManagerAtoms atoms(x->display);
    if (!contains(propertyOf(x->display, x->window, atoms.state, XA_ATOM), atoms.fullScreen)) {
        return false;
    }
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = x->window;
    event.xclient.message_type = atoms.state;
    event.xclient.format = 32;
    event.xclient.data.l[0] = 0;  // remove the state
    event.xclient.data.l[1] = static_cast<long>(atoms.fullScreen);
    event.xclient.data.l[3] = 1;  // asked by the application
    XSendEvent(x->display, DefaultRootWindow(x->display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(x->display);
    return true;
#else
    (void)window;
    return false;
#endif
}

}  // namespace app
