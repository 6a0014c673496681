// Helper for the window tests and the start-up measurement: renders an asset tree offscreen,
// finds the launcher's window, takes screenshots, compares images, closes the window the way a
// window manager does, and times a cold start.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/renderer.h"
#include "support/ScreenPlay.h"
#include "support/StageScene.h"

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

int usage() {
    std::fputs(
        "usage: app_xtool render TREE OUT.png\n"
        "       app_xtool locate TREE NAME      (prints the stage centre of a clip)\n"
        "       app_xtool where LESSON SECTION HOPS PATH\n"
        "                                       (the stage centre of a clip of a screen reached\n"
        "                                        as a child reaches it: SECTION a1..a4 or -,\n"
        "                                        then Next HOPS times; PATH as the player's)\n"
        "       app_xtool play LESSON SECTION HOPS SCRIPT OUT.png\n"
        "                                       (that screen after the player's commands of\n"
        "                                        SCRIPT, ';' between them, rendered)\n"
        "       app_xtool find PID TIMEOUT_MS   (waits for the process's window to show a\n"
        "                                        frame, prints its id)\n"
        "       app_xtool shot WINDOW|root OUT.png\n"
        "       app_xtool compare A.png B.png [TOLERANCE [MAX_BAD_FRACTION]]\n"
        "       app_xtool close WINDOW          (asks the window to close, as a WM would)\n"
        "       app_xtool startup PROGRAM ARGS...  (cold start to first frame, resident memory)\n",
        stderr);
    return 2;
}

struct Display_ {
    Display* d = XOpenDisplay(nullptr);
    ~Display_() {
        if (d != nullptr) {
            XCloseDisplay(d);
        }
    }
};

int ignoreErrors(Display*, XErrorEvent*) {
    return 0;
}

std::optional<unsigned long> pidOf(Display* d, Window w) {
    Atom pidAtom = XInternAtom(d, "_NET_WM_PID", True);
    if (pidAtom == None) {
        return std::nullopt;
    }
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(d, w, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) != Success ||
        data == nullptr) {
        return std::nullopt;
    }
    std::optional<unsigned long> pid;
    if (count == 1 && format == 32) {
        pid = *reinterpret_cast<unsigned long*>(data);
    }
    XFree(data);
    return pid;
}

// The screenshot of a mapped window as an image (black where it is not drawn).
app::SurfacePtr capture(Display* d, Window w) {
    XWindowAttributes attrs;
    if (XGetWindowAttributes(d, w, &attrs) == 0 || attrs.map_state != IsViewable) {
        return nullptr;
    }
    XImage* image = XGetImage(d, w, 0, 0, static_cast<unsigned>(attrs.width),
                              static_cast<unsigned>(attrs.height), AllPlanes, ZPixmap);
    if (image == nullptr) {
        return nullptr;
    }
    app::SurfacePtr out(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, attrs.width, attrs.height));
    unsigned char* data = cairo_image_surface_get_data(out.get());
    const int stride = cairo_image_surface_get_stride(out.get());
    for (int y = 0; y < attrs.height; ++y) {
        auto* row =
            reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < attrs.width; ++x) {
            const unsigned long px = XGetPixel(image, x, y);
            const auto r = static_cast<std::uint32_t>((px & image->red_mask) >> 16);
            const auto g = static_cast<std::uint32_t>((px & image->green_mask) >> 8);
            const auto b = static_cast<std::uint32_t>(px & image->blue_mask);
            row[x] = 0xFF000000u | (r << 16) | (g << 8) | b;
        }
    }
    cairo_surface_mark_dirty(out.get());
    XDestroyImage(image);
    return out;
}

// A frame has been presented once most of the window is no longer the initial black.
bool showsFrame(cairo_surface_t* s) {
    const int w = cairo_image_surface_get_width(s);
    const int h = cairo_image_surface_get_height(s);
    int lit = 0;
    int seen = 0;
    for (int y = 0; y < h; y += 7) {
        for (int x = 0; x < w; x += 7) {
            ++seen;
            lit += (apptest::pixelAt(s, x, y) & 0xFFFFFF) != 0 ? 1 : 0;
        }
    }
    return seen > 0 && lit * 2 > seen;
}

std::optional<Window> windowOf(Display* d, unsigned long pid) {
    Window root = DefaultRootWindow(d);
    Window parent = 0;
    Window* children = nullptr;
    unsigned int n = 0;
    std::optional<Window> found;
    if (XQueryTree(d, root, &root, &parent, &children, &n) != 0) {
        for (unsigned int i = 0; i < n && !found; ++i) {
            if (pidOf(d, children[i]) == pid) {
                XWindowAttributes attrs;
                if (XGetWindowAttributes(d, children[i], &attrs) != 0 &&
                    attrs.map_state == IsViewable) {
                    found = children[i];
                }
            }
        }
        XFree(children);
    }
    return found;
}

// Polls until the process's window shows a frame; the window, or nullopt after the timeout.
std::optional<Window> waitForFrame(Display* d, unsigned long pid, double timeoutMs,
                                   Clock::time_point t0) {
    while (msSince(t0) < timeoutMs) {
        if (auto w = windowOf(d, pid)) {
            app::SurfacePtr shot = capture(d, *w);
            if (shot && showsFrame(shot.get())) {
                return w;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return std::nullopt;
}

bool sendClose(Display* d, Window w) {
    XEvent ev{};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = w;
    ev.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    ev.xclient.data.l[1] = CurrentTime;
    const bool ok = XSendEvent(d, w, False, NoEventMask, &ev) != 0;
    XFlush(d);
    return ok;
}

long residentKb(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    return -1;
}

int render(const char* tree, const char* out) {
    apptest::StageScene scene(tree);
    if (!scene.root) {
        std::fprintf(stderr, "app_xtool: %s/index.json did not load\n", tree);
        return 1;
    }
    app::Renderer renderer;
    app::SurfacePtr image = renderer.renderImage(scene.runtime->stage(), scene.stage);
    return apptest::savePng(image.get(), out) ? 0 : 1;
}

int locate(const char* tree, const char* name) {
    apptest::StageScene scene(tree);
    rt::Clip* clip = scene.root ? apptest::findClip(scene.runtime->stage(), name) : nullptr;
    const auto box = clip != nullptr ? clip->bounds() : std::nullopt;
    if (!box) {
        std::fprintf(stderr, "app_xtool: no clip %s with a shape in %s\n", name, tree);
        return 1;
    }
    std::printf("%d %d\n", static_cast<int>(box->x + box->width / 2),
                static_cast<int>(box->y + box->height / 2));
    return 0;
}

std::unique_ptr<apptest::ScreenPlay> reach(char** argv) {
    const std::string section = argv[3];
    return std::make_unique<apptest::ScreenPlay>(std::atoi(argv[2]), section == "-" ? "" : section,
                                                 std::atoi(argv[4]));
}

int where(char** argv) {
    const auto play = reach(argv);
    const rt::ClipPtr clip = play->find(argv[5]);
    if (!play->error.empty() || !clip || !clip->bounds()) {
        std::fprintf(stderr, "app_xtool: no clip %s with a shape there %s\n", argv[5],
                     play->error.c_str());
        return 1;
    }
    std::printf("%s\n", play->centre(argv[5]).c_str());
    return 0;
}

int play(char** argv) {
    const auto screen = reach(argv);
    std::string script = argv[5];
    std::replace(script.begin(), script.end(), ';', '\n');
    if (!screen->run(script)) {
        std::fprintf(stderr, "app_xtool: %s\n", screen->error.c_str());
        return 1;
    }
    app::Renderer renderer;
    app::SurfacePtr image = renderer.renderImage(screen->stage(), screen->stageInfo());
    return apptest::savePng(image.get(), argv[6]) ? 0 : 1;
}

int compare(int argc, char** argv) {
    app::SurfacePtr a = apptest::loadPng(argv[2]);
    app::SurfacePtr b = apptest::loadPng(argv[3]);
    if (!a || !b) {
        std::fprintf(stderr, "app_xtool: cannot read %s or %s\n", argv[2], argv[3]);
        return 1;
    }
    const int tolerance = argc > 4 ? std::atoi(argv[4]) : 48;
    const double maxBad = argc > 5 ? std::atof(argv[5]) : 0.002;
    const apptest::ImageDiff diff = apptest::compareImages(a.get(), b.get(), tolerance);
    if (!diff.sameSize) {
        std::fprintf(stderr, "app_xtool: %s is %dx%d, %s is %dx%d\n", argv[2],
                     cairo_image_surface_get_width(a.get()),
                     cairo_image_surface_get_height(a.get()), argv[3],
                     cairo_image_surface_get_width(b.get()),
                     cairo_image_surface_get_height(b.get()));
        return 1;
    }
    std::printf("max channel difference %d, mean %.3f, pixels off %.4f%%\n", diff.maxChannelDiff,
                diff.meanChannelDiff, diff.badFraction * 100);
    return diff.badFraction <= maxBad && diff.meanChannelDiff <= 2.0 ? 0 : 1;
}

int startup(char** argv) {
    Display_ display;
    if (display.d == nullptr) {
        std::fputs("app_xtool: no X display\n", stderr);
        return 1;
    }
    XSetErrorHandler(ignoreErrors);
    const Clock::time_point t0 = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execv(argv[2], argv + 2);
        _exit(127);
    }
    const auto window = waitForFrame(display.d, static_cast<unsigned long>(pid), 20000, t0);
    const double firstFrame = msSince(t0);
    if (!window) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        std::fputs("app_xtool: no frame within 20 s\n", stderr);
        return 1;
    }
    const long rssAtFrame = residentKb(pid);
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const long rssLater = residentKb(pid);
    sendClose(display.d, *window);
    int status = 0;
    waitpid(pid, &status, 0);
    std::printf(
        "first frame after %.1f ms; VmRSS %ld kB at the first frame, %ld kB 1 s later; "
        "exit status %d\n",
        firstFrame, rssAtFrame, rssLater, WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        return usage();
    }
    const std::string cmd = argv[1];
    if (cmd == "render" && argc == 4) {
        return render(argv[2], argv[3]);
    }
    if (cmd == "locate" && argc == 4) {
        return locate(argv[2], argv[3]);
    }
    if (cmd == "where" && argc == 6) {
        return where(argv);
    }
    if (cmd == "play" && argc == 7) {
        return play(argv);
    }
    if (cmd == "compare" && argc >= 4) {
        return compare(argc, argv);
    }
    if (cmd == "startup" && argc >= 3) {
        return startup(argv);
    }
    if (((cmd == "find" || cmd == "shot") && argc == 4) || (cmd == "close" && argc == 3)) {
        Display_ display;
        if (display.d == nullptr) {
            std::fputs("app_xtool: no X display\n", stderr);
            return 1;
        }
        XSetErrorHandler(ignoreErrors);
        if (cmd == "find") {
            const auto w = waitForFrame(display.d, std::strtoul(argv[2], nullptr, 10),
                                        std::atof(argv[3]), Clock::now());
            if (!w) {
                std::fputs("app_xtool: no window with a frame\n", stderr);
                return 1;
            }
            std::printf("%lu\n", *w);
            return 0;
        }
        const Window w = std::string(argv[2]) == "root" ? DefaultRootWindow(display.d)
                                                        : std::strtoul(argv[2], nullptr, 0);
        if (cmd == "close") {
            return sendClose(display.d, w) ? 0 : 1;
        }
        app::SurfacePtr shot = capture(display.d, w);
        return shot && apptest::savePng(shot.get(), argv[3]) ? 0 : 1;
    }
    return usage();
}
