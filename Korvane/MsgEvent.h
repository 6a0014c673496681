#pragma once

#include <string>

#include "runtime/event.h"

namespace Korvane {

// An event that carries one payload object; "LoadSwf" carries the module name to open.
class MsgEvent : public rt::Event {
  public:
    struct Param {
        std::string url;
    };

    MsgEvent(std::string type, Param object, bool bubbles = false);

    const Param& param() const { return param_; }

  private:
    Param param_;
};

}  // namespace Korvane
