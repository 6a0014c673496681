#pragma once

#include "lessons/lessonkit/PlaceScreen.h"

namespace lessons::lesson03 {

// The round lid onto the round box; the other two places are never tested. Its row is in
// lesson03.cpp.
class baobao : public PlaceScreen {
  public:
    baobao();
};

}  // namespace lessons::lesson03
