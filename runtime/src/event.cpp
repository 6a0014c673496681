/*
 * Keeps listeners in the order they were added and delivers an event to the target, then up its
 * chain of bubble parents. Subclasses hear through listenersChanged when the first listener of a
 * type arrives or the last one leaves. Handlers may change listeners or the tree while an event is
 * delivered, so dispatch works on copies and checks again before each step.
 */
#include "runtime/event.h"

#include <algorithm>

#include "runtime/clip.h"

namespace rt {

// Null when the target is another kind of dispatcher, such as a sound channel.
Clip* Event::targetClip() const {
    return dynamic_cast<Clip*>(target_);
}

Clip* Event::currentTargetClip() const {
    return dynamic_cast<Clip*>(currentTarget_);
}

EventDispatcher::~EventDispatcher() = default;

ListenerId EventDispatcher::addListener(const std::string& type, Listener listener) {
    // Asked before the insertion, because the new entry itself would answer yes.
    const bool first = !hasListener(type);
    // Ids count up and are not reused, so an id in a running snapshot cannot match a later
    // listener.
    const ListenerId id = nextId_++;
    entries_.push_back({id, type, std::make_shared<Listener>(std::move(listener))});
    if (first) {
        listenersChanged(type);
    }
    return id;
}

void EventDispatcher::removeListener(ListenerId id) {
    auto it =
        std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
    if (it == entries_.end()) {
        return;
    }
    // Copied, since the erase destroys the entry that holds it.
    const std::string type = it->type;
    entries_.erase(it);
    if (!hasListener(type)) {
        listenersChanged(type);
    }
}

void EventDispatcher::removeListeners(const std::string& type) {
    const auto removed = std::erase_if(entries_, [&](const Entry& e) { return e.type == type; });
    if (removed > 0) {
        listenersChanged(type);
    }
}

void EventDispatcher::removeAllListeners() {
    // Lists each type once, so that subclasses are told once per type after the entries are gone.
    std::vector<std::string> types;
    for (const Entry& e : entries_) {
        if (std::find(types.begin(), types.end(), e.type) == types.end()) {
            types.push_back(e.type);
        }
    }
    entries_.clear();
    for (const std::string& type : types) {
        listenersChanged(type);
    }
}

bool EventDispatcher::hasListener(const std::string& type) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.type == type; });
}

bool EventDispatcher::registered(ListenerId id) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [id](const Entry& e) { return e.id == id; });
}

void EventDispatcher::runListeners(Event& event) {
    event.currentTarget_ = this;
    // A snapshot: listeners added meanwhile wait for the next dispatch, removed ones are skipped.
    std::vector<std::pair<ListenerId, std::shared_ptr<Listener>>> run;
    for (const Entry& e : entries_) {
        if (e.type == event.type()) {
            // Sharing the function keeps it alive when a listener removes itself while it runs.
            run.emplace_back(e.id, e.fn);
        }
    }
    for (auto& [id, fn] : run) {
        if (registered(id)) {
            (*fn)(event);
        }
    }
}

void EventDispatcher::dispatch(Event& event) {
    event.target_ = this;
    event.stopped_ = false;
    std::vector<std::shared_ptr<void>> alive;
    std::vector<EventDispatcher*> path{this};
    // These references last until the end of the dispatch, so a handler that drops the last owner
    // does not destroy a dispatcher on the path.
    alive.push_back(keepAlive());
    if (event.bubbles()) {
        for (EventDispatcher* p = bubbleParent(); p; p = p->bubbleParent()) {
            path.push_back(p);
            alive.push_back(p->keepAlive());
        }
    }
    for (std::size_t i = 0; i < path.size(); ++i) {
        // Bubbling ends where the tree changed: the previous step is no longer attached here.
        if (i > 0 && path[i - 1]->bubbleParent() != path[i]) {
            break;
        }
        path[i]->runListeners(event);
        // Stopping takes effect here, after the remaining listeners of the same dispatcher have
        // run.
        if (event.stopped_) {
            break;
        }
    }
}

}  // namespace rt
