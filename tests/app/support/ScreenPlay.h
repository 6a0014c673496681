#pragma once

#include <memory>
#include <string>

#include "app/cairo_ptr.h"
#include "app/renderer.h"
#include "runtime/clip.h"

namespace volume8 {
class Player;
}

namespace apptest {

// A screen of the placeholder tree reached as a child reaches it: the shell's opening panel
// closed, the lesson's menu open, the section's button pressed, then Next `nextHops` times.
// Sections: "a1" the scene, "a2" the explorations, "a3" the games, "a4" baobao; "" stops at
// the menu.
class ScreenPlay {
  public:
    ScreenPlay(int lesson, const std::string& section, int nextHops = 0);
    ~ScreenPlay();
    ScreenPlay(const ScreenPlay&) = delete;
    ScreenPlay& operator=(const ScreenPlay&) = delete;

    // Runs player commands; false (with the output in `error`) when one failed.
    bool run(const std::string& script);
    // A clip by player path ("screen/btn0"), or nullptr.
    rt::ClipPtr find(const std::string& path) const;
    // The centre of a clip's stage bounds, as "X Y" for press, move and release.
    std::string centre(const std::string& path) const;
    rt::Clip& stage();
    const rt::StageInfo& stageInfo() const;

    std::string error;

  private:
    std::unique_ptr<volume8::Player> player_;
};

// Draws a stage twice at one scale: incrementally, as the launcher does frame after frame, and
// in full on a renderer of its own, so that the two pictures can be compared.
class FramePair {
  public:
    FramePair(const rt::StageInfo& info, double scale);
    // The next incremental frame and a full redraw of the same tree; the pixels that differ.
    long long differingPixels(const rt::Clip& stage);
    const app::FrameDamage& lastDamage() const { return damage_; }
    cairo_surface_t* incremental() const { return incremental_.get(); }
    cairo_surface_t* full() const { return full_.get(); }

  private:
    rt::StageInfo info_;
    app::Renderer incrementalRenderer_;
    app::Renderer fullRenderer_;
    app::SurfacePtr incremental_;
    app::SurfacePtr full_;
    app::FrameDamage damage_;
};

// A surface the size of the stage shown at `scale` in a window (the launcher's frame).
app::SurfacePtr frameSurface(const rt::StageInfo& info, double scale);
// Pixels whose colour differs at all (alpha included).
long long countDifferentPixels(cairo_surface_t* a, cairo_surface_t* b);

}  // namespace apptest
