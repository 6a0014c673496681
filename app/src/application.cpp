#include "app/application.h"

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/frame_clock.h"
#include "app/memory_pages.h"
#include "app/mixer_sound.h"
#include "app/renderer.h"
#include "app/text_layout.h"
#include "app/x11_window.h"
#include "system/classes.h"
#include "system/shell.h"

namespace app {

namespace {
constexpr const char* kWindowTitle = "Volume 8";

double nowMs() {
    return static_cast<double>(SDL_GetPerformanceCounter()) * 1000.0 /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

// Settings that spare SDL's video set-up work this launcher has no use for. Set before any
// other thread runs: the environment is changed.
void spareNeedlessVideoSetUp() {
    SDL_SetHint(SDL_HINT_APP_NAME, "volume8");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // SDL connects to the session's D-Bus (screen saver, input methods). A session without a
    // bus address would have libdbus fork dbus-launch to start a bus of its own, which serves
    // nothing the session has: the bus is looked for only where the session keeps it.
    if (std::getenv("DBUS_SESSION_BUS_ADDRESS") == nullptr) {
        const char* runtimeDir = std::getenv("XDG_RUNTIME_DIR");
        const std::string dir = runtimeDir != nullptr && *runtimeDir != '\0'
                                    ? std::string(runtimeDir)
                                    : "/run/user/" + std::to_string(getuid());
        setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + dir + "/bus").c_str(), 1);
    }
    // Nothing is typed into the launcher: no X input method server is asked for an input
    // context, and the local method reads no table of compose sequences (the locale's is
    // thousands of lines, parsed at every start); the keys it takes, F11 and Ctrl+Q, still come.
    setenv("XMODIFIERS", "@im=none", 1);
    setenv("XCOMPOSEFILE", "/dev/null", 1);
}

// Whether the shell's class is one the program has, asked before the runtime exists; the
// registry asked is gone before the window opens.
bool shellClassIsRegistered(volume8::ShellModule& shell) {
    rt::ClassRegistry classes;
    volume8::registerClasses(classes);
    return volume8::checkShellClass(shell, &classes);
}

// The text fields of a module, so that their fonts are ready before the first frame.
std::vector<rt::TextField> textFieldsOf(const rt::ModuleData& module) {
    std::vector<rt::TextField> fields;
    for (const auto& [name, symbol] : module.symbols) {
        for (const rt::Placement& placement : symbol.children) {
            if (placement.text) {
                fields.push_back(*placement.text);
            }
        }
    }
    return fields;
}
}  // namespace

Application::Application(Options options) : options_(std::move(options)) {}

Application::~Application() {
    // The runtime goes first: it may still stop sounds on the backend.
    runtime_.reset();
    renderer_.reset();
    sound_.reset();
    texture_.reset();
    frame_.reset();  // it may be a view of the window surface's pixels
    sdlRenderer_.reset();
    window_.reset();
    if (videoUp_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    SDL_Quit();
}

int Application::fail(const std::string& message) {
    std::fprintf(stderr, "volume8: %s\n", message.c_str());
    return 1;
}

void Application::trace(std::string_view line) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void Application::report(std::string_view line) {
    if (reported_.insert(std::string(line)).second) {
        std::fprintf(stderr, "volume8: %.*s\n", static_cast<int>(line.size()), line.data());
    }
}

void Application::requestFullScreen() {
    // Asked while the window is still hidden, it maps straight in full screen: under X11 with a
    // window manager the window manager is asked directly, which spares the start SDL's polling
    // for the change.
    if (!options_.windowed && window_ && !mapInFullScreen(window_.get())) {
        if (SDL_SetWindowFullscreen(window_.get(), SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
            report(std::string("cannot switch to full screen: ") + SDL_GetError());
        }
    }
}

void Application::toggleFullScreen() {
    if (leaveUntoldFullScreen(window_.get())) {
        return;
    }
    const bool full = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0;
    if (SDL_SetWindowFullscreen(window_.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        report(std::string("cannot switch full screen: ") + SDL_GetError());
    }
}

bool Application::openWindow(const rt::StageInfo& stage) {
    const char* askedFor = SDL_getenv("SDL_VIDEODRIVER");
    std::string noDisplay =
        unnamedDisplayProblem(SDL_getenv("DISPLAY"), SDL_getenv("WAYLAND_DISPLAY"), askedFor);
    if (noDisplay.empty()) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            return false;
        }
        videoUp_ = true;
        noDisplay = invisibleDriverProblem(SDL_GetCurrentVideoDriver(), askedFor);
    }
    if (!noDisplay.empty()) {
        SDL_SetError("%s", noDisplay.c_str());
        return false;
    }
    // The window starts at the stage's size, or smaller when the screen is.
    int width = stage.width;
    int height = stage.height;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0 &&
        (usable.w < width || usable.h < height)) {
        const Letterbox fit = Letterbox::fit(usable.w, usable.h, width, height);
        width = fit.width;
        height = fit.height;
    }
    window_.reset(SDL_CreateWindow(kWindowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   width, height, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE));
    if (!window_) {
        return false;
    }
    SDL_SetWindowMinimumSize(window_.get(), 160, 120);
    // Frames are drawn by cairo on the CPU and copied to the window's own surface: no GPU
    // driver is loaded for that (it costs tens of megabytes and start-up time). Only a video
    // driver without window surfaces gets SDL's renderer instead.
    if (SDL_GetWindowSurface(window_.get()) == nullptr) {
        sdlRenderer_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
        if (!sdlRenderer_) {
            sdlRenderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
        }
        return static_cast<bool>(sdlRenderer_);
    }
    return true;
}

rt::Point Application::toStage(int windowX, int windowY) const {
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window_.get(), &w, &h);
    return Letterbox::fit(w, h, stageInfo_.width, stageInfo_.height).toStage(windowX, windowY);
}

namespace {
// Where a window surface's pixels are cairo's own format, the stage is drawn straight into it.
std::optional<cairo_format_t> cairoFormatOf(const SDL_Surface& surface) {
    if (SDL_MUSTLOCK(&surface) || surface.pixels == nullptr) {
        return std::nullopt;
    }
    switch (surface.format->format) {
        case SDL_PIXELFORMAT_RGB888:  // 32 bits a pixel, the top byte unused
            return CAIRO_FORMAT_RGB24;
        case SDL_PIXELFORMAT_ARGB8888:
            return CAIRO_FORMAT_ARGB32;
        default:
            return std::nullopt;
    }
}
}  // namespace

void Application::placeFrame(SDL_Surface* windowSurface, const Letterbox& box) {
    frame_.reset();
    frameInWindow_ = false;
    if (const auto format = cairoFormatOf(*windowSurface)) {
        auto* origin = static_cast<unsigned char*>(windowSurface->pixels) +
                       static_cast<std::ptrdiff_t>(box.offsetY) * windowSurface->pitch +
                       static_cast<std::ptrdiff_t>(box.offsetX) * 4;
        frame_.reset(cairo_image_surface_create_for_data(origin, *format, box.width, box.height,
                                                         windowSurface->pitch));
        frameInWindow_ = cairo_surface_status(frame_.get()) == CAIRO_STATUS_SUCCESS;
    }
    if (!frameInWindow_) {
        frame_.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, box.width, box.height));
    }
    frameSurface_ = windowSurface;
    frameWidth_ = windowSurface->w;
    frameHeight_ = windowSurface->h;
}

bool Application::copyToWindow(SDL_Surface* windowSurface, const Letterbox& box,
                               const FrameDamage& damage) {
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormatFrom(
        cairo_image_surface_get_data(frame_.get()), box.width, box.height, 32,
        cairo_image_surface_get_stride(frame_.get()), SDL_PIXELFORMAT_ARGB8888);
    if (frame == nullptr) {
        return false;
    }
    SDL_SetSurfaceBlendMode(frame, SDL_BLENDMODE_NONE);
    for (const PixelRect& r : damage.rects) {
        SDL_Rect src{r.x, r.y, r.width, r.height};
        SDL_Rect dst{static_cast<int>(box.offsetX) + r.x, static_cast<int>(box.offsetY) + r.y,
                     r.width, r.height};
        SDL_BlitSurface(frame, &src, windowSurface, &dst);
    }
    SDL_FreeSurface(frame);
    return true;
}

void Application::fillBars(SDL_Surface* windowSurface, const Letterbox& box) {
    const Uint32 black = SDL_MapRGB(windowSurface->format, 0, 0, 0);
    for (const PixelRect& bar : box.bars(windowSurface->w, windowSurface->h)) {
        const SDL_Rect r{bar.x, bar.y, bar.width, bar.height};
        SDL_FillRect(windowSurface, &r, black);
    }
}

void Application::drawIntoWindowSurface(bool force) {
    SDL_Surface* windowSurface = SDL_GetWindowSurface(window_.get());
    if (windowSurface == nullptr) {
        report(std::string("cannot draw into the window: ") + SDL_GetError());
        return;
    }
    if (windowSurface->w <= 0 || windowSurface->h <= 0) {
        return;
    }
    // The stage is drawn at the size it is shown, so text stays sharp in full screen. A frame
    // redraws and presents only what changed, unless the window needs all its pixels back.
    const Letterbox box =
        Letterbox::fit(windowSurface->w, windowSurface->h, stageInfo_.width, stageInfo_.height);
    // SDL makes a new window surface when the window's size changes: its pixels are not ours.
    if (!frame_ || windowSurface != frameSurface_ || windowSurface->w != frameWidth_ ||
        windowSurface->h != frameHeight_) {
        placeFrame(windowSurface, box);
        force = true;
    }
    const FrameDamage damage =
        renderer_->renderFrame(frame_.get(), runtime_->stage(), stageInfo_, force);
    if (damage.rects.empty()) {
        return;  // nothing changed (most frames of a screen waiting for the child)
    }
    if (!frameInWindow_ && !copyToWindow(windowSurface, box, damage)) {
        frame_.reset();  // what changed was not shown: the next frame shows all
        return;
    }
    if (damage.full) {
        fillBars(windowSurface, box);
        SDL_UpdateWindowSurface(window_.get());
    } else {
        std::vector<SDL_Rect> shown;
        shown.reserve(damage.rects.size());
        for (const PixelRect& r : damage.rects) {
            shown.push_back({static_cast<int>(box.offsetX) + r.x,
                             static_cast<int>(box.offsetY) + r.y, r.width, r.height});
        }
        SDL_UpdateWindowSurfaceRects(window_.get(), shown.data(), static_cast<int>(shown.size()));
    }
    drawn_ = true;
}

void Application::drawThroughRenderer(bool force) {
    int outW = 0;
    int outH = 0;
    if (SDL_GetRendererOutputSize(sdlRenderer_.get(), &outW, &outH) != 0 || outW <= 0 ||
        outH <= 0) {
        return;
    }
    const Letterbox box = Letterbox::fit(outW, outH, stageInfo_.width, stageInfo_.height);
    if (!frame_ || cairo_image_surface_get_width(frame_.get()) != box.width ||
        cairo_image_surface_get_height(frame_.get()) != box.height) {
        frame_.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, box.width, box.height));
        texture_.reset();
        force = true;
    }
    const FrameDamage damage =
        renderer_->renderFrame(frame_.get(), runtime_->stage(), stageInfo_, force);
    if (damage.rects.empty()) {
        return;
    }
    unsigned char* pixels = cairo_image_surface_get_data(frame_.get());
    const int stride = cairo_image_surface_get_stride(frame_.get());
    if (!texture_) {
        texture_.reset(SDL_CreateTexture(sdlRenderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                         SDL_TEXTUREACCESS_STREAMING, box.width, box.height));
        if (!texture_) {
            report(std::string("cannot make the frame texture: ") + SDL_GetError());
            return;
        }
        if (!damage.full) {
            // A new texture has none of the earlier frames: it takes the whole picture.
            SDL_UpdateTexture(texture_.get(), nullptr, pixels, stride);
        }
    }
    for (const PixelRect& r : damage.rects) {
        SDL_Rect src{r.x, r.y, r.width, r.height};
        SDL_UpdateTexture(texture_.get(), &src,
                          pixels + static_cast<std::ptrdiff_t>(r.y) * stride + r.x * 4, stride);
    }
    textureBox_ = box;
    presentTexture();
    drawn_ = true;
}

void Application::presentTexture() {
    // The renderer's back buffer keeps nothing between presents: it is drawn whole.
    const SDL_Rect dst{static_cast<int>(textureBox_.offsetX), static_cast<int>(textureBox_.offsetY),
                       textureBox_.width, textureBox_.height};
    SDL_SetRenderDrawColor(sdlRenderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(sdlRenderer_.get());
    SDL_RenderCopy(sdlRenderer_.get(), texture_.get(), nullptr, &dst);
    SDL_RenderPresent(sdlRenderer_.get());
}

void Application::drawFrame(bool force) {
    if (sdlRenderer_) {
        drawThroughRenderer(force);
    } else {
        drawIntoWindowSurface(force);
    }
}

void Application::presentDrawn() {
    if (sdlRenderer_) {
        if (texture_) {
            presentTexture();
        }
    } else {
        SDL_UpdateWindowSurface(window_.get());
    }
}

void Application::showWindow() {
    fillUndrawnWithBlack(window_.get());
    SDL_ShowWindow(window_.get());
}

void Application::prepareWindowSurface() {
    if (sdlRenderer_) {
        return;
    }
    // The events of the map give the window the size it is shown at (full screen's, say).
    SDL_PumpEvents();
    if (SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
        surface != nullptr && surface->pixels != nullptr && !SDL_MUSTLOCK(surface)) {
        makePagesPresent(surface->pixels, static_cast<std::size_t>(surface->pitch) *
                                              static_cast<std::size_t>(surface->h));
    }
}

void Application::restOrWake(const SDL_WindowEvent& event) {
    switch (activity_.onWindowEvent(static_cast<SDL_WindowEventID>(event.event))) {
        case WindowActivity::Change::Pause:
            sound_->pause();
            return;
        case WindowActivity::Change::Resume:
            sound_->resume();
            return;
        case WindowActivity::Change::None:
            return;
    }
}

void Application::noteWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_CLOSE:
            quit_ = true;
            return;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
            shown_ = true;
            exposed_ = true;
            return;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            resized_ = true;
            return;
        default:
            return;
    }
}

void Application::showWhatTheWindowNeeds() {
    if (!shown_ || !(exposed_ || resized_)) {
        return;
    }
    // Once shown, the window has its final size by the end of the events that came with it:
    // the first frame is drawn then. After that an expose only needs the picture presented
    // again; a new size needs it drawn again.
    if (!drawn_ || resized_) {
        drawFrame(true);
    } else {
        presentDrawn();
    }
    exposed_ = false;
    resized_ = false;
}

void Application::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            quit_ = true;
            return;
        case SDL_KEYDOWN:
            switch (commandForKey(event.key)) {
                case KeyCommand::ToggleFullScreen:
                    toggleFullScreen();
                    break;
                case KeyCommand::Quit:
                    quit_ = true;
                    break;
                case KeyCommand::None:
                    break;
            }
            return;
        case SDL_WINDOWEVENT:
            restOrWake(event.window);
            noteWindowEvent(event.window);
            return;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) {
                runtime_->pointerDown(toStage(event.button.x, event.button.y));
            }
            return;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                runtime_->pointerUp(toStage(event.button.x, event.button.y));
            }
            return;
        case SDL_MOUSEMOTION:
            runtime_->pointerMove(toStage(event.motion.x, event.motion.y));
            return;
        default:
            if (sound_ && event.type == sound_->eventType()) {
                if (const rt::ChannelId id = sound_->takeFinished(event)) {
                    runtime_->soundFinished(id);
                }
            }
            return;
    }
}

int Application::run() {
    // Everything that can be checked without a window is checked first, so a broken tree
    // never shows a black window.
    volume8::ShellModule shell = volume8::readShellModule(options_.assets);
    if (!shellClassIsRegistered(shell)) {
        return fail(shell.error);
    }
    stageInfo_ = shell.stage;

    spareNeedlessVideoSetUp();
    ignoreWakeUpsOfAGoneWindow();
    // The fonts start up while SDL sets up the video, the sound and the shell.
    TextWarmUp text(textFieldsOf(*shell.module));
    if (!openWindow(stageInfo_)) {
        return fail(std::string("cannot open a window: ") + SDL_GetError());
    }

    auto reporter = [this](const std::string& line) { report(line); };
    // The mixer library and the many it brings load only once a sound is asked for, and not
    // before the first frame (below): the shell's first screen plays none, so the start and a
    // child choosing a lesson have no need of them.
    sound_ = std::make_unique<MixerSoundBackend>(reporter, MixerSoundBackend::Opening::later);
    runtime_ = std::make_unique<rt::Runtime>(options_.assets, *this, *sound_);
    runtime_->setTracing(options_.trace);
    volume8::registerClasses(runtime_->classes());
    if (!volume8::startShell(*runtime_, shell)->loaded()) {
        return fail("the shell module " + (options_.assets / volume8::shellModuleName()).string() +
                    " could not be started");
    }

    // The window manager maps the window while the fonts may still be warming up.
    showWindow();
    prepareWindowSurface();
    renderer_ = std::make_unique<Renderer>(text.take(reporter));

    FrameClock clock(stageInfo_.frameRate, nowMs());
    while (!quit_) {
        SDL_Event event;
        // Minimised, the program waits for the window's restore without a timeout: no ticks.
        const int wait =
            activity_.resting() ? -1 : static_cast<int>(std::ceil(clock.msUntilTick(nowMs())));
        if (wait != 0 ? SDL_WaitEventTimeout(&event, wait) : SDL_PollEvent(&event)) {
            handle(event);
            while (!quit_ && SDL_PollEvent(&event)) {
                handle(event);
            }
            if (!quit_) {
                showWhatTheWindowNeeds();
            }
        }
        if (!quit_ && !activity_.resting() && clock.takeTick(nowMs())) {
            runtime_->tick();
            // A quit (SIGTERM, window close) that came during a long tick is not kept waiting
            // for a frame that no one will see; nor is a frame drawn before the window shows.
            SDL_PumpEvents();
            if (!quit_ && !SDL_HasEvent(SDL_QUIT) && drawn_) {
                drawFrame(false);
            }
        }
        // After the frame that goes with the sound's cause, so that the picture is not kept
        // waiting for the library.
        if (!quit_ && drawn_ && sound_->waitsToOpen()) {
            sound_->open();
        }
    }
    return 0;
}

}  // namespace app
