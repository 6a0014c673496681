/*
 * Puts one screen on a headless player's stage by text scripts, and checks two ways of drawing a
 * stage against each other. The constructor joins its clicks into a single script and runs it, so
 * later scripts, look-ups and renderings act on that one player in the state the earlier clicks
 * left. FramePair keeps a renderer and a surface for each way of drawing and counts the pixels
 * that differ after each frame.
 */
#include "ScreenPlay.h"

#include <cmath>
#include <cstring>
#include <sstream>

#include "player/Player.h"

namespace apptest {

ScreenPlay::ScreenPlay(int lesson, const std::string& section, int nextHops) {
    volume8::Player::Options options;
    options.assets = VOLUME8_ASSET_DIR;
    options.seed = 8;
    player_ = std::make_unique<volume8::Player>(options);
    player_->start();
    // A page holds 14 lessons, and pages and buttons count from 0: lesson 14 is button 13 of page
    // 0, lesson 15 is button 0 of page 1.
    const int page = (lesson - 1) / 14;
    std::string script = "click shell/mcIntro2/btn\nclick shell/btnPage" + std::to_string(page) +
                         "\nclick shell/btn" + std::to_string((lesson - 1) % 14) + "\ntick\n";
    if (!section.empty()) {
        script += "click menu/" + section + "\ntick\n";
    }
    for (int i = 0; i < nextHops; ++i) {
        script += "click screen/btnNext\ntick\n";
    }
    // A failed click does not throw here; it shows only in `error`, which run() leaves alone on
    // success, so it outlasts later scripts that succeed.
    run(script);
}

bool ScreenPlay::run(const std::string& script) {
    const volume8::Player::Result result = player_->run(script);
    if (result.status != volume8::Player::kOk) {
        error = script + " failed:";
        for (const std::string& line : result.lines) {
            error += "\n" + line;
        }
        return false;
    }
    return true;
}

rt::ClipPtr ScreenPlay::find(const std::string& path) const {
    return player_->find(path);
}

rt::Clip& ScreenPlay::stage() {
    return player_->runtime().stage();
}

const rt::StageInfo& ScreenPlay::stageInfo() const {
    return player_->runtime().stageInfo();
}

// Defined here because the header only declares Player, and unique_ptr needs the whole type to
// delete it.
ScreenPlay::~ScreenPlay() = default;

std::string ScreenPlay::centre(const std::string& path) const {
    const rt::ClipPtr clip = find(path);
    const auto box = clip ? clip->bounds() : std::nullopt;
    if (!box) {
        // A missing clip and one without bounds give the same "0 0", so a caller that must tell
        // them from a real corner asks find() first.
        return "0 0";
    }
    std::ostringstream out;
    out << box->x + box->width / 2 << " " << box->y + box->height / 2;
    return out.str();
}

app::SurfacePtr frameSurface(const rt::StageInfo& info, double scale) {
    return app::SurfacePtr(cairo_image_surface_create(
        CAIRO_FORMAT_ARGB32, static_cast<int>(std::lround(info.width * scale)),
        static_cast<int>(std::lround(info.height * scale))));
}

long long countDifferentPixels(cairo_surface_t* a, cairo_surface_t* b) {
    cairo_surface_flush(a);
    cairo_surface_flush(b);
    const int w = cairo_image_surface_get_width(a);
    const int h = cairo_image_surface_get_height(a);
    if (w != cairo_image_surface_get_width(b) || h != cairo_image_surface_get_height(b)) {
        // Surfaces of unequal size count as different in every pixel of `a`.
        return static_cast<long long>(w) * h;
    }
    long long differing = 0;
    for (int y = 0; y < h; ++y) {
        const unsigned char* rowA =
            cairo_image_surface_get_data(a) +
            static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(a);
        const unsigned char* rowB =
            cairo_image_surface_get_data(b) +
            static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(b);
        // Whole rows are compared first, since most of the cost is saved where they are equal.
        // Only w * 4 bytes count: the stride may add padding whose content means nothing.
        if (std::memcmp(rowA, rowB, static_cast<std::size_t>(w) * 4) == 0) {
            continue;
        }
        for (int x = 0; x < w; ++x) {
            differing += std::memcmp(rowA + x * 4, rowB + x * 4, 4) != 0 ? 1 : 0;
        }
    }
    return differing;
}

FramePair::FramePair(const rt::StageInfo& info, double scale)
    : info_(info), incremental_(frameSurface(info, scale)), full_(frameSurface(info, scale)) {}

long long FramePair::differingPixels(const rt::Clip& stage) {
    // This surface keeps its picture between calls, so a pixel that one frame wrongly left alone
    // still shows in later counts.
    damage_ = incrementalRenderer_.renderFrame(incremental_.get(), stage, info_);
    fullRenderer_.renderFrame(full_.get(), stage, info_, true);
    return countDifferentPixels(incremental_.get(), full_.get());
}

}  // namespace apptest
