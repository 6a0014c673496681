#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Korvane/Games/Listeners.h"
#include "Korvane/Games/Report.h"
#include "runtime/clip.h"

namespace Korvane {
class Common;
}

namespace Korvane::Games {

// What the copy mechanics share: palette items that stamp copies into the copy host, each up to
// its copy limit, the copies' lifelong press and release listeners, and the reset of counts,
// copies and host.
class CopyPalette {
  public:
    struct Setup {
        std::vector<rt::ClipPtr> items;
        std::string prefix;       // items are prefix + index; the index is read back from names
        std::vector<int> limits;  // a missing limit allows no copy
        rt::ClipPtr host;
        std::shared_ptr<Common> common;
        bool placeAtPointer = false;  // put the copy under the pointer before its drag starts
    };
    // Gives a new copy its scale and label: (copy, its palette item).
    using Made = std::function<void(rt::Clip& copy, const rt::Clip& item)>;
    using CopyHandler = std::function<void(rt::Clip& copy)>;

    CopyPalette() = default;
    CopyPalette(const CopyPalette&) = delete;
    CopyPalette& operator=(const CopyPalette&) = delete;

    void Configure(Setup setup, const Report& report, Made onMade, CopyHandler onPress,
                   CopyHandler onRelease);
    // Counts to 0, every item visible, the host emptied (whoever put its children there), the
    // copies forgotten, no current piece. Positions, angles and scales of the items are the
    // owner's.
    void Restart();

    const std::vector<rt::ClipPtr>& Items() const { return setup_.items; }
    const std::vector<rt::ClipPtr>& Copies() const { return copies_; }
    const std::vector<int>& Counts() const { return counts_; }
    const rt::ClipPtr& Host() const { return setup_.host; }
    const rt::ClipPtr& Current() const { return current_; }
    void SetCurrent(const rt::Clip& copy);
    // Whether the copy still lies in the copy host (another mechanic's reset may have taken it).
    bool InHost(const rt::Clip& copy) const { return copy.parent() == setup_.host.get(); }

  private:
    void Press(const rt::ClipPtr& item);

    Setup setup_;
    Report report_;
    Made onMade_;
    CopyHandler onPress_;
    CopyHandler onRelease_;
    std::vector<int> counts_;
    std::vector<rt::ClipPtr> copies_;
    rt::ClipPtr current_;
    Listeners itemListeners_;
    Listeners copyListeners_;
};

}  // namespace Korvane::Games
