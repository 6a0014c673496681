#pragma once

#include <string>
#include <vector>

#include "Korvane/Games/Listeners.h"
#include "Korvane/Games/Report.h"
#include "runtime/clip.h"

namespace Korvane::Games {

// Spot the difference: items i and i + half (half = count / 2) form a pair, and a click on
// either marks both (frame 1 unmarked, 2 marked). The verdict: every item marked.
// Its rules: a click is `Click_Diff::OnClick`, the verdict `Click_Diff::Check`.
class Click_Diff {
  public:
    Click_Diff() = default;
    Click_Diff(const Click_Diff&) = delete;
    Click_Diff& operator=(const Click_Diff&) = delete;

    void InitGame(const std::string& btnName, int btnCount, const rt::ClipPtr& _container);
    void Restart();
    bool Check() const;
    const std::vector<rt::ClipPtr>& Btns() const { return btns_; }

  private:
    void OnClick(rt::Clip& item, std::size_t position);

    Report report_;
    std::string btnName_;
    int half_ = 0;
    bool configured_ = false;
    std::vector<rt::ClipPtr> btns_;
    Listeners listeners_;
};

}  // namespace Korvane::Games
