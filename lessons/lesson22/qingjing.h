#pragma once

#include "lessons/lessonkit/CountScreen.h"

namespace lessons::lesson22 {

// Nine pieces shared among three groups. Its row is in lesson22.cpp.
class qingjing : public CountScreen {
  public:
    qingjing();
};

}  // namespace lessons::lesson22
