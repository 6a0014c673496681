#include "app/application.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "app/frame_clock.h"
#include "app/mixer_sound.h"
#include "app/renderer.h"
#include "system/classes.h"
#include "system/shell.h"

namespace app {

namespace {
constexpr const char* kWindowTitle = "Volume 8";

double nowMs() {
    return static_cast<double>(SDL_GetPerformanceCounter()) * 1000.0 /
           static_cast<double>(SDL_GetPerformanceFrequency());
}
}  // namespace

Application::Application(Options options) : options_(std::move(options)) {}

Application::~Application() {
    // The runtime goes first: it may still stop sounds on the backend.
    runtime_.reset();
    renderer_.reset();
    sound_.reset();
    texture_.reset();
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
    // Asked while the window is still hidden, it maps straight in full screen.
    if (!options_.windowed && window_) {
        if (SDL_SetWindowFullscreen(window_.get(), SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
            report(std::string("cannot switch to full screen: ") + SDL_GetError());
        }
    }
}

bool Application::openWindow(const rt::StageInfo& stage) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return false;
    }
    videoUp_ = true;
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

void Application::drawFrame(bool force) {
    int outW = 0;
    int outH = 0;
    SDL_Surface* windowSurface = nullptr;
    if (sdlRenderer_) {
        if (SDL_GetRendererOutputSize(sdlRenderer_.get(), &outW, &outH) != 0) {
            return;
        }
    } else {
        windowSurface = SDL_GetWindowSurface(window_.get());
        if (windowSurface == nullptr) {
            report(std::string("cannot draw into the window: ") + SDL_GetError());
            return;
        }
        outW = windowSurface->w;
        outH = windowSurface->h;
    }
    if (outW <= 0 || outH <= 0) {
        return;
    }
    // The stage is drawn at the size it is shown, so text stays sharp in full screen. A frame
    // redraws and presents only what changed, unless the window needs all its pixels back.
    const Letterbox box = Letterbox::fit(outW, outH, stageInfo_.width, stageInfo_.height);
    if (!frame_ || cairo_image_surface_get_width(frame_.get()) != box.width ||
        cairo_image_surface_get_height(frame_.get()) != box.height) {
        frame_.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, box.width, box.height));
        texture_.reset();
        force = true;
    }
    // SDL makes a new window surface when the window's size changes: its pixels are not ours.
    if (windowSurface != lastSurface_ || outW != lastWidth_ || outH != lastHeight_) {
        force = true;
    }
    lastSurface_ = windowSurface;
    lastWidth_ = outW;
    lastHeight_ = outH;
    const FrameDamage damage =
        renderer_->renderFrame(frame_.get(), runtime_->stage(), stageInfo_, force);
    if (damage.rects.empty()) {
        return;  // nothing changed (most frames of a screen waiting for the child)
    }
    unsigned char* pixels = cairo_image_surface_get_data(frame_.get());
    const int stride = cairo_image_surface_get_stride(frame_.get());
    const int offsetX = static_cast<int>(box.offsetX);
    const int offsetY = static_cast<int>(box.offsetY);

    if (windowSurface != nullptr) {
        SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormatFrom(pixels, box.width, box.height, 32,
                                                                stride, SDL_PIXELFORMAT_ARGB8888);
        if (frame == nullptr) {
            lastSurface_ = nullptr;  // what changed was not shown: the next frame shows all
            return;
        }
        SDL_SetSurfaceBlendMode(frame, SDL_BLENDMODE_NONE);
        if (damage.full) {
            SDL_FillRect(windowSurface, nullptr, SDL_MapRGB(windowSurface->format, 0, 0, 0));
        }
        std::vector<SDL_Rect> shown;
        shown.reserve(damage.rects.size());
        for (const PixelRect& r : damage.rects) {
            SDL_Rect src{r.x, r.y, r.width, r.height};
            SDL_Rect dst{offsetX + r.x, offsetY + r.y, r.width, r.height};
            SDL_BlitSurface(frame, &src, windowSurface, &dst);
            shown.push_back({offsetX + r.x, offsetY + r.y, r.width, r.height});
        }
        SDL_FreeSurface(frame);
        if (damage.full) {
            SDL_UpdateWindowSurface(window_.get());
        } else {
            SDL_UpdateWindowSurfaceRects(window_.get(), shown.data(),
                                         static_cast<int>(shown.size()));
        }
        return;
    }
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
    // The renderer's back buffer keeps nothing between presents: it is drawn whole.
    const SDL_Rect dst{offsetX, offsetY, box.width, box.height};
    SDL_SetRenderDrawColor(sdlRenderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(sdlRenderer_.get());
    SDL_RenderCopy(sdlRenderer_.get(), texture_.get(), nullptr, &dst);
    SDL_RenderPresent(sdlRenderer_.get());
}

void Application::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            quit_ = true;
            return;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
                quit_ = true;
            } else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                       event.window.event == SDL_WINDOWEVENT_EXPOSED) {
                drawFrame(true);
            }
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
    rt::ClassRegistry classes;
    volume8::registerClasses(classes);
    if (!volume8::checkShellClass(shell, &classes)) {
        return fail(shell.error);
    }
    stageInfo_ = shell.stage;

    SDL_SetHint(SDL_HINT_APP_NAME, "volume8");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!openWindow(stageInfo_)) {
        return fail(std::string("cannot open a window: ") + SDL_GetError());
    }

    auto reporter = [this](const std::string& line) { report(line); };
    sound_ = std::make_unique<MixerSoundBackend>(reporter);
    renderer_ = std::make_unique<Renderer>(reporter);
    runtime_ = std::make_unique<rt::Runtime>(options_.assets, *this, *sound_);
    runtime_->setTracing(options_.trace);
    volume8::registerClasses(runtime_->classes());
    if (!volume8::startShell(*runtime_, shell)->loaded()) {
        return fail("the shell module " + (options_.assets / volume8::shellModuleName()).string() +
                    " could not be started");
    }

    drawFrame(true);
    SDL_ShowWindow(window_.get());
    drawFrame(true);

    FrameClock clock(stageInfo_.frameRate, nowMs());
    while (!quit_) {
        SDL_Event event;
        const int wait = static_cast<int>(std::ceil(clock.msUntilTick(nowMs())));
        if (wait > 0 ? SDL_WaitEventTimeout(&event, wait) : SDL_PollEvent(&event)) {
            handle(event);
            while (!quit_ && SDL_PollEvent(&event)) {
                handle(event);
            }
        }
        if (!quit_ && clock.takeTick(nowMs())) {
            runtime_->tick();
            // A quit (SIGTERM, window close) that came during a long tick is not kept waiting
            // for a frame that no one will see.
            SDL_PumpEvents();
            if (!quit_ && !SDL_HasEvent(SDL_QUIT)) {
                drawFrame(false);
            }
        }
    }
    return 0;
}

}  // namespace app
