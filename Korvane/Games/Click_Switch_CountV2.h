#pragma once

#include <string>

#include "Korvane/Games/SwitchItems.h"
#include "runtime/clip.h"

namespace Korvane::Games {

// Gated toggle on the items _btnName + (_startIndex + i); the verdict counts the marked items,
// whichever they are.
// Its rules: a click is `SwitchItems::OnClick`, the verdict `SwitchItems::CountMarked` against the
// count.
class Click_Switch_CountV2 {
  public:
    Click_Switch_CountV2() = default;
    Click_Switch_CountV2(const Click_Switch_CountV2&) = delete;
    Click_Switch_CountV2& operator=(const Click_Switch_CountV2&) = delete;

    void Init(const std::string& _btnName, int _btnDefaultFrame, int _btnJumpFrame, int _startIndex,
              int _btnCount, int _ansCount, const rt::ClipPtr& container, const rt::ClipPtr& color);
    void Restart() { items_.Restart(); }
    // Passes when the number of marked items is `count` (0 or more), else _ansCount.
    bool Check(int count = -1) const;
    bool GateOpen() const { return items_.GateOpen(); }
    const std::vector<rt::ClipPtr>& Btns() const { return items_.Items(); }

  private:
    int ansCount_ = 0;
    SwitchItems items_;
};

}  // namespace Korvane::Games
