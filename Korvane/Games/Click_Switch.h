#pragma once

#include <optional>
#include <string>

#include "Korvane/Games/KeyEntry.h"
#include "Korvane/Games/SwitchItems.h"
#include "runtime/clip.h"

namespace Korvane::Games {

// Marks pictures by clicking them: each click toggles an item between its default and its
// mark frame. The verdict compares every item's frame with the key.
// Its rules: a click is `SwitchItems::OnClick`, the verdict `SwitchItems::CheckFrames`.
class Click_Switch {
  public:
    Click_Switch() = default;
    Click_Switch(const Click_Switch&) = delete;
    Click_Switch& operator=(const Click_Switch&) = delete;

    void Init(int _btnDefaultFrame, int _btnJumpFrame, Key _ans, int btnCount,
              const rt::ClipPtr& container, const std::string& btnName = "btn");
    void Restart() { items_.Restart(); }
    bool Check(const std::optional<Key>& anotherAns = std::nullopt) const {
        return items_.CheckFrames(anotherAns);
    }
    const std::vector<rt::ClipPtr>& Btns() const { return items_.Items(); }

  private:
    SwitchItems items_;
};

}  // namespace Korvane::Games
