#pragma once

#include "lessons/lessonkit/FreeDragScreen.h"

namespace lessons::lesson01 {

// Twenty-six shapes to arrange freely, turned in steps of 15 degrees. Its row is in lesson01.cpp.
class qingjing : public FreeDragScreen {
  public:
    qingjing();
};

}  // namespace lessons::lesson01
