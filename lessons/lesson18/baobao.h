#pragma once

#include "lessons/lessonkit/MatchDragScreen.h"

namespace lessons::lesson18 {

// Five pictures of one to five things onto their hidden numbered places. Its row is in
// lesson18.cpp.
class baobao : public MatchDragScreen {
  public:
    baobao();
};

}  // namespace lessons::lesson18
