#pragma once

#include "Korvane/Games/KeyEntry.h"
#include "lessons/lessonkit/PaintScreen.h"

namespace lessons::lesson18 {

// Row r of the grid (cells b<10r>..b<10r+9>): its first kGame6Runs[r] cells in colour
// kGame6Colours[r], the rest blank.
inline constexpr int kGame6Runs[10] = {3, 5, 2, 7, 4, 9, 6, 8, 2, 5};
inline constexpr int kGame6Colours[10] = {0, 1, 2, 0, 1, 2, 0, 1, 2, 0};
Korvane::Games::Key Game6Key();

// The grid of 100: each row coloured from its left end, as long and in the colour its label
// says. Its row is in lesson18.cpp.
class game6 : public PaintScreen {
  public:
    game6();
};

}  // namespace lessons::lesson18
