#pragma once

#include <string>
#include <vector>

#include "runtime/clip.h"

namespace Korvane::Games {

// The listeners a mechanic puts on clips it does not own. They go when the mechanic goes, so a
// clip that outlives its mechanic never calls into a dead object. Not copyable: the listeners
// capture the mechanic.
class Listeners {
  public:
    Listeners() = default;
    Listeners(const Listeners&) = delete;
    Listeners& operator=(const Listeners&) = delete;
    ~Listeners() { RemoveAll(); }

    rt::ListenerId Add(const rt::ClipPtr& clip, const std::string& type, rt::Listener fn);
    // Ids are only unique per clip, so the clip is named too.
    void Remove(const rt::Clip& clip, rt::ListenerId id);
    // Every listener of this set on `clip`.
    void RemoveOn(const rt::Clip& clip);
    void RemoveAll();
    std::size_t Size() const { return entries_.size(); }

  private:
    struct Entry {
        std::weak_ptr<rt::Clip> clip;
        rt::ListenerId id;
    };
    std::vector<Entry> entries_;
};

}  // namespace Korvane::Games
