/*
 * Keeps a record of each listener it adds, as a weak clip reference with the listener's id, so
 * that they can be taken off again singly, by clip or all at once. The records do not keep clips
 * alive, so each removal locks the clip first.
 */
#include "Korvane/Games/Listeners.h"

#include <algorithm>

namespace Korvane::Games {

rt::ListenerId Listeners::Add(const rt::ClipPtr& clip, const std::string& type, rt::Listener fn) {
    // A null clip gets no listener and no record; the caller receives 0.
    if (!clip) {
        return 0;
    }
    // Entries of clips that have gone are dropped here, so a set that follows short-lived
    // copies does not grow without end.
    std::erase_if(entries_, [](const Entry& e) { return e.clip.expired(); });
    const rt::ListenerId id = clip->addListener(type, std::move(fn));
    entries_.push_back({clip, id});
    return id;
}

void Listeners::Remove(const rt::Clip& clip, rt::ListenerId id) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
        // An expired clip locks to null and so never matches.
        return e.id == id && e.clip.lock().get() == &clip;
    });
    if (it == entries_.end()) {
        return;
    }
    if (auto c = it->clip.lock()) {
        c->removeListener(id);
    }
    entries_.erase(it);
}

void Listeners::RemoveOn(const rt::Clip& clip) {
    std::erase_if(entries_, [&clip](const Entry& e) {
        auto c = e.clip.lock();
        // Records of vanished clips are dropped in the same sweep.
        if (!c) {
            return true;
        }
        if (c.get() != &clip) {
            return false;
        }
        c->removeListener(e.id);
        return true;
    });
}

void Listeners::RemoveAll() {
    for (const Entry& e : entries_) {
        if (auto clip = e.clip.lock()) {
            clip->removeListener(e.id);
        }
    }
    entries_.clear();
}

}  // namespace Korvane::Games
