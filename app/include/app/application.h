#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "app/cairo_ptr.h"
#include "app/desktop_events.h"
#include "app/letterbox.h"
#include "app/options.h"
#include "runtime/runtime.h"

namespace app {

class MixerSoundBackend;
class Renderer;
struct FrameDamage;

// The launcher: checks the shell module, opens the window, runs the runtime at the stage's
// frame rate, turns window input into stage input, draws every frame and plays sound.
class Application : public rt::Host {
  public:
    explicit Application(Options options);
    ~Application() override;
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The process's exit status: 0 after a quit asked for by the shell or the user.
    int run();

    void requestFullScreen() override;
    void requestQuit() override { quit_ = true; }
    void trace(std::string_view line) override;
    void report(std::string_view line) override;

  private:
    bool openWindow(const rt::StageInfo& stage);
    void showWindow();
    // While the fonts finish warming up: the window surface made at the size the window is shown
    // at, its memory ready for the first frame.
    void prepareWindowSurface();
    void handle(const SDL_Event& event);
    // Minimised, the program rests (sounds pause, no ticks); restored, it goes on.
    void restOrWake(const SDL_WindowEvent& event);
    // Window events are noted; what they need is done once for all the events of a batch.
    void noteWindowEvent(const SDL_WindowEvent& event);
    void showWhatTheWindowNeeds();
    void drawFrame(bool force);
    void drawIntoWindowSurface(bool force);
    void drawThroughRenderer(bool force);
    // Shows again what was drawn last, without drawing it.
    void presentDrawn();
    void presentTexture();
    // Where the stage is drawn for that window surface: into its pixels where it can be.
    void placeFrame(SDL_Surface* windowSurface, const Letterbox& box);
    bool copyToWindow(SDL_Surface* windowSurface, const Letterbox& box, const FrameDamage& damage);
    static void fillBars(SDL_Surface* windowSurface, const Letterbox& box);
    void toggleFullScreen();
    rt::Point toStage(int windowX, int windowY) const;
    int fail(const std::string& message);

    Options options_;
    rt::StageInfo stageInfo_;
    bool quit_ = false;
    WindowActivity activity_;
    std::set<std::string, std::less<>> reported_;

    struct WindowDeleter {
        void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
    };
    struct RendererDeleter {
        void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
    };
    struct TextureDeleter {
        void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    };
    bool videoUp_ = false;
    std::unique_ptr<SDL_Window, WindowDeleter> window_;
    std::unique_ptr<SDL_Renderer, RendererDeleter> sdlRenderer_;  // only without a window surface
    std::unique_ptr<SDL_Texture, TextureDeleter> texture_;
    // Where the stage is drawn: the window surface's own pixels (`frameInWindow_`), or an image
    // copied into it, or (through SDL's renderer) an image streamed to a texture.
    SurfacePtr frame_;
    bool frameInWindow_ = false;
    const SDL_Surface* frameSurface_ = nullptr;  // the window surface `frame_` was placed for
    int frameWidth_ = 0;
    int frameHeight_ = 0;
    Letterbox textureBox_;  // where the texture goes in the renderer's output
    bool shown_ = false;    // the window is on the screen
    bool exposed_ = false;  // since the last batch of events
    bool resized_ = false;
    bool drawn_ = false;  // a whole frame has been presented

    std::unique_ptr<MixerSoundBackend> sound_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<rt::Runtime> runtime_;
};

}  // namespace app
