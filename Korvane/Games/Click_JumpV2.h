#pragma once

#include <optional>

#include "Korvane/Games/KeyEntry.h"
#include "Korvane/Games/SwitchItems.h"
#include "runtime/clip.h"

namespace Korvane::Games {

// Gated toggle on the items btn0, btn1, ...; every click that passes the gate traces "abc".
// Its rules: a click is `SwitchItems::OnClick`, the verdict `SwitchItems::CheckFrames`.
class Click_JumpV2 {
  public:
    Click_JumpV2() = default;
    Click_JumpV2(const Click_JumpV2&) = delete;
    Click_JumpV2& operator=(const Click_JumpV2&) = delete;

    void Init(int _btnDefaultFrame, int _btnJumpFrame, Key _ans, int btnCount,
              const rt::ClipPtr& container, const rt::ClipPtr& color);
    void Restart() { items_.Restart(); }
    bool Check(const std::optional<Key>& anotherAns = std::nullopt) const {
        return items_.CheckFrames(anotherAns);
    }
    bool GateOpen() const { return items_.GateOpen(); }
    const std::vector<rt::ClipPtr>& Btns() const { return items_.Items(); }

  private:
    SwitchItems items_;
};

}  // namespace Korvane::Games
