#include "ScreenPlay.h"

#include <cmath>
#include <cstdint>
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
    const int page = (lesson - 1) / 14;
    std::string script = "click shell/mcIntro2/btn\nclick shell/btnPage" + std::to_string(page) +
                         "\nclick shell/btn" + std::to_string((lesson - 1) % 14) + "\ntick\n";
    if (!section.empty()) {
        script += "click menu/" + section + "\ntick\n";
    }
    for (int i = 0; i < nextHops; ++i) {
        script += "click screen/btnNext\ntick\n";
    }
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

ScreenPlay::~ScreenPlay() = default;

std::string ScreenPlay::centre(const std::string& path) const {
    const rt::ClipPtr clip = find(path);
    const auto box = clip ? clip->bounds() : std::nullopt;
    if (!box) {
        return "0 0";
    }
    std::ostringstream out;
    out << box->x + box->width / 2 << " " << box->y + box->height / 2;
    return out.str();
}

app::SurfacePtr frameSurface(const rt::StageInfo& info, double scale, cairo_format_t format) {
    return app::SurfacePtr(
        cairo_image_surface_create(format, static_cast<int>(std::lround(info.width * scale)),
                                   static_cast<int>(std::lround(info.height * scale))));
}

long long countDifferentPixels(cairo_surface_t* a, cairo_surface_t* b) {
    cairo_surface_flush(a);
    cairo_surface_flush(b);
    const int w = cairo_image_surface_get_width(a);
    const int h = cairo_image_surface_get_height(a);
    if (w != cairo_image_surface_get_width(b) || h != cairo_image_surface_get_height(b)) {
        return static_cast<long long>(w) * h;
    }
    // An RGB24 pixel's top byte is not shown.
    const std::uint32_t shown = cairo_image_surface_get_format(a) == CAIRO_FORMAT_RGB24 &&
                                        cairo_image_surface_get_format(b) == CAIRO_FORMAT_RGB24
                                    ? 0xFFFFFFu
                                    : 0xFFFFFFFFu;
    long long differing = 0;
    for (int y = 0; y < h; ++y) {
        const unsigned char* rowA =
            cairo_image_surface_get_data(a) +
            static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(a);
        const unsigned char* rowB =
            cairo_image_surface_get_data(b) +
            static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(b);
        if (std::memcmp(rowA, rowB, static_cast<std::size_t>(w) * 4) == 0) {
            continue;
        }
        for (int x = 0; x < w; ++x) {
            std::uint32_t pa = 0;
            std::uint32_t pb = 0;
            std::memcpy(&pa, rowA + x * 4, 4);
            std::memcpy(&pb, rowB + x * 4, 4);
            differing += ((pa ^ pb) & shown) != 0 ? 1 : 0;
        }
    }
    return differing;
}

FramePair::FramePair(const rt::StageInfo& info, double scale, cairo_format_t format)
    : info_(info),
      incremental_(frameSurface(info, scale, format)),
      full_(frameSurface(info, scale, format)) {}

long long FramePair::differingPixels(const rt::Clip& stage) {
    damage_ = incrementalRenderer_.renderFrame(incremental_.get(), stage, info_);
    fullRenderer_.renderFrame(full_.get(), stage, info_, true);
    return countDifferentPixels(incremental_.get(), full_.get());
}

}  // namespace apptest
