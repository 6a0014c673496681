#pragma once

#include "lessons/lessonkit/PlaceScreen.h"

namespace lessons::lesson19 {

// Number cards 1 to 5 onto the 3rd, 1st, 4th and 2nd places; the 5 has none. Its row is in
// lesson19.cpp.
class game3 : public PlaceScreen {
  public:
    game3();
};

}  // namespace lessons::lesson19
