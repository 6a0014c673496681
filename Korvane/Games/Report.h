#pragma once

#include <string>
#include <string_view>

#include "runtime/clip.h"

namespace Korvane::Games {

// Where a mechanic writes its trace lines: the runtime of its container, with the screen's and
// the mechanic's names for the lines that report bad configuration. Holds no clip.
// (A missing clip is not reported here: Items throws Korvane::MissingClip for it.)
class Report {
  public:
    Report() = default;
    Report(const rt::Clip* container, std::string mechanic);

    rt::Runtime* Runtime() const { return runtime_; }
    const std::string& Screen() const { return screen_; }
    const std::string& Mechanic() const { return mechanic_; }

    // A diagnostic line as it is.
    void Trace(std::string_view line) const;
    // Bad configuration found by a check: "<mechanic>: <what>"; returns false, the verdict.
    bool Fail(std::string_view what) const;

    // The name a screen root goes by: its class, else its symbol, else its instance name.
    static std::string ScreenName(const rt::Clip* container);

  private:
    rt::Runtime* runtime_ = nullptr;
    std::string screen_;
    std::string mechanic_;
};

}  // namespace Korvane::Games
