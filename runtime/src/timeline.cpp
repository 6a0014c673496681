/*
 * Precomputes a symbol's timeline and moves clips along it. buildTimeline joins placements into
 * groups and notes the frames where each group changes; bindSymbol attaches the shared result to a
 * clip. Frame moves go through enterFrame, which sets frame_, syncs the placed children, applies a
 * stop and then runs the frame's script, at once for a goto or later for advance. Making children
 * can run code that moves the same timeline, so the sync loops compare frame_ with the frame they
 * began on.
 */
#include <algorithm>
#include <set>
#include <string_view>
#include <tuple>
#include <unordered_map>

#include "runtime/clip.h"
#include "runtime/runtime.h"
#include "runtime_impl.h"
#include "symbol_timeline.h"

namespace rt {

namespace detail {

std::size_t SymbolTimeline::segmentAt(std::size_t group, int frame) const {
    const auto& segments = groups[group].segments;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        if (segments[i].frames.contains(frame)) {
            return i;
        }
    }
    return kNoSegment;
}

namespace {
// What a placement would continue: the name, symbol and kind of an instance, and the frame after
// the span of its last placement.
using Continuation = std::tuple<std::string_view, std::string_view, bool, int>;
// The tuple's own equality settles collisions. Its string views point into the symbol's
// placements, so keys are valid just while buildTimeline runs.
struct ContinuationHash {
    std::size_t operator()(const Continuation& c) const {
        const auto [name, symbol, text, frame] = c;
        std::size_t h = std::hash<std::string_view>{}(name);
        h = h * 31 + std::hash<std::string_view>{}(symbol);
        return h * 31 + static_cast<std::size_t>(frame) * 2 + (text ? 1 : 0);
    }
};
}  // namespace

// The layers keep pointers into symbol, so symbol must outlive the result.
std::shared_ptr<const SymbolTimeline> buildTimeline(const SymbolData& symbol) {
    auto tl = std::make_shared<SymbolTimeline>();
    tl->frameCount = std::max(1, symbol.frameCount);

    // A placement continues an earlier one of the same name and symbol whose span ends on the
    // frame before its own starts: one instance whose transform changes there. Earlier
    // placements are looked up by what they would continue (the latest of each key, and from
    // each the one before it of the same key), so placing many named children costs in
    // proportion to their number.
    const auto& placements = symbol.children;
    // Keyed by the frame after a span: "a" on frames 1 to 5 is stored under 6, where "a" on 6 to
    // 10 finds it and joins its group. Unnamed placements are not joined.
    std::unordered_map<Continuation, std::size_t, ContinuationHash> latestEnding;
    latestEnding.reserve(placements.size());
    std::vector<std::size_t> earlierOfKey(placements.size(), kNoSegment);
    std::vector<std::size_t> groupOf(placements.size());
    for (std::size_t i = 0; i < placements.size(); ++i) {
        const Placement& p = placements[i];
        std::size_t group = kNoSegment;
        if (!p.name.empty()) {
            auto it = latestEnding.find({p.name, p.symbol, p.text.has_value(), p.frames.first});
            // The latest one that still ends its group.
            for (std::size_t j = it == latestEnding.end() ? kNoSegment : it->second;
                 j != kNoSegment; j = earlierOfKey[j]) {
                // Fails when another placement has already continued j. With two "a" on 1 to 5 and
                // two on 6 to 10, the third joins the second, and the fourth steps back to the
                // first.
                if (tl->groups[groupOf[j]].segments.back().placement == j) {
                    group = groupOf[j];
                    break;
                }
            }
            // Entered after the lookup, so a placement cannot find itself.
            auto [ending, added] = latestEnding.try_emplace(
                {p.name, p.symbol, p.text.has_value(), p.frames.last + 1}, i);
            if (!added) {
                earlierOfKey[i] = std::exchange(ending->second, i);
            }
        }
        if (group == kNoSegment) {
            group = tl->groups.size();
            tl->groups.emplace_back();
        }
        groupOf[i] = group;
        tl->groups[group].segments.push_back({p.frames, i});
    }

    // The set merges a segment's end with the next one's start on the same frame. Spans 1 to 5 and
    // 6 to 10 in a 12-frame symbol give changes at 1, 6 and 11.
    std::map<int, std::set<std::size_t>> changes;
    for (std::size_t g = 0; g < tl->groups.size(); ++g) {
        for (const auto& segment : tl->groups[g].segments) {
            const int first = std::max(1, segment.frames.first);
            if (first <= tl->frameCount) {
                changes[first].insert(g);
            }
            // A segment lasting to the final frame needs no end entry: going back to frame 1 is
            // not sequential, so every group is checked.
            if (segment.frames.last >= first && segment.frames.last + 1 <= tl->frameCount) {
                changes[segment.frames.last + 1].insert(g);
            }
        }
    }
    for (auto& [frame, groups] : changes) {
        tl->changes[frame].assign(groups.begin(), groups.end());
    }

    tl->stops.assign(static_cast<std::size_t>(tl->frameCount) + 1, false);
    for (int frame : symbol.stops) {
        if (frame >= 1 && frame <= tl->frameCount) {
            tl->stops[static_cast<std::size_t>(frame)] = true;
        }
    }
    for (const auto& [label, frame] : symbol.labels) {
        tl->labels.emplace_back(frame, label);
    }
    // Ordered by frame, then name. currentLabel relies on this to break early, and of two labels
    // on one frame it returns the later name.
    std::sort(tl->labels.begin(), tl->labels.end());

    for (const ShapeLayer& layer : symbol.shapes) {
        SymbolTimeline::Layer l;
        l.frames = layer.frames;
        l.source = &layer;
        for (const Shape& shape : layer.shapes) {
            l.shapes.push_back(geometryOf(shape));
        }
        tl->layers.push_back(std::move(l));
    }
    return tl;
}

}  // namespace detail

int Clip::totalFrames() const {
    return timeline_ ? timeline_->frameCount : 1;
}

std::string Clip::currentLabel() const {
    std::string label;
    if (timeline_) {
        for (const auto& [frame, name] : timeline_->labels) {
            if (frame > frame_) {
                break;
            }
            label = name;
        }
    }
    return label;
}

std::optional<int> Clip::frameOfLabel(std::string_view label) const {
    if (!symbol_) {
        return std::nullopt;
    }
    auto it = symbol_->labels.find(std::string(label));
    if (it == symbol_->labels.end()) {
        return std::nullopt;
    }
    // A label past the end leads to the last frame, whereas buildTimeline drops stops that are out
    // of range.
    return std::clamp(it->second, 1, totalFrames());
}

void Clip::play() {
    playing_ = true;
}

void Clip::stop() {
    playing_ = false;
}

void Clip::gotoAndStop(int frame) {
    // Set before entering, so the target frame's script can still call play. Going to the current
    // frame runs no script and syncs nothing.
    playing_ = false;
    frame = std::clamp(frame, 1, totalFrames());
    if (frame != frame_) {
        enterFrame(frame, true);
    }
}

void Clip::gotoAndStop(std::string_view label) {
    if (const auto frame = frameOfLabel(label)) {
        gotoAndStop(*frame);
    }
}

void Clip::gotoAndPlay(int frame) {
    // Set before entering, so a stop on the target frame wins; if the clip is already on that
    // frame, it plays on.
    playing_ = true;
    frame = std::clamp(frame, 1, totalFrames());
    if (frame != frame_) {
        enterFrame(frame, true);
    }
}

void Clip::gotoAndPlay(std::string_view label) {
    if (const auto frame = frameOfLabel(label)) {
        gotoAndPlay(*frame);
    }
}

void Clip::setFrameScript(int frame, std::function<void()> script) {
    if (script) {
        frameScripts_[frame] = std::move(script);
    } else {
        frameScripts_.erase(frame);
    }
}

void Clip::bindSymbol(Runtime& runtime, std::shared_ptr<const ModuleData> module,
                      const SymbolData& symbol) {
    runtime_ = &runtime;
    module_ = std::move(module);
    symbol_ = &symbol;
    // The runtime, module, symbol and timeline must be in place before syncChildren, which reads
    // them to make the first frame's children.
    timeline_ = runtime.impl_->timelineOf(module_, symbol);
    frame_ = 1;
    fresh_ = true;
    scriptPending_ = true;
    syncChildren(1, false);
    playing_ = timeline_->frameCount > 1 && !timeline_->stopsAt(1);
}

void Clip::enterFrame(int frame, bool runScriptNow) {
    const int previous = frame_;
    frame_ = frame;
    // One step forward needs just the groups listed in changes; a jump or the wrap to frame 1
    // checks them all.
    syncChildren(frame, frame == previous + 1);
    if (frame_ != frame) {
        return;  // a clip that entered meanwhile moved this timeline on
    }
    if (timeline_ && timeline_->stopsAt(frame)) {
        playing_ = false;
    }
    if (runScriptNow) {
        // Cleared first, so runPendingScript does not run the same script again for this entry.
        scriptPending_ = false;
        runScript();
    } else {
        scriptPending_ = true;
    }
}

void Clip::advance() {
    const int total = totalFrames();
    if (total <= 1) {
        return;
    }
    enterFrame(frame_ >= total ? 1 : frame_ + 1, false);
}

void Clip::runScript() {
    auto it = frameScripts_.find(frame_);
    if (it != frameScripts_.end()) {
        auto script = it->second;  // the script may replace itself
        script();
    }
}

void Clip::runPendingScript() {
    if (scriptPending_) {
        scriptPending_ = false;
        runScript();
    }
}

void Clip::syncChildren(int frame, bool sequential) {
    if (!timeline_) {
        return;
    }
    // This copy keeps the timeline's data alive while the loops walk it, even if code run by a
    // child rebinds the clip.
    const auto tl = timeline_;
    if (sequential) {
        auto it = tl->changes.find(frame);
        if (it == tl->changes.end()) {
            return;
        }
        for (std::size_t group : it->second) {
            if (frame_ != frame) {
                break;
            }
            syncGroup(group, frame);
        }
    } else {
        for (std::size_t group = 0; group < tl->groups.size() && frame_ == frame; ++group) {
            syncGroup(group, frame);
        }
    }
    if (frame_ != frame) {
        // Code run by an entering child moved the timeline; bring every group up to date.
        const int now = frame_;
        // A nested move of one frame syncs just the groups changing there, so groups the
        // broken-off loop had not reached would be missed without this pass.
        for (std::size_t group = 0; group < tl->groups.size() && frame_ == now; ++group) {
            syncGroup(group, now);
        }
    }
}

namespace {
void applyPlacement(const Placement& p, Clip& clip) {
    clip.setMatrix(p.matrix);
    clip.setAlpha(p.alpha);
    clip.setVisible(p.visible);
    // A placement without a color resets the clip, so the previous segment's tint does not linger.
    clip.setColorTransform(p.color.value_or(ColorTransform{}));
}
}  // namespace

void Clip::syncGroup(std::size_t group, int frame) {
    const std::size_t segment = timeline_->segmentAt(group, frame);
    auto it = placed_.find(group);
    if (segment == detail::kNoSegment) {
        if (it != placed_.end()) {
            ClipPtr child = it->second.clip.lock();
            placed_.erase(it);
            // A child that code has moved to another parent is forgotten but stays where it is.
            if (child && child->parent_ == this) {
                removeChild(*child);
            }
        }
        return;
    }
    const Placement& p = symbol_->children[timeline_->groups[group].segments[segment].placement];
    if (it != placed_.end()) {
        // Properties are applied on a change of segment alone, so values set by code last until
        // then. An entry whose clip is gone still returns here, so the child is not made again
        // while its group shows.
        if (it->second.segment != segment) {
            it->second.segment = segment;
            if (ClipPtr child = it->second.clip.lock()) {
                applyPlacement(p, *child);
            }
        }
        return;
    }
    ClipPtr child;
    if (p.text) {
        child = std::make_shared<Clip>();
        child->runtime_ = runtime_;
        child->makeTextField(*p.text);
    } else if (Runtime* r = runtime()) {
        child = r->instantiate(module_, p.symbol);
    }
    // No entry is recorded, so a later sync of this group tries again.
    if (!child) {
        return;
    }
    child->setName(p.name);
    // Set once, when it is made: from then on mouse enabling is the code's.
    if (!p.mouseEnabled) {
        child->setMouseEnabled(false);
        child->setMouseChildren(false);
    }
    if (!p.mouseChildren) {
        child->setMouseChildren(false);
    }
    applyPlacement(p, *child);
    child->placedGroup_ = group;
    // Recorded before insertion, so a sync set off by adding the child finds it instead of making
    // a second one.
    placed_[group] = {child, child.get(), segment};
    insertPlaced(child, group);
}

void Clip::insertPlaced(const ClipPtr& child, std::size_t group) {
    // Above the placed children of lower groups, below those of higher ones; children added by
    // code keep their places. Searched from the top: a frame's children are made bottom first,
    // so the one below is usually the topmost.
    std::size_t position = 0;
    // With children of group 0, one added by code and one of group 2, a child of group 1 goes to
    // index 1, right above group 0. With no placed children it goes to 0, below those added by
    // code.
    for (std::size_t i = children_.size(); i-- > 0;) {
        const Clip* c = children_[i].get();
        if (c->placedGroup_ == kNotPlaced) {
            continue;
        }
        auto it = placed_.find(c->placedGroup_);
        // placedGroup_ alone is not proof: the entry must still name this very clip, or the child
        // is treated like one added by code.
        if (it == placed_.end() || it->second.raw != c || it->second.clip.expired()) {
            continue;
        }
        if (c->placedGroup_ < group) {
            position = i + 1;
            break;
        }
        position = i;
    }
    addChildAt(child, position);
}

}  // namespace rt
