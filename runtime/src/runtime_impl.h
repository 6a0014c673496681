#pragma once

// The runtime's private state, shared by the runtime's source files.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/runtime.h"
#include "symbol_timeline.h"

namespace rt {

struct Runtime::Impl {
    explicit Impl(Runtime& owner) : rt(owner) {}

    Runtime& rt;
    bool inTick = false;

    // Frame-tick listeners, in the order their clips started listening.
    struct FrameEntry {
        std::weak_ptr<Clip> clip;
        std::uint64_t seq = 0;
    };
    std::vector<FrameEntry> frameListeners;
    std::uint64_t nextFrameSeq = 1;
    void frameListenersChanged(Clip& clip);

    // Loads waiting for the next tick, in the order they were started.
    struct PendingLoad {
        std::uint64_t id = 0;
        std::weak_ptr<Loader> loader;
        std::string url;
        std::filesystem::path file;
        std::shared_ptr<const ModuleData> module;  // already read: the file is not read again
    };
    std::vector<PendingLoad> loads;
    std::uint64_t nextLoadId = 1;
    std::set<std::string> reported;
    void reportOnce(const std::string& line);
    // resolve() for a file the tree names (a module, a sound): a refused path is also reported.
    std::optional<std::filesystem::path> resolveReporting(const std::string& url);
    // Reads and parses a module file; nullptr after reporting or tracing the failure.
    std::shared_ptr<const ModuleData> readModule(const std::string& url,
                                                 const std::filesystem::path& file);

    struct Timer {
        double due = 0;
        std::function<void()> fn;
    };
    std::map<std::uint64_t, Timer> timers;
    std::uint64_t nextTimerId = 1;

    std::mt19937_64 engine{0x766f6c756d653838ULL};
    std::function<double()> source;

    std::vector<std::shared_ptr<SoundChannel>> channels;  // playing, in start order
    void forgetChannel(const SoundChannel& channel);
    std::shared_ptr<SoundChannel> startSound(const std::string& url, std::weak_ptr<void> owner);

    // Input.
    std::weak_ptr<Clip> pressed;
    std::weak_ptr<Clip> over;
    struct Drag {
        std::weak_ptr<Clip> clip;
        bool lockCenter = false;
        Point offset;
        std::optional<Rect> bounds;
    } drag;
    void startDrag(Clip& clip, bool lockCenter, std::optional<Rect> bounds);
    void followPointer();
    void updateOver(Clip* under, Point p);

    // Timelines, shared by every clip of a symbol.
    struct CachedTimeline {
        std::weak_ptr<const ModuleData> module;
        std::shared_ptr<const detail::SymbolTimeline> timeline;
    };
    std::map<const SymbolData*, CachedTimeline> timelines;
    std::shared_ptr<const detail::SymbolTimeline> timelineOf(
        const std::shared_ptr<const ModuleData>& module, const SymbolData& symbol);
    std::vector<const SymbolData*> building;  // symbols being instantiated, outermost first

    // Steps 2 and 3 of a tick.
    void advanceTree(Clip& clip);
    void runScripts(Clip& clip);
};

}  // namespace rt
