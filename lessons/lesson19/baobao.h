#pragma once

#include "lessons/lessonkit/MatchDragScreen.h"

namespace lessons::lesson19 {

// Four shapes, three hidden places: the square has no place. Its row is in lesson19.cpp.
class baobao : public MatchDragScreen {
  public:
    baobao();
};

}  // namespace lessons::lesson19
