// Helper for the window tests and the start-up measurement: renders an asset tree offscreen,
// finds the launcher's window, takes screenshots, compares images, closes the window the way a
// window manager does, and times a cold start.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <dirent.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/letterbox.h"
#include "app/renderer.h"
#include "app/x11_window.h"
#include "support/ScreenPlay.h"
#include "support/StageScene.h"

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// Returns 2 so that callers can pass it on as the exit status, apart from the 1 of a command that
// ran and failed.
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
        "       app_xtool class WINDOW          (prints WM_CLASS's instance and class, and\n"
        "                                        whether the window sets an icon of its own)\n"
        "       app_xtool startup PROGRAM ARGS...  (cold start to first frame, resident memory,\n"
        "                                           stale pixels over an earlier window)\n"
        "       app_xtool wm TIMEOUT_MS         (waits for a window manager)\n"
        "       app_xtool x11-errors            (the launcher's X error handler)\n"
        "       app_xtool drag [XSERVER_PID] -- PROGRAM ARGS...  (the CPU time of a drag's\n"
        "                                        frames in the launcher, and in the X server)\n",
        stderr);
    return 2;
}

// Holds the connection for the length of a command, so that early returns close it too. `d` is
// null when no display could be opened, which each command checks before its first X call.
struct Display_ {
    Display* d = XOpenDisplay(nullptr);
    ~Display_() {
        if (d != nullptr) {
            XCloseDisplay(d);
        }
    }
};

// Xlib's own handler ends the program on an error. The windows looked at here belong to others and
// can vanish between two calls; with the error ignored, the call reports failure and its caller
// deals with that.
int ignoreErrors(Display*, XErrorEvent*) {
    return 0;
}

std::optional<unsigned long> pidOf(Display* d, Window w) {
    // True asks only for an atom that exists already. If no client has ever named it, no window
    // can carry the property.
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
        // Xlib hands over 32-bit property items as an array of long, also where long has 64 bits,
        // hence the cast to unsigned long.
        pid = *reinterpret_cast<unsigned long*>(data);
    }
    XFree(data);
    return pid;
}

// The screenshot of a mapped window as an image (black where it is not drawn).
// `bandRows` > 0 reads only that many rows across the middle of what is on the screen, and
// returns them alone: a look that does not cost the time of reading a whole 4K window.
app::SurfacePtr capture(Display* d, Window w, int bandRows = 0) {
    XWindowAttributes attrs;
    // A window that is not viewable, itself or through an unmapped parent, has no picture to read:
    // XGetImage would raise an error.
    if (XGetWindowAttributes(d, w, &attrs) == 0 || attrs.map_state != IsViewable) {
        return nullptr;
    }
    // Only the part on the screen can be read (a window manager may place a window partly off
    // it); the rest stays black.
    int rootX = 0;
    int rootY = 0;
    Window child = 0;
    // Gives the place of the window's top-left corner on the root window. With an 800 wide window
    // on a 1920 wide screen, rootX = -100 leaves columns 100 to 799 readable, and rootX = 1500
    // leaves 0 to 419.
    XTranslateCoordinates(d, w, DefaultRootWindow(d), 0, 0, &rootX, &rootY, &child);
    const int screenW = DisplayWidth(d, DefaultScreen(d));
    const int screenH = DisplayHeight(d, DefaultScreen(d));
    const int left = std::max(0, -rootX);
    int top = std::max(0, -rootY);
    const int right = std::min(attrs.width, screenW - rootX);
    int bottom = std::min(attrs.height, screenH - rootY);
    // Centres the band in the visible rows: with rows 0 to 599 visible and a band of 64, top
    // becomes (0 + 600 - 64) / 2 = 268 and bottom 332. A visible part no higher than the band is
    // taken whole.
    if (bandRows > 0 && bottom - top > bandRows) {
        top = (top + bottom - bandRows) / 2;
        bottom = top + bandRows;
    }
    if (right <= left || bottom <= top) {
        return nullptr;
    }
    XImage* image = XGetImage(d, w, left, top, static_cast<unsigned>(right - left),
                              static_cast<unsigned>(bottom - top), AllPlanes, ZPixmap);
    if (image == nullptr) {
        return nullptr;
    }
    // For a band, row 0 of the result is row `top` of the window. Otherwise rows keep their place
    // in the window, so that a full screenshot has the window's size even when part of it is off
    // the screen.
    const int firstRow = bandRows > 0 ? top : 0;
    const int rows = bandRows > 0 ? bottom - top : attrs.height;
    app::SurfacePtr out(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, attrs.width, rows));
    unsigned char* data = cairo_image_surface_get_data(out.get());
    const int stride = cairo_image_surface_get_stride(out.get());
    std::memset(data, 0, static_cast<std::size_t>(stride) * rows);
    for (int y = top; y < bottom; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(
            data + static_cast<std::ptrdiff_t>(y - firstRow) * stride);
        for (int x = left; x < right; ++x) {
            const unsigned long px = XGetPixel(image, x - left, y - top);
            // The masks come from the image but the shifts are fixed, so this holds for visuals
            // with 8 bits a channel laid out as 0xRRGGBB.
            const auto r = static_cast<std::uint32_t>((px & image->red_mask) >> 16);
            const auto g = static_cast<std::uint32_t>((px & image->green_mask) >> 8);
            const auto b = static_cast<std::uint32_t>(px & image->blue_mask);
            row[x] = 0xFF000000u | (r << 16) | (g << 8) | b;
        }
    }
    // The pixels were written behind cairo's back; it has to be told before it uses the surface
    // again.
    cairo_surface_mark_dirty(out.get());
    XDestroyImage(image);
    return out;
}

// The colour of the window that `startup` puts on the screen before the program starts: in the
// program's window it is a stale pixel.
constexpr std::uint32_t kCoverColor = 0xFF0000;

// One sampled pixel of exactly the cover's colour is enough. Only every 7th pixel of every 7th row
// is read, so a patch less than 7 pixels wide or high can slip between the samples.
bool anyStale(cairo_surface_t* s) {
    const int w = cairo_image_surface_get_width(s);
    const int h = cairo_image_surface_get_height(s);
    for (int y = 0; y < h; y += 7) {
        for (int x = 0; x < w; x += 7) {
            if ((apptest::pixelAt(s, x, y) & 0xFFFFFF) == kCoverColor) {
                return true;
            }
        }
    }
    return false;
}

// The rows across the middle of a window that a look for its first frame reads.
constexpr int kLookRows = 64;

// A frame has been presented once most of the window (or of the rows read) is no longer the
// initial black (nor stale pixels).
bool showsFrame(cairo_surface_t* s) {
    // Samples as anyStale does and asks for more than half. A band of 800 by 64 gives 115 * 10 =
    // 1150 samples, of which at least 576 must be lit. Cover-coloured samples count as seen but
    // not as lit, so a window still showing the cover does not pass for drawn.
    const int w = cairo_image_surface_get_width(s);
    const int h = cairo_image_surface_get_height(s);
    int lit = 0;
    int seen = 0;
    for (int y = 0; y < h; y += 7) {
        for (int x = 0; x < w; x += 7) {
            ++seen;
            const std::uint32_t rgb = apptest::pixelAt(s, x, y) & 0xFFFFFF;
            lit += rgb != 0 && rgb != kCoverColor ? 1 : 0;
        }
    }
    return seen > 0 && lit * 2 > seen;
}

// The process's viewable window among `parent`'s descendants (a window manager puts a frame of
// its own around it).
std::optional<Window> windowUnder(Display* d, Window parent, unsigned long pid, int depth) {
    Window root = 0;
    Window up = 0;
    Window* children = nullptr;
    unsigned int n = 0;
    std::optional<Window> found;
    if (XQueryTree(d, parent, &root, &up, &children, &n) != 0) {
        for (unsigned int i = 0; i < n && !found; ++i) {
            // A window without a pid compares unequal, as an empty optional never equals a number,
            // and is searched further down.
            if (pidOf(d, children[i]) == pid) {
                XWindowAttributes attrs;
                if (XGetWindowAttributes(d, children[i], &attrs) != 0 &&
                    attrs.map_state == IsViewable) {
                    // Taken only when viewable. A matching window that is not mapped yet is passed
                    // over without a look at its children, and the search goes on with its
                    // siblings.
                    found = children[i];
                }
            } else if (depth > 0) {
                found = windowUnder(d, children[i], pid, depth - 1);
            }
        }
        XFree(children);
    }
    return found;
}

std::optional<Window> windowOf(Display* d, unsigned long pid) {
    // Depth 2 covers three levels: the root's children, their children and the children of those.
    // That leaves room for a window manager's frame with one more window inside it.
    return windowUnder(d, DefaultRootWindow(d), pid, 2);
}

// Polls until the process's window shows a frame; the window, or nullopt after the timeout.
// `staleLooks` counts the looks at the window that found stale pixels.
std::optional<Window> waitForFrame(Display* d, unsigned long pid, double timeoutMs,
                                   Clock::time_point t0, int* staleLooks = nullptr) {
    // The window is looked up afresh each round, because it may not exist yet or may still be
    // unmapped. The time runs from the caller's t0, so whatever passed before this call counts
    // towards the timeout.
    while (msSince(t0) < timeoutMs) {
        if (auto w = windowOf(d, pid)) {
            app::SurfacePtr shot = capture(d, *w, kLookRows);
            // Checked before the stale pixels, so the look that finds the frame ends the wait and
            // is not counted as stale.
            if (shot && showsFrame(shot.get())) {
                return w;
            }
            if (shot && staleLooks != nullptr && anyStale(shot.get())) {
                ++*staleLooks;
            }
        }
        // The pause, with the time a look takes, bounds how finely the moment of the first frame
        // can be told.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return std::nullopt;
}

// Sends the message by which a window manager asks a window to close; the program then ends in its
// own way and its exit status can be judged. True means that the event went out, not that the
// window closed.
bool sendClose(Display* d, Window w) {
    XEvent ev{};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = w;
    ev.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    ev.xclient.data.l[1] = CurrentTime;
    const bool ok = XSendEvent(d, w, False, NoEventMask, &ev) != 0;
    // Without the flush the event could stay in Xlib's buffer: callers go on to block in waitpid,
    // where no further X call would send it.
    XFlush(d);
    return ok;
}

// "INSTANCE CLASS ICON": the window's WM_CLASS, and "own-icon" or "no-icon" for _NET_WM_ICON.
bool printClass(Display* d, Window w) {
    XClassHint hint{};
    if (XGetClassHint(d, w, &hint) == 0) {
        std::fputs("app_xtool: the window has no WM_CLASS\n", stderr);
        return false;
    }
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const Atom iconAtom = XInternAtom(d, "_NET_WM_ICON", False);
    // Two items are enough to learn whether the property is there; the icon's pixels are not
    // needed. For a missing property the call still succeeds, with a count of 0, hence the second
    // test.
    const bool ownIcon = XGetWindowProperty(d, w, iconAtom, 0, 2, False, AnyPropertyType, &type,
                                            &format, &count, &after, &data) == Success &&
                         count > 0;
    if (data != nullptr) {
        XFree(data);
    }
    std::printf("%s %s %s\n", hint.res_name, hint.res_class, ownIcon ? "own-icon" : "no-icon");
    XFree(hint.res_name);
    XFree(hint.res_class);
    return true;
}

// Reads the resident size that the kernel reports in kB. -1 means that the process is gone or its
// status has no such line.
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
    // The search starts at the stage, not at the shell's root, so clips beside the shell are found
    // too. Without a started shell it is skipped.
    rt::Clip* clip = scene.root ? apptest::findClip(scene.runtime->stage(), name) : nullptr;
    const auto box = clip != nullptr ? clip->bounds() : std::nullopt;
    if (!box) {
        std::fprintf(stderr, "app_xtool: no clip %s with a shape in %s\n", name, tree);
        return 1;
    }
    // Truncated to whole pixels: a box at x = 100 with a width of 51 has its centre at 125.5 and
    // prints 125.
    std::printf("%d %d\n", static_cast<int>(box->x + box->width / 2),
                static_cast<int>(box->y + box->height / 2));
    return 0;
}

// Reads the arguments that `where` and `play` share: lesson, section and hops in argv[2] to
// argv[4]. "-" becomes the empty section, which stops at the lesson's menu.
std::unique_ptr<apptest::ScreenPlay> reach(char** argv) {
    const std::string section = argv[3];
    return std::make_unique<apptest::ScreenPlay>(std::atoi(argv[2]), section == "-" ? "" : section,
                                                 std::atoi(argv[4]));
}

int where(char** argv) {
    const auto play = reach(argv);
    const rt::ClipPtr clip = play->find(argv[5]);
    // `error` tells of a click that failed on the way to the screen, where a clip of that name
    // could belong to another screen. The bounds are tested because centre() would otherwise
    // answer "0 0".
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
    // The player takes one command a line, while the whole script comes as a single argument. A
    // ';' can therefore not be part of a command.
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
    // The tolerance is per channel. With the default share of 0.002, a picture of 800 by 600 may
    // have 960 of its 480000 pixels off by more than 48.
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
    // The mean catches what the tolerance lets through: if every channel were off by 10, no pixel
    // would be bad, yet the mean of 10 is over the limit of 2.
    return diff.badFraction <= maxBad && diff.meanChannelDiff <= 2.0 ? 0 : 1;
}

// Covers the screen in red, starts the program and polls its window from outside until a frame
// shows, then reads its memory twice and closes it. Stale looks are printed but do not change the
// exit status, which depends on the program's own.
int startup(char** argv) {
    Display_ display;
    if (display.d == nullptr) {
        std::fputs("app_xtool: no X display\n", stderr);
        return 1;
    }
    XSetErrorHandler(ignoreErrors);
    // An earlier window, all red, where the program's window will show: whatever of it the
    // program's window shows before its first frame is stale.
    const int screen = DefaultScreen(display.d);
    const Window cover = XCreateSimpleWindow(
        display.d, DefaultRootWindow(display.d), 0, 0,
        static_cast<unsigned>(DisplayWidth(display.d, screen)),
        static_cast<unsigned>(DisplayHeight(display.d, screen)), 0, 0, kCoverColor);
    XMapRaised(display.d, cover);
    // Makes the server take the cover before the clock starts, so that its cost is not counted as
    // the program's.
    XSync(display.d, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // placed by a window manager
    int staleLooks = 0;
    // Taken before the fork, so that the time includes creating the process and loading the
    // program.
    const Clock::time_point t0 = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        // argv ends with a null pointer, so argv + 2 is already the argument list that execv
        // wants, with the program's path first.
        execv(argv[2], argv + 2);
        // Reached only if execv failed. _exit leaves without flushing or cleaning up what the
        // child shares with its parent. The parent does not notice this at once: it sees no window
        // and waits out its 20 s.
        _exit(127);
    }
    const auto window =
        waitForFrame(display.d, static_cast<unsigned long>(pid), 20000, t0, &staleLooks);
    const double firstFrame = msSince(t0);
    if (!window) {
        kill(pid, SIGTERM);
        // Collects the ended child, which would otherwise stay as a zombie until this program
        // exits.
        waitpid(pid, nullptr, 0);
        std::fputs("app_xtool: no frame within 20 s\n", stderr);
        return 1;
    }
    const long rssAtFrame = residentKb(pid);
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const long rssLater = residentKb(pid);
    sendClose(display.d, *window);
    int status = 0;
    // Blocks until the program has ended by itself after the close request. The status tells a
    // normal exit from a death by signal, which is printed as -1 and counts as a failure.
    waitpid(pid, &status, 0);
    XDestroyWindow(display.d, cover);
    XSync(display.d, False);
    std::printf(
        "first frame after %.1f ms; VmRSS %ld kB at the first frame, %ld kB 1 s later; "
        "stale looks %d; exit status %d\n",
        firstFrame, rssAtFrame, rssLater, staleLooks, WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : 1;
}

// The CPU time a process has used so far, all its threads, in ms.
double cpuMs(pid_t pid) {
    // Each thread has a directory under task, and the first number of its schedstat is its time on
    // the CPU in nanoseconds. A thread that has ended drops out of the sum, so a difference of two
    // readings covers the threads alive at both or started in between.
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    double ns = 0;
    if (DIR* dir = opendir(tasks.c_str())) {
        while (const dirent* entry = readdir(dir)) {
            if (entry->d_name[0] == '.') {
                continue;
            }
            std::ifstream in(tasks + "/" + entry->d_name + "/schedstat");
            double onCpu = 0;
            // A thread can end between the listing and this read; it then adds nothing.
            if (in >> onCpu) {
                ns += onCpu;
            }
        }
        closedir(dir);
    }
    // From nanoseconds to milliseconds. An unreadable task directory gives 0.
    return ns / 1e6;
}

// Presses, moves and releases the pointer as a hand does, through the X server's test input.
struct Pointer {
    Display* d;
    int originX = 0;  // the stage's top-left corner on the screen
    int originY = 0;
    app::Letterbox box;

    // Takes stage coordinates, scales and rounds them, then adds the stage's corner on the screen:
    // with a scale of 1.5 and originX = 100, stage x = 201 becomes 301.5, rounded to 302, and
    // lands on 402.
    void moveTo(double stageX, double stageY) const {
        XTestFakeMotionEvent(
            d, DefaultScreen(d), originX + static_cast<int>(std::lround(stageX * box.scaleX)),
            originY + static_cast<int>(std::lround(stageY * box.scaleY)), CurrentTime);
        // Sends the motion now; left in Xlib's buffer, the moves of a drag would arrive in a bunch
        // instead of one a frame.
        XFlush(d);
    }
    void button(bool down) const {
        XTestFakeButtonEvent(d, 1, down ? True : False, CurrentTime);
        XFlush(d);
    }
    // The pauses set move, press and release apart in time, so the program can take in each before
    // the next arrives.
    void click(double stageX, double stageY) const {
        moveTo(stageX, stageY);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        button(true);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        button(false);
    }
};

// Reads back the "X Y" text of centre(). A clip that is not there gives 0, 0, the stage's corner.
std::pair<double, double> centreOf(const apptest::ScreenPlay& play, const std::string& path) {
    double x = 0;
    double y = 0;
    std::sscanf(play.centre(path).c_str(), "%lf %lf", &x, &y);
    return {x, y};
}

// The launcher as a child uses it: the opening panel closed, lesson 14's games opened, then a
// tile dragged to and fro for 96 frames at the stage's frame rate. Prints the CPU time the
// launcher (and the X server, when its pid is given) spent over the drag, per frame.
int drag(int argc, char** argv) {
    // The server's pid may be left out: in "drag -- PROGRAM" the dashes are argv[2], in "drag 1234
    // -- PROGRAM" they are argv[3]. Either way the program starts right after them, and at least
    // its name must follow.
    int at = 2;
    pid_t server = 0;
    if (at < argc && std::strcmp(argv[at], "--") != 0) {
        server = static_cast<pid_t>(std::atol(argv[at++]));
    }
    if (at >= argc || std::strcmp(argv[at], "--") != 0 || at + 1 >= argc) {
        return usage();
    }
    char** program = argv + at + 1;
    Display_ display;
    if (display.d == nullptr) {
        std::fputs("app_xtool: no X display\n", stderr);
        return 1;
    }
    XSetErrorHandler(ignoreErrors);
    // The program's own clips cannot be asked for their places, so headless copies of its screens
    // are. `menu` stops at the lesson's menu and supplies the four places to click; `game` goes
    // one click further and supplies the tile. Both are built before the fork, so a tree that does
    // not open is noticed before anything is started.
    const apptest::ScreenPlay menu(14, "");
    const apptest::ScreenPlay game(14, "a3");
    if (!menu.find("menu/a3") || !game.find("screen/btn0")) {
        std::fputs("app_xtool: lesson 14's games did not open headless\n", stderr);
        return 1;
    }
    const pid_t pid = fork();
    if (pid == 0) {
        execv(program[0], program);
        _exit(127);
    }
    const auto window =
        waitForFrame(display.d, static_cast<unsigned long>(pid), 20000, Clock::now());
    if (!window) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        std::fputs("app_xtool: no frame within 20 s\n", stderr);
        return 1;
    }
    XWindowAttributes attrs;
    XGetWindowAttributes(display.d, *window, &attrs);
    Pointer pointer{display.d, 0, 0, {}};
    const rt::StageInfo& info = game.stageInfo();
    // The stage may fill only part of the window. fit gives the scale and the offset of the stage
    // inside it, and translating that offset to the root window gives the corner from which
    // Pointer counts.
    pointer.box = app::Letterbox::fit(attrs.width, attrs.height, info.width, info.height);
    Window child = 0;
    XTranslateCoordinates(
        display.d, *window, DefaultRootWindow(display.d), static_cast<int>(pointer.box.offsetX),
        static_cast<int>(pointer.box.offsetY), &pointer.originX, &pointer.originY, &child);
    // Nothing tells from outside when the program has finished changing screens, hence a fixed
    // pause after each step.
    const auto settle = [] { std::this_thread::sleep_for(std::chrono::milliseconds(600)); };
    // The clicks that ScreenPlay makes for lesson 14: (14 - 1) / 14 is page 0 and (14 - 1) % 14 is
    // button 13. The order matters, as each click opens what the next one needs.
    for (const char* path : {"shell/mcIntro2/btn", "shell/btnPage0", "shell/btn13", "menu/a3"}) {
        const auto [x, y] = centreOf(menu, path);
        pointer.click(x, y);
        settle();
    }
    const auto [x0, y0] = centreOf(game, "screen/btn0");
    pointer.moveTo(x0, y0);
    settle();
    // The press and its pause come before the first CPU reading, so that picking up the tile is
    // not counted as part of the drag.
    pointer.button(true);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));

    constexpr int kFrames = 96;
    const double period = 1000.0 / info.frameRate;
    const double launcherBefore = cpuMs(pid);
    const double serverBefore = server != 0 ? cpuMs(server) : 0;
    const Clock::time_point t0 = Clock::now();
    double x = x0;
    double y = y0;
    for (int i = 0; i < kFrames; ++i) {
        // To and fro, 6 and 5 stage pixels a frame, as the frame benchmark's drag.
        const double sign = (i / 16) % 2 == 0 ? 1 : -1;
        // The sign turns every 16 frames: frames 0 to 15 carry the tile 96 pixels right and 80 up,
        // frames 16 to 31 bring it back. 96 frames make three round trips, so it ends where it
        // began.
        x += 6 * sign;
        y -= 5 * sign;
        pointer.moveTo(x, y);
        // Each wake-up is reckoned from t0 and not from the last one, so a late frame does not
        // push back those after it.
        std::this_thread::sleep_until(
            t0 + std::chrono::duration_cast<Clock::duration>(
                     std::chrono::duration<double, std::milli>(period * (i + 1))));
    }
    // The readings are taken before the release, so dropping the tile and closing the program stay
    // out of the figures.
    const double wall = msSince(t0);
    const double launcher = cpuMs(pid) - launcherBefore;
    const double xserver = server != 0 ? cpuMs(server) - serverBefore : 0;
    pointer.button(false);
    settle();
    sendClose(display.d, *window);
    int status = 0;
    waitpid(pid, &status, 0);
    // The number of frame periods that passed, not of moves sent: at a period of 40 ms, a drag of
    // 4000 ms counts as 100 frames. If the loop runs late, the CPU time is still spread over the
    // real time.
    const double frames = wall / period;
    std::printf(
        "drag %dx%d: %.0f frames in %.0f ms; launcher CPU %.3f ms a frame, X server %.3f ms a "
        "frame; exit status %d\n",
        attrs.width, attrs.height, frames, wall, launcher / frames, xserver / frames,
        WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : 1;
}

// Waits until a window manager has announced itself on the root window.
// The launcher's X error handling: an event sent to a window that is gone (SDL's wake-up of its
// event loop as the window closes) ends nothing, and every other error still reaches the handler
// there was before (here one that counts, in the place of Xlib's, which ends the program).
int otherErrors = 0;
int countError(Display*, XErrorEvent*) {
    ++otherErrors;
    return 0;
}
int x11Errors() {
    // Must come before the launcher's handler is set, because that one passes errors on to the
    // handler it finds in place.
    XSetErrorHandler(countError);
    app::ignoreWakeUpsOfAGoneWindow();
    Display_ display;
    if (display.d == nullptr) {
        std::fputs("app_xtool: no X display\n", stderr);
        return 1;
    }
    const Window gone =
        XCreateSimpleWindow(display.d, DefaultRootWindow(display.d), 0, 0, 10, 10, 0, 0, 0);
    // From here on the id names no window, so each request that uses it makes the server answer
    // with an error.
    XDestroyWindow(display.d, gone);
    XEvent wakeUp{};
    wakeUp.xclient.type = ClientMessage;
    wakeUp.xclient.window = gone;
    wakeUp.xclient.format = 32;
    XSendEvent(display.d, gone, False, NoEventMask, &wakeUp);
    // Errors arrive some time after the request. The sync waits until the server has handled
    // everything sent, so the counter read next is final for the wake-up.
    XSync(display.d, False);
    const int afterWakeUp = otherErrors;
    // A different request on the same dead window: its error must be passed on. The test passes
    // with 0 errors counted before it and exactly 1 after.
    XMapWindow(display.d, gone);
    XSync(display.d, False);
    std::printf("errors passed on: %d after the wake-up, %d after a map of the gone window\n",
                afterWakeUp, otherErrors);
    return afterWakeUp == 0 && otherErrors == 1 ? 0 : 1;
}

// Polls the root window for the property by which a window manager makes itself known. Only its
// presence with one window id is tested; the window it names is not looked at.
int waitForWindowManager(double timeoutMs) {
    Display_ display;
    if (display.d == nullptr) {
        std::fputs("app_xtool: no X display\n", stderr);
        return 1;
    }
    // False creates the atom if no one has yet, so it is valid for the whole loop even when the
    // window manager starts later.
    const Atom check = XInternAtom(display.d, "_NET_SUPPORTING_WM_CHECK", False);
    const Clock::time_point t0 = Clock::now();
    while (msSince(t0) < timeoutMs) {
        Atom type = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        const bool found =
            XGetWindowProperty(display.d, DefaultRootWindow(display.d), check, 0, 1, False,
                               XA_WINDOW, &type, &format, &count, &after, &data) == Success &&
            count == 1;
        // Freed in every round, found or not, as each successful read can hand over a new buffer.
        if (data != nullptr) {
            XFree(data);
        }
        if (found) {
            return 0;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::fputs("app_xtool: no window manager\n", stderr);
    return 1;
}

}  // namespace

// Picks the command by name and number of arguments together, so a known command with a wrong
// count falls through to the usage text. The commands that act on an existing window share one
// connection and error handler near the end.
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
    if (cmd == "drag" && argc >= 4) {
        return drag(argc, argv);
    }
    if (cmd == "x11-errors" && argc == 2) {
        return x11Errors();
    }
    if (cmd == "wm" && argc == 3) {
        return waitForWindowManager(std::atof(argv[2]));
    }
    if (((cmd == "find" || cmd == "shot") && argc == 4) ||
        ((cmd == "close" || cmd == "class") && argc == 3)) {
        Display_ display;
        if (display.d == nullptr) {
            std::fputs("app_xtool: no X display\n", stderr);
            return 1;
        }
        XSetErrorHandler(ignoreErrors);
        if (cmd == "find") {
            // The time starts here, since the process was started by someone else: the timeout
            // counts from this call and not from the program's start.
            const auto w = waitForFrame(display.d, std::strtoul(argv[2], nullptr, 10),
                                        std::atof(argv[3]), Clock::now());
            if (!w) {
                std::fputs("app_xtool: no window with a frame\n", stderr);
                return 1;
            }
            std::printf("%lu\n", *w);
            return 0;
        }
        // Base 0 takes the id in decimal, as `find` prints it, or in hexadecimal with 0x, as X
        // tools commonly show it.
        const Window w = std::string(argv[2]) == "root" ? DefaultRootWindow(display.d)
                                                        : std::strtoul(argv[2], nullptr, 0);
        if (cmd == "close") {
            return sendClose(display.d, w) ? 0 : 1;
        }
        if (cmd == "class") {
            return printClass(display.d, w) ? 0 : 1;
        }
        // Without a band the whole window is read. The result is null for a window that is not
        // viewable or lies wholly off the screen, which ends in exit status 1.
        app::SurfacePtr shot = capture(display.d, w);
        return shot && apptest::savePng(shot.get(), argv[3]) ? 0 : 1;
    }
    return usage();
}
