/*
 * Builds an event that takes over its payload by move.
 */
#include "Korvane/MsgEvent.h"

#include <utility>

namespace Korvane {

MsgEvent::MsgEvent(std::string type, Param object, bool bubbles)
    : rt::Event(std::move(type), bubbles), param_(std::move(object)) {}

}  // namespace Korvane
