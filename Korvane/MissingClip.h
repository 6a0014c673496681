#pragma once

#include <stdexcept>
#include <string>

namespace Korvane {

// A placed clip that set-up needs is missing from its module: set-up stops at that step.
class MissingClip : public std::runtime_error {
  public:
    explicit MissingClip(const std::string& clipName)
        : std::runtime_error("missing clip " + clipName), clip_(clipName) {}
    const std::string& clip() const { return clip_; }

  private:
    std::string clip_;
};

}  // namespace Korvane
