#pragma once

// What the runtime precomputes once per library symbol: its placement groups, the frames at which
// any of them changes, its stops and labels, and its flattened shapes. Frames without changes
// then cost one map lookup.

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "drawing.h"
#include "runtime/module.h"

namespace rt::detail {

struct SymbolTimeline {
    struct Segment {
        FrameSpan frames;
        std::size_t placement = 0;  // index into SymbolData::children
    };
    // Consecutive placements of one instance (same name and symbol, touching spans).
    struct Group {
        std::vector<Segment> segments;
    };
    struct Layer {
        FrameSpan frames;
        const ShapeLayer* source = nullptr;
        std::vector<ShapeGeometry> shapes;
    };

    int frameCount = 1;
    std::vector<Group> groups;  // in z order, bottom first
    // frame -> groups whose segment at that frame differs from the one at the frame before.
    std::map<int, std::vector<std::size_t>> changes;
    std::vector<bool> stops;                          // by frame, index 0 unused
    std::vector<std::pair<int, std::string>> labels;  // by frame
    std::vector<Layer> layers;

    // The segment of `group` showing on `frame`, or npos.
    std::size_t segmentAt(std::size_t group, int frame) const;
    bool stopsAt(int frame) const {
        return frame > 0 && static_cast<std::size_t>(frame) < stops.size() && stops[frame];
    }
};

inline constexpr std::size_t kNoSegment = static_cast<std::size_t>(-1);

std::shared_ptr<const SymbolTimeline> buildTimeline(const SymbolData& symbol);

}  // namespace rt::detail
