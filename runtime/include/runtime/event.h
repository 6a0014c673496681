#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/geometry.h"

namespace rt {

class Clip;
class EventDispatcher;

// Event types that the runtime itself dispatches.
namespace events {
inline constexpr const char* kAddedToStage = "addedToStage";
inline constexpr const char* kRemovedFromStage = "removedFromStage";
inline constexpr const char* kEnterFrame = "enterFrame";  // the frame tick, on every listener
inline constexpr const char* kMouseDown = "mouseDown";
inline constexpr const char* kMouseUp = "mouseUp";
inline constexpr const char* kClick = "click";
inline constexpr const char* kMouseOut = "mouseOut";
inline constexpr const char* kMouseMove = "mouseMove";  // on the stage
inline constexpr const char* kComplete = "complete";    // a loader's module has loaded
inline constexpr const char* kSoundComplete = "soundComplete";
}  // namespace events

class Event {
  public:
    explicit Event(std::string type, bool bubbles = false)
        : type_(std::move(type)), bubbles_(bubbles) {}
    virtual ~Event() = default;
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;

    const std::string& type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    // The dispatcher the event was dispatched on, and the one whose listener runs now.
    EventDispatcher* target() const { return target_; }
    EventDispatcher* currentTarget() const { return currentTarget_; }
    // The target or current target as a clip (nullptr when it is not a clip).
    Clip* targetClip() const;
    Clip* currentTargetClip() const;
    void stopPropagation() { stopped_ = true; }
    bool propagationStopped() const { return stopped_; }

  private:
    friend class EventDispatcher;
    std::string type_;
    bool bubbles_;
    bool stopped_ = false;
    EventDispatcher* target_ = nullptr;
    EventDispatcher* currentTarget_ = nullptr;
};

// Pointer events carry the pointer position in stage coordinates.
class PointerEvent : public Event {
  public:
    PointerEvent(std::string type, Point stagePoint, bool bubbles = true)
        : Event(std::move(type), bubbles), stage_(stagePoint) {}
    Point stagePoint() const { return stage_; }

  private:
    Point stage_;
};

using Listener = std::function<void(Event&)>;
using ListenerId = std::uint64_t;  // 0 is never a valid id

// Listeners by type, added and removed by handle. Removing listeners (any, also the running one)
// and changing the display tree during a dispatch is safe.
class EventDispatcher {
  public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    virtual ~EventDispatcher();

    ListenerId addListener(const std::string& type, Listener listener);
    void removeListener(ListenerId id);             // unknown or removed ids are ignored
    void removeListeners(const std::string& type);  // every listener of one type
    void removeAllListeners();
    bool hasListener(const std::string& type) const;

    // Runs the listeners of this dispatcher, then (for a bubbling event dispatched on a clip) of
    // each ancestor in turn, while the clip it comes from is still attached to that ancestor.
    void dispatch(Event& event);

  protected:
    // The next dispatcher on the bubbling path (a clip's parent).
    virtual EventDispatcher* bubbleParent() const { return nullptr; }
    // Keeps the dispatcher alive during a dispatch (clips return their shared_ptr).
    virtual std::shared_ptr<void> keepAlive() { return {}; }
    // Called when the first listener of a type is added or the last one removed.
    virtual void listenersChanged(const std::string& /*type*/) {}

  private:
    struct Entry {
        ListenerId id;
        std::string type;
        std::shared_ptr<Listener> fn;
    };
    void runListeners(Event& event);
    bool registered(ListenerId id) const;
    std::vector<Entry> entries_;
    ListenerId nextId_ = 1;
};

}  // namespace rt
