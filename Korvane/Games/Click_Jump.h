#pragma once

#include <optional>

#include "Korvane/Games/KeyEntry.h"
#include "Korvane/Games/SwitchItems.h"
#include "runtime/clip.h"

namespace Korvane::Games {

// Ungated clicks on the items btn0, btn1, ... The click rule is fixed when the screen creates
// the mechanic: the toggle rule by default (each click traces "abc"), or
// `Click_Jump game{ClickRule::OneWay};` for a screen whose marks stay until the reset.
// Its rules: a click is `SwitchItems::OnClick`, the verdict `SwitchItems::CheckFrames`.
class Click_Jump {
  public:
    explicit Click_Jump(ClickRule rule = ClickRule::Toggle) : rule_(rule) {}
    Click_Jump(const Click_Jump&) = delete;
    Click_Jump& operator=(const Click_Jump&) = delete;

    void Init(int _btnDefaultFrame, int _btnJumpFrame, Key _ans, int btnCount,
              const rt::ClipPtr& container);
    void Restart() { items_.Restart(); }
    bool Check(const std::optional<Key>& anotherAns = std::nullopt) const {
        return items_.CheckFrames(anotherAns);
    }
    ClickRule Rule() const { return rule_; }
    const std::vector<rt::ClipPtr>& Btns() const { return items_.Items(); }

  private:
    ClickRule rule_;
    SwitchItems items_;
};

}  // namespace Korvane::Games
