#pragma once

#include "lessons/lessonkit/NumberDragScreen.h"

namespace lessons::lesson04 {

// Four dates put together from a month, a day and a weekday. Its row is in lesson04.cpp.
class baobao : public NumberDragScreen {
  public:
    baobao();
};

}  // namespace lessons::lesson04
