#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/cairo_ptr.h"
#include "runtime/runtime.h"
#include "support/RecordingHost.h"

namespace apptest {

// The shell module of an asset tree, started as the launcher starts it (volume8::startShell),
// without a window or sound.
struct StageScene {
    explicit StageScene(const std::filesystem::path& tree);
    testsupport::RecordingHost host;
    rt::NullSoundBackend sound;
    std::unique_ptr<rt::Runtime> runtime;
    rt::ClipPtr root;  // null when the shell module did not load
    rt::StageInfo stage;
};

// Depth-first search by instance name; a name with '/' is a path of names from `root`.
rt::Clip* findClip(rt::Clip& root, const std::string& name);

struct ImageDiff {
    bool sameSize = false;
    int maxChannelDiff = 0;
    double meanChannelDiff = 0;  // over every channel of every pixel
    double badFraction = 0;      // pixels with a channel off by more than the tolerance
};
ImageDiff compareImages(cairo_surface_t* a, cairo_surface_t* b, int channelTolerance);
// Pixels of a that differ from b, in red over a faded copy of a.
app::SurfacePtr diffImage(cairo_surface_t* a, cairo_surface_t* b, int channelTolerance);

app::SurfacePtr loadPng(const std::filesystem::path& file);  // null when unreadable
bool savePng(cairo_surface_t* surface, const std::filesystem::path& file);
// 0xAARRGGBB of one pixel (un-premultiplied is not needed: the stage is opaque).
std::uint32_t pixelAt(cairo_surface_t* surface, int x, int y);

}  // namespace apptest
