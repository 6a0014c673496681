/*
 * Drives a tree of clips one tick at a time and feeds it modules, timers, pointer input and random
 * numbers. A tick finishes pending loads, fires due timers, advances timelines, runs frame scripts
 * and then sends frame events, in that order. Modules reach the tree through path resolution,
 * parsing and instantiation, which also guards against symbols that nest without end. Pointer
 * calls move the dragged clip first and pick a target afterwards. Handlers may change the tree,
 * the timers or the listeners at nearly every step, so the loops work on copies, weak references
 * and per-tick stamps.
 */
#include "runtime/runtime.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <system_error>

#include "runtime_impl.h"

namespace rt {

// --- class registry ------------------------------------------------------------------------

void ClassRegistry::add(std::string className, ClipFactory factory) {
    // A second registration under the same name replaces the first.
    factories_.insert_or_assign(std::move(className), std::move(factory));
}

const ClipFactory* ClassRegistry::find(std::string_view className) const {
    auto it = factories_.find(className);
    return it == factories_.end() ? nullptr : &it->second;
}

// --- private state ---------------------------------------------------------------------------

void Runtime::Impl::frameListenersChanged(Clip& clip) {
    if (clip.hasListener(events::kEnterFrame)) {
        // Zero means not registered. A clip that drops its listener and adds one again gets a new
        // number and a place at the end, and its old entry no longer matches and is dropped by
        // tick().
        if (clip.frameSeq_ == 0) {
            clip.frameSeq_ = nextFrameSeq++;
            frameListeners.push_back({clip.weak_from_this(), clip.frameSeq_});
        }
    } else {
        clip.frameSeq_ = 0;
    }
}

void Runtime::Impl::reportOnce(const std::string& line) {
    // Lines name paths and classes as the tree spells them.
    if (std::string shown = printable(line); reported.insert(shown).second) {
        rt.host_->report(shown);
    }
}

std::optional<std::filesystem::path> Runtime::Impl::resolveReporting(const std::string& url) {
    auto file = rt.resolve(url);
    if (!file) {
        // A file the tree names outside itself is a damaged tree, reported like a missing file.
        reportOnce(refusedPathLine(url));
    }
    return file;
}

std::shared_ptr<const ModuleData> Runtime::Impl::readModule(const std::string& url,
                                                            const std::filesystem::path& file) {
    ModuleFile read = readModuleFile(file);
    if (!read.opened) {
        reportOnce("cannot open module " + url);
        return nullptr;
    }
    ModuleParseResult& parsed = read.parsed;
    if (!parsed.module) {
        rt.fault("malformed module " + url + ": " + parsed.error);
        return nullptr;
    }
    // Checked here so that instantiating the root of a module returned by this method always finds
    // its symbol.
    if (parsed.module->symbols.find(parsed.module->root) == parsed.module->symbols.end()) {
        rt.fault("malformed module " + url + ": /root: no symbol \"" + parsed.module->root + "\"");
        return nullptr;
    }
    // Reading a module is also when cached timelines of modules no longer alive are thrown out,
    // which keeps the cache from growing with each load.
    std::erase_if(timelines, [](const auto& entry) { return entry.second.module.expired(); });
    return parsed.module;
}

std::shared_ptr<const detail::SymbolTimeline> Runtime::Impl::timelineOf(
    const std::shared_ptr<const ModuleData>& module, const SymbolData& symbol) {
    auto it = timelines.find(&symbol);
    // The cache key is a bare address, which a later module may reuse after an earlier one is
    // freed. Comparing the owning module as well keeps a stale timeline from being served for a
    // new symbol.
    if (it != timelines.end() && it->second.module.lock() == module) {
        return it->second.timeline;
    }
    auto timeline = detail::buildTimeline(symbol);
    timelines[&symbol] = {module, timeline};
    return timeline;
}

namespace {

// Visits every child once, in display order. A child's code may remove or move it or its
// siblings; then the walk looks again from the first child, and `visit` passes over the ones it
// has done.
template <class Visit>
void eachChild(const std::vector<ClipPtr>& children, Visit visit) {
    for (std::size_t i = 0; i < children.size();) {
        // The strong reference keeps the child alive even if its own code removes it from the
        // list.
        const ClipPtr child = children[i];
        visit(*child);
        // With children A, B, C, if visiting B removes A, index 1 now holds C instead of B, so the
        // walk restarts at 0; B is passed over by its tick stamp and C is still reached.
        i = i < children.size() && children[i] == child ? i + 1 : 0;
    }
}

}  // namespace

void Runtime::Impl::advanceTree(Clip& clip) {
    // A handler run by an entering child may move a clip to a place the walk has still to
    // reach; it advances once a tick all the same.
    if (clip.advancedTick_ == rt.tickCount_) {
        return;
    }
    clip.advancedTick_ = rt.tickCount_;
    // A fresh clip keeps its starting frame for the tick in which it appears; runScripts() clears
    // the flag, so it first advances on the next tick.
    if (clip.playing_ && !clip.fresh_) {
        clip.advance();
    }
    eachChild(clip.children_, [this](Clip& child) { advanceTree(child); });
}

// Runs after the whole tree has advanced, parent before children. The stamp is separate from the
// one in advanceTree(), since both walks visit the same clip within one tick.
void Runtime::Impl::runScripts(Clip& clip) {
    if (clip.scriptedTick_ == rt.tickCount_) {
        return;
    }
    clip.scriptedTick_ = rt.tickCount_;
    // Cleared before the script runs.
    clip.fresh_ = false;
    clip.runPendingScript();
    eachChild(clip.children_, [this, &clip](Clip& child) {
        if (child.parent_ == &clip) {
            runScripts(child);
        }
    });
}

// --- runtime ---------------------------------------------------------------------------------

Runtime::Runtime(std::filesystem::path assetRoot, Host& host, SoundBackend& sound)
    : impl_(std::make_unique<Impl>(*this)),
      assetRoot_(std::move(assetRoot)),
      host_(&host),
      sound_(&sound),
      stage_(std::make_shared<Clip>()) {
    stage_->runtime_ = this;
    stage_->onStage_ = true;
    // The stage is never new to a parent, so it takes part in timeline advancing from the first
    // tick.
    stage_->fresh_ = false;
}

// Defined here, where Impl is a complete type, because unique_ptr needs that to delete it.
Runtime::~Runtime() = default;

namespace {
// Resets the flag on every way out, including an exception from a handler; otherwise each later
// tick would return at once.
struct TickScope {
    bool& flag;
    explicit TickScope(bool& f) : flag(f) { flag = true; }
    ~TickScope() { flag = false; }
    TickScope(const TickScope&) = delete;
    TickScope& operator=(const TickScope&) = delete;
};
}  // namespace

void Runtime::tick() {
    // A handler that calls tick() gets no nested tick.
    if (impl_->inTick) {
        return;
    }
    TickScope scope(impl_->inTick);
    ++tickCount_;

    // 1. Loads started before this tick, then the timers that are due.
    std::vector<Impl::PendingLoad> due = std::move(impl_->loads);
    // The list was moved out above, so a load started while these finish waits for the next tick.
    impl_->loads.clear();
    for (Impl::PendingLoad& load : due) {
        std::shared_ptr<Loader> loader = load.loader.lock();
        // The id tells whether this is still the load the loader wants: stopTree() sets it to 0,
        // and an entry whose id differs is skipped.
        if (!loader || loader->pendingLoad_ != load.id) {
            continue;
        }
        loader->pendingLoad_ = 0;
        auto module = load.module ? std::move(load.module) : impl_->readModule(load.url, load.file);
        if (!module) {
            continue;
        }
        if (ClipPtr root = instantiate(module, module->root)) {
            loader->complete(std::move(root));
        }
    }
    // The small margin absorbs floating-point error, so a timer due exactly on this tick does not
    // slip to the next one.
    const double now = elapsedMs() + 1e-9;
    // Due timers are gathered before any runs, so one set by a callback waits for a later tick
    // even with a delay of 0.
    std::vector<std::pair<double, std::uint64_t>> dueTimers;
    for (const auto& [id, timer] : impl_->timers) {
        if (timer.due <= now) {
            dueTimers.emplace_back(timer.due, id);
        }
    }
    // Orders by due time, then by id, so timers due at the same moment fire in the order they were
    // set.
    std::sort(dueTimers.begin(), dueTimers.end());
    for (const auto& entry : dueTimers) {
        // Looked up again because an earlier callback may have cleared this timer.
        auto it = impl_->timers.find(entry.second);
        if (it == impl_->timers.end()) {
            continue;
        }
        // The function is moved out and its entry erased before the call, so the callback can
        // clear its own id or set new timers without destroying the function that is running.
        auto fn = std::move(it->second.fn);
        impl_->timers.erase(it);
        if (fn) {
            fn();
        }
    }

    // 2. Timelines. 3. Frame scripts.
    impl_->advanceTree(*stage_);
    impl_->runScripts(*stage_);

    // 4. Frame-tick listeners.
    auto& listeners = impl_->frameListeners;
    std::erase_if(listeners, [](const Impl::FrameEntry& e) {
        const ClipPtr clip = e.clip.lock();
        return !clip || clip->frameSeq_ != e.seq;
    });
    // Handlers may add listeners and grow the list, so the loop walks a copy; a clip that starts
    // listening now is first called next tick.
    const std::vector<Impl::FrameEntry> snapshot = listeners;
    for (const Impl::FrameEntry& entry : snapshot) {
        const ClipPtr clip = entry.clip.lock();
        // Checked again for each entry, since an earlier handler may have freed this clip or
        // removed its listener.
        if (clip && clip->frameSeq_ == entry.seq) {
            Event event(events::kEnterFrame);
            clip->dispatch(event);
        }
    }
}

// Time is counted in ticks, not read from a clock: 48 ticks at 24 frames a second give 2000 ms. A
// rate of zero or less falls back to 24.
double Runtime::elapsedMs() const {
    const double rate = stageInfo_.frameRate > 0 ? stageInfo_.frameRate : 24;
    return static_cast<double>(tickCount_) * 1000 / rate;
}

std::uint64_t Runtime::setTimeout(double ms, std::function<void()> fn) {
    const std::uint64_t id = impl_->nextTimerId++;
    // A negative delay counts as 0. The due time is fixed here, from the tick count at the time of
    // the call.
    impl_->timers[id] = {elapsedMs() + std::max(ms, 0.0), std::move(fn)};
    return id;
}

void Runtime::clearTimeout(std::uint64_t id) {
    impl_->timers.erase(id);
}

// The result is at least 0 and below 1, whatever an installed source returns.
double Runtime::random() {
    double r =
        impl_->source ? impl_->source() : static_cast<double>(impl_->engine() >> 11) * 0x1.0p-53;
    // Written as a negation so that NaN, which fails every comparison, becomes 0 along with
    // negative values.
    if (!(r >= 0)) {
        r = 0;
    } else if (r >= 1) {
        // The largest double below 1. A caller that scales by a count and rounds down would
        // otherwise get an index one past the end.
        r = std::nextafter(1.0, 0.0);
    }
    return r;
}

void Runtime::setRandomSource(std::function<double()> source) {
    impl_->source = std::move(source);
}

void Runtime::seedRandom(std::uint64_t seed) {
    impl_->engine.seed(seed);
    // Drops any installed source, which would otherwise hide the newly seeded engine.
    impl_->source = nullptr;
}

void Runtime::trace(std::string_view line) {
    if (tracing_) {
        host_->trace(line);
    }
}

// Traced each time it happens while tracing is on, but reported to the host only the first time.
void Runtime::fault(std::string_view line) {
    trace(printable(line));
    impl_->reportOnce(std::string(line));
}

// --- modules ---------------------------------------------------------------------------------

namespace {

// Whether `file`, its symlinks followed, lies under the real path of `root`. The part of `file`
// that does not exist yet is taken by its spelling, so a missing file stays missing (and is
// reported as such) unless a symlinked folder on its way leads out.
bool insideRealRoot(const std::filesystem::path& root, const std::filesystem::path& file) {
    std::error_code ec;
    const std::filesystem::path realRoot = std::filesystem::weakly_canonical(root, ec);
    if (ec) {
        return false;
    }
    const std::filesystem::path realFile = std::filesystem::weakly_canonical(file, ec);
    if (ec) {
        return false;
    }
    const auto rootEnd =
        std::mismatch(realRoot.begin(), realRoot.end(), realFile.begin(), realFile.end()).first;
    // Comparing by path component keeps /data/assets2 from passing as part of /data/assets. The
    // second case covers a root ending in a separator, whose last component is empty: for
    // /data/assets/ the mismatch falls on that empty part, and everything before it matched.
    return rootEnd == realRoot.end() || (std::next(rootEnd) == realRoot.end() && rootEnd->empty());
}

}  // namespace

// Takes the path apart by its spelling, then checks the result against the real file system,
// because either check alone misses a way out: dot-dot parts for one, symlinks for the other.
std::optional<std::filesystem::path> resolveInAssetRoot(const std::filesystem::path& assetRoot,
                                                        std::string_view url) {
    const std::filesystem::path given{std::string(url)};
    std::filesystem::path inside;
    // Joining an absolute path to the asset root would discard the root, so any path with a root
    // part is refused.
    bool escapes = given.has_root_path();
    for (const auto& part : given) {
        if (escapes) {
            break;
        }
        const std::string s = part.string();
        if (s.empty() || s == ".") {
            continue;
        }
        if (s == "..") {
            // The path may climb only as far as it has descended: a/../b becomes b, while
            // a/../../b is refused at its second step up.
            if (inside.empty()) {
                escapes = true;
            } else {
                inside = inside.parent_path();
            }
            continue;
        }
        inside /= part;
    }
    std::filesystem::path file = assetRoot / inside;
    if (escapes || !insideRealRoot(assetRoot, file)) {
        return std::nullopt;
    }
    return file;
}

std::string refusedPathLine(std::string_view url) {
    return "refused path " + std::string(url) + ": outside the asset root";
}

// Only traces a refusal; resolveReporting() adds the report to the host.
std::optional<std::filesystem::path> Runtime::resolve(std::string_view url) {
    auto file = resolveInAssetRoot(assetRoot_, url);
    if (!file) {
        trace(refusedPathLine(url));
    }
    return file;
}

// Does in one call what a Loader spreads over ticks. The host hears of a start for every call, but
// of completion only when a clip was made.
ClipPtr Runtime::loadModuleNow(const std::string& url) {
    host_->loadStarted(url);
    const auto file = impl_->resolveReporting(url);
    if (!file) {
        return nullptr;
    }
    auto module = impl_->readModule(url, *file);
    if (!module) {
        return nullptr;
    }
    ClipPtr root = instantiate(module, module->root);
    if (root) {
        host_->loadCompleted(url);
    }
    return root;
}

ClipPtr Runtime::instantiate(const std::shared_ptr<const ModuleData>& module,
                             std::string_view symbolName) {
    if (!module) {
        return nullptr;
    }
    auto it = module->symbols.find(std::string(symbolName));
    if (it == module->symbols.end()) {
        return nullptr;
    }
    const SymbolData& symbol = it->second;
    auto& building = impl_->building;
    // The list holds the symbols now under construction, outermost first. With A and B in it, a
    // request for A while B is being built yields null instead of endless recursion. The limit of
    // 64 also ends long chains of distinct symbols, with the same trace line.
    if (std::find(building.begin(), building.end(), &symbol) != building.end() ||
        building.size() >= 64) {
        trace("symbol " + symbol.name + " contains itself");
        return nullptr;
    }
    ClipPtr clip;
    if (!symbol.className.empty()) {
        if (const ClipFactory* factory = classes_.find(symbol.className)) {
            clip = (*factory)();
        } else {
            // A plain clip in its place shows and does nothing: a forgotten registration.
            fault("class " + symbol.className + " of symbol " + symbol.name + " is not registered");
        }
    }
    // Reached for a symbol without a class, for an unregistered class, and for a factory that
    // returned null.
    if (!clip) {
        clip = std::make_shared<Clip>();
    }
    building.push_back(&symbol);
    try {
        clip->bindSymbol(*this, module, symbol);
    } catch (...) {
        // Without this an exception would leave the symbol listed, and every later attempt to
        // build it would be refused as containing itself.
        building.pop_back();
        throw;
    }
    building.pop_back();
    // Called once the symbol is off the list, so code run here may instantiate the same symbol
    // again.
    clip->constructed();
    return clip;
}

// Silences a subtree without taking it apart: playback, pending scripts, frame listeners, pending
// loads, a drag inside it and the sounds of its modules all end, while the clips keep their
// places.
void Runtime::stopTree(Clip& root) {
    // Holds the visited clips until the end, so dropping a listener and whatever it captured
    // cannot free one in the middle of the walk.
    std::vector<ClipPtr> subtree;
    std::vector<Clip*> stack{&root};
    std::vector<const void*> modules;
    while (!stack.empty()) {
        Clip* c = stack.back();
        stack.pop_back();
        if (ClipPtr self = c->weak_from_this().lock()) {
            subtree.push_back(std::move(self));
        }
        c->playing_ = false;
        c->scriptPending_ = false;
        c->removeListeners(events::kEnterFrame);
        if (auto* loader = dynamic_cast<Loader*>(c)) {
            loader->pendingLoad_ = 0;
        }
        // Only a clip made from a module's root symbol stands for that module. Stopping a smaller
        // part of it leaves the module's sounds playing.
        if (c->module_ && c->symbol_ && c->symbol_->name == c->module_->root) {
            modules.push_back(c->module_.get());
        }
        for (const ClipPtr& child : c->children_) {
            stack.push_back(child.get());
        }
    }
    if (ClipPtr dragged = impl_->drag.clip.lock()) {
        // Climbs from the dragged clip towards the stage; meeting root on the way means the drag
        // belongs to this subtree.
        for (const Clip* c = dragged.get(); c; c = c->parent_) {
            if (c == &root) {
                impl_->drag = {};
                break;
            }
        }
    }
    // A copy, so the loop stays valid if stopping a channel changes the list.
    const auto channels = impl_->channels;
    for (const auto& channel : channels) {
        const auto owner = channel->owner_.lock();
        if (owner && std::find(modules.begin(), modules.end(), owner.get()) != modules.end()) {
            channel->stop();
        }
    }
}

// --- input -----------------------------------------------------------------------------------

namespace {

// Turns a raw pointer from a hit test into a strong one, so the clip outlives handlers that remove
// it.
ClipPtr hold(Clip* clip) {
    return clip ? clip->weak_from_this().lock() : nullptr;
}

}  // namespace

void Runtime::Impl::startDrag(Clip& clip, bool lockCenter, std::optional<Rect> bounds) {
    // Position and pointer must be in the same space, the parent's, or a scaled or rotated parent
    // would skew the offset.
    const Point local = clip.parent_ ? clip.parent_->globalToLocal(rt.pointer_) : rt.pointer_;
    drag.clip = clip.weak_from_this();
    drag.lockCenter = lockCenter;
    // Keeps the grabbed point under the pointer: a clip at 100, 50 grabbed at 110, 55 gets the
    // offset -10, -5, and moving the pointer to 200, 80 puts it at 190, 75.
    drag.offset = {clip.x() - local.x, clip.y() - local.y};
    drag.bounds = bounds;
    // Applies centring and bounds at once, without waiting for the pointer to move.
    followPointer();
}

void Runtime::Impl::followPointer() {
    const ClipPtr clip = drag.clip.lock();
    if (!clip) {
        return;
    }
    const Point local = clip->parent_ ? clip->parent_->globalToLocal(rt.pointer_) : rt.pointer_;
    Point p = drag.lockCenter ? local : Point{local.x + drag.offset.x, local.y + drag.offset.y};
    if (drag.bounds) {
        const Rect& b = *drag.bounds;
        // A rectangle may have its edges in reverse order, and std::clamp is undefined when the
        // low limit exceeds the high one.
        p.x = std::clamp(p.x, std::min(b.x, b.right()), std::max(b.x, b.right()));
        p.y = std::clamp(p.y, std::min(b.y, b.bottom()), std::max(b.y, b.bottom()));
    }
    if (p.x != clip->x() || p.y != clip->y()) {
        clip->setPosition(p);
    }
}

void Runtime::Impl::updateOver(Clip* under, Point p) {
    const ClipPtr old = over.lock();
    if (old.get() == under) {
        return;
    }
    // Stored before the event goes out, so a handler that causes another pointer update compares
    // against the new clip.
    over = under ? under->weak_from_this() : std::weak_ptr<Clip>{};
    // A clip that has left the stage since then gets no event.
    if (old && old->onStage()) {
        PointerEvent event(events::kMouseOut, p);
        old->dispatch(event);
    }
}

// Returns null over empty stage, and the callers put the stage in its place. An invisible clip
// hides its whole subtree, whereas one with only its own input turned off still lets its children
// be hit.
Clip* Runtime::clipUnder(Point p) const {
    // Walks top down; a clip's own drawing lies below its children.
    struct Walk {
        static Clip* run(Clip& c, const Matrix& m, Point p, bool isStage) {
            if (!isStage) {
                if (!c.visible_) {
                    return nullptr;
                }
                // The clip answers for its whole subtree, and a child is never returned.
                if (!c.mouseChildren_) {
                    return c.mouseEnabled_ && c.subtreeHits(p, m) ? &c : nullptr;
                }
            }
            // Later children are drawn on top, so the search runs from the last one back.
            for (std::size_t i = c.children_.size(); i-- > 0;) {
                Clip& child = *c.children_[i];
                if (Clip* hit = run(child, m * child.matrix_, p, false)) {
                    return hit;
                }
            }
            if (!isStage && c.mouseEnabled_) {
                // A matrix without an inverse, such as one scaled to zero, has no local point to
                // test.
                if (const auto inv = m.inverted(); inv && c.ownDrawingHits(inv->apply(p))) {
                    return &c;
                }
            }
            return nullptr;
        }
    };
    return Walk::run(*stage_, stage_->matrix_, p, true);
}

// The pointer does not keep the clip alive.
Clip* Runtime::dragged() const {
    return impl_->drag.clip.lock().get();
}

// Finds what lies beneath the dragged clip by leaving it and its subtree out of the search;
// otherwise it would mostly find itself. The flag in the result is false only for a hit on a text
// box.
DisplayHit Runtime::dropTarget() const {
    struct Walk {
        static DisplayHit run(Clip& c, const Matrix& m, Point p, const Clip* skip, bool isStage) {
            if (!isStage && (!c.visible_ || &c == skip)) {
                return {};
            }
            // What takes no pointer input is no target either (link lines, the drawing board's
            // pen); as for picking, a clip whose children take none stands for them.
            if (!isStage && !c.mouseChildren_) {
                return c.mouseEnabled_ && c.subtreeHits(p, m) ? DisplayHit{hold(&c), true}
                                                              : DisplayHit{};
            }
            for (std::size_t i = c.children_.size(); i-- > 0;) {
                Clip& child = *c.children_[i];
                DisplayHit hit = run(child, m * child.matrix_, p, skip, false);
                if (hit.clip) {
                    return hit;
                }
            }
            if (isStage || !c.mouseEnabled_) {
                return {};
            }
            const auto inv = m.inverted();
            if (!inv) {
                return {};
            }
            const Point local = inv->apply(p);
            // Text is tested before the drawing, so a point inside both counts as text.
            if (c.text_ && c.text_->box.contains(local)) {
                return {hold(&c), false};
            }
            if (c.ownDrawingHits(local)) {
                return {hold(&c), true};
            }
            return {};
        }
    };
    return Walk::run(*stage_, stage_->matrix_, pointer_, dragged(), true);
}

// The pointer position is stored first because followPointer() reads it, and the drag moves before
// the hit test so that the test sees the clip where it now is.
void Runtime::pointerDown(Point p) {
    pointer_ = p;
    impl_->followPointer();
    const ClipPtr under = hold(clipUnder(p));
    impl_->updateOver(under.get(), p);
    const ClipPtr target = under ? under : stage_;
    // Remembered before the event is sent, for pointerUp() to decide on a click.
    impl_->pressed = target;
    PointerEvent event(events::kMouseDown, p);
    target->dispatch(event);
}

void Runtime::pointerMove(Point p) {
    pointer_ = p;
    impl_->followPointer();
    const ClipPtr under = hold(clipUnder(p));
    impl_->updateOver(under.get(), p);
    PointerEvent event(events::kMouseMove, p);
    (under ? under : stage_)->dispatch(event);
}

void Runtime::pointerUp(Point p) {
    pointer_ = p;
    impl_->followPointer();
    const ClipPtr under = hold(clipUnder(p));
    impl_->updateOver(under.get(), p);
    // Capture: the dragged clip hears the release wherever the pointer is.
    ClipPtr target = impl_->drag.clip.lock();
    if (!target) {
        // With no drag the release goes to whatever lies under the pointer, or to the stage.
        target = under ? under : stage_;
    }
    const ClipPtr pressed = impl_->pressed.lock();
    // Cleared before any handler runs, so one press leads to at most one click.
    impl_->pressed.reset();
    PointerEvent up(events::kMouseUp, p);
    target->dispatch(up);
    // A click needs press and release on the same clip. Pressing A and releasing over B sends the
    // release to B and no click. A clip pressed directly and then dragged still gets one, since
    // the drag makes it the target.
    if (pressed && pressed == target) {
        PointerEvent click(events::kClick, p);
        target->dispatch(click);
    }
}

}  // namespace rt
