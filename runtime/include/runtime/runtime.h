#pragma once

#include <any>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "runtime/clip.h"
#include "runtime/loader.h"
#include "runtime/module.h"
#include "runtime/sound.h"

namespace rt {

// Whoever hosts the runtime: the app's window, the headless player, a test. Every call is a
// notification; the defaults do nothing.
class Host {
  public:
    virtual ~Host() = default;
    virtual void requestFullScreen() {}
    virtual void requestQuit() {}
    // The system's debug trace (only while tracing is on, see Runtime::setTracing).
    virtual void trace(std::string_view /*line*/) {}
    // A failure outside the system's trace: a missing module or sound file, a font. Once per
    // thing that failed.
    virtual void report(std::string_view /*line*/) {}
    // What the runtime does, for the player's log. Paths as the system composed them.
    virtual void soundStarted(std::string_view /*url*/) {}
    virtual void soundStopped(std::string_view /*url*/) {}
    virtual void soundCompleted(std::string_view /*url*/) {}
    virtual void loadStarted(std::string_view /*url*/) {}
    virtual void loadCompleted(std::string_view /*url*/) {}
    virtual void unloaded(std::string_view /*url*/) {}
};

// Makes the C++ object of a class that a module names (a document class, a library symbol with
// code). The runtime then binds the symbol to it and calls constructed().
using ClipFactory = std::function<ClipPtr()>;

class ClassRegistry {
  public:
    void add(std::string className, ClipFactory factory);
    // nullptr when no class of that name is registered.
    const ClipFactory* find(std::string_view className) const;

  private:
    std::map<std::string, ClipFactory, std::less<>> factories_;
};

// What one drop-target query found: either the drawn shapes or lines of `clip` itself (a part
// inside it, whose parent is `clip`), or the text-field clip `clip` (whose parent is its parent).
struct DisplayHit {
    ClipPtr clip;
    bool ownDrawing = false;
    // The clip that holds the object found.
    Clip* parentClip() const { return ownDrawing ? clip.get() : (clip ? clip->parent() : nullptr); }
};

// A path relative to the asset root, resolved as Runtime::resolve does, without its trace line;
// and that line.
std::optional<std::filesystem::path> resolveInAssetRoot(const std::filesystem::path& assetRoot,
                                                        std::string_view url);
std::string refusedPathLine(std::string_view url);

// The timeline runtime: the stage, the tick, input routing and drag, module loading, sound,
// timers, chance and trace.
//
// One tick (tick()) does, in this order:
//   1. complete the loads that were started before this tick, in the order they were started,
//      and run the one-shot timers that are due;
//   2. advance every playing timeline on the stage by one frame, parents before children (clips
//      made during this tick stay on frame 1), looping after the last frame, stopping where the
//      art stops; children enter and leave by their frame spans;
//   3. run the frame scripts of the frames entered since the last tick, parents before
//      children, in display order;
//   4. dispatch the frame tick (events::kEnterFrame) to every clip that listens for it, in the
//      order the listeners were added; clips added or removed meanwhile are skipped.
// A goto from code enters the frame at once and runs its frame script at once.
class Runtime {
  public:
    Runtime(std::filesystem::path assetRoot, Host& host, SoundBackend& sound);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    const std::filesystem::path& assetRoot() const { return assetRoot_; }
    Host& host() { return *host_; }
    ClassRegistry& classes() { return classes_; }
    Clip& stage() { return *stage_; }
    const ClipPtr& stagePtr() const { return stage_; }
    const StageInfo& stageInfo() const { return stageInfo_; }
    void setStageInfo(const StageInfo& info) { stageInfo_ = info; }

    // --- clock --------------------------------------------------------------------------
    void tick();
    std::uint64_t tickCount() const { return tickCount_; }
    // Milliseconds of run time: ticks x 1000 / frame rate.
    double elapsedMs() const;
    // A one-shot wait, run in step 1 of the first tick at or after the time.
    std::uint64_t setTimeout(double ms, std::function<void()> fn);
    void clearTimeout(std::uint64_t id);

    // --- chance and trace ------------------------------------------------------------------
    // Uniform in [0, 1); the source can be replaced (tests, the player's --seed).
    double random();
    void setRandomSource(std::function<double()> source);
    void seedRandom(std::uint64_t seed);
    void setTracing(bool on) { tracing_ = on; }
    bool tracing() const { return tracing_; }
    void trace(std::string_view line);
    // A fault of the asset tree (a damaged or refused module, a class that is not registered, a
    // screen its module cannot set up): one trace line, and one report to Host::report for
    // whoever installed the tree, who runs without the trace.
    void fault(std::string_view line);

    // --- full screen and quit ----------------------------------------------------------------
    void requestFullScreen() { host_->requestFullScreen(); }
    void requestQuit() { host_->requestQuit(); }

    // --- modules --------------------------------------------------------------------------------
    // Reads, parses and instantiates a module synchronously (hosts and tests; the system itself
    // loads through Loader). nullptr on failure, which is traced or reported as for a Loader.
    ClipPtr loadModuleNow(const std::string& url);
    // A new clip of a symbol of `module`, with its registered class when it names one.
    ClipPtr instantiate(const std::shared_ptr<const ModuleData>& module, std::string_view symbol);
    // Resolves a path relative to the asset root; nullopt (and a trace line) when it leaves the
    // root, by its spelling or through a symlink (the real path of the file, or of the folders
    // on its way, must lie under the real path of the root).
    std::optional<std::filesystem::path> resolve(std::string_view url);
    // Stops everything in the subtree: timelines, frame scripts' effect, frame-tick listeners,
    // a drag of a clip inside it, the sounds the module rooted there started, pending loads of
    // loaders inside it.
    void stopTree(Clip& root);

    // --- sound --------------------------------------------------------------------------------
    // `owner`: the clip of the module that plays it (its module's unload stops it), or null.
    std::shared_ptr<Sound> loadSound(std::string url, const Clip* owner = nullptr);
    // A module's library sound by name; nullptr when the module has none of that name.
    std::shared_ptr<Sound> librarySound(const Clip& clipOfModule, std::string_view name);
    void stopAllSounds();
    // The backend's report that a channel played to its end; stale ids are dropped.
    void soundFinished(ChannelId id);
    // The channels playing now, in the order they started.
    std::vector<std::shared_ptr<SoundChannel>> playingChannels() const;

    // --- input (stage coordinates) ---------------------------------------------------------------
    void pointerDown(Point p);
    void pointerMove(Point p);
    void pointerUp(Point p);
    Point pointer() const { return pointer_; }
    // The topmost clip that takes pointer input at p (visibility and mouse enabling respected),
    // or nullptr for the bare stage.
    Clip* clipUnder(Point p) const;
    Clip* dragged() const;
    // The topmost drawn object under the pointer, the dragged clip and its children excluded;
    // what takes no pointer input is passed over as clipUnder does.
    DisplayHit dropTarget() const;

    // --- services: one object per type for the run (the shell's shared service) ------------------
    template <class T>
    std::shared_ptr<T> service() const {
        auto it = services_.find(std::type_index(typeid(T)));
        return it == services_.end() ? nullptr : std::static_pointer_cast<T>(it->second);
    }
    template <class T>
    void setService(std::shared_ptr<T> s) {
        services_[std::type_index(typeid(T))] = std::move(s);
    }

  private:
    friend class Clip;
    friend class Loader;
    friend class Sound;
    friend class SoundChannel;
    struct Impl;
    std::unique_ptr<Impl> impl_;

    std::filesystem::path assetRoot_;
    Host* host_;
    SoundBackend* sound_;
    ClassRegistry classes_;
    ClipPtr stage_;
    StageInfo stageInfo_;
    std::uint64_t tickCount_ = 0;
    bool tracing_ = false;
    Point pointer_;
    std::map<std::type_index, std::shared_ptr<void>> services_;
};

}  // namespace rt
