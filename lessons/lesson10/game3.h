#pragma once

#include "lessons/lessonkit/NumberCopyScreen.h"

namespace lessons::lesson10 {

// Three subtractions of 9, each done twice. Its row is in lesson10.cpp.
class game3 : public NumberCopyScreen {
  public:
    game3();
};

}  // namespace lessons::lesson10
