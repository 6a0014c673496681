#pragma once

#include <string>
#include <vector>

#include "Korvane/Games/KeyEntry.h"
#include "Korvane/Games/LinkPoints.h"
#include "runtime/clip.h"

namespace Korvane::Games {

// Link_Single behind a colour gate (clicks on points do nothing until the gate clip was
// clicked). Key entry -1 skips its point, -2 demands that it stays unlinked.
// Its rules: a click is `LinkPoints::ClickOne`, the verdict `LinkPoints::CheckOne`.
class Link_Single4 {
  public:
    Link_Single4() = default;
    Link_Single4(const Link_Single4&) = delete;
    Link_Single4& operator=(const Link_Single4&) = delete;

    void Init(const std::string& _btnName, Key ans, const rt::ClipPtr& _container,
              const rt::ClipPtr& color);
    void InitState() { points_.InitState(); }
    bool Check() const { return points_.CheckOne(LinkPoints::OneSpecials::SkipAndBlank); }
    void UnableGame() { points_.UnableGame(); }
    bool GateOpen() const { return points_.GateOpen(); }
    const std::vector<rt::ClipPtr>& Btns() const { return points_.Points(); }
    const DrawLine& Lines() const { return points_.Lines(); }

  private:
    LinkPoints points_;
};

}  // namespace Korvane::Games
