#pragma once

#include <optional>
#include <string>

#include "Korvane/Games/KeyEntry.h"
#include "Korvane/Games/SwitchItems.h"
#include "runtime/clip.h"

namespace Korvane::Games {

// Click_Switch behind a colour gate: item clicks count only once the gate clip was clicked.
// Its rules: a click is `SwitchItems::OnClick`, the verdict `SwitchItems::CheckFrames`.
class Click_SwitchV2 {
  public:
    Click_SwitchV2() = default;
    Click_SwitchV2(const Click_SwitchV2&) = delete;
    Click_SwitchV2& operator=(const Click_SwitchV2&) = delete;

    void Init(int _btnDefaultFrame, int _btnJumpFrame, Key _ans, int btnCount,
              const rt::ClipPtr& container, const rt::ClipPtr& color,
              const std::string& btnName = "btn");
    void Restart() { items_.Restart(); }
    bool Check(const std::optional<Key>& anotherAns = std::nullopt) const {
        return items_.CheckFrames(anotherAns);
    }
    // Opens (true) or closes (false) the colour gate.
    void setSelectedColor(bool flag = false) { items_.SetGateOpen(flag); }
    bool GateOpen() const { return items_.GateOpen(); }
    const std::vector<rt::ClipPtr>& Btns() const { return items_.Items(); }

  private:
    SwitchItems items_;
};

}  // namespace Korvane::Games
