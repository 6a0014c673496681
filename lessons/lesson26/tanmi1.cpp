/*
 * Passes one row of setup data to the base screen and overrides nothing.
 */
#include "lessons/lesson26/tanmi1.h"

#include "Korvane/Common.h"

namespace lessons::lesson26 {

using Korvane::Common;

tanmi1::tanmi1()
    : Screen(
          {.label = Common::lbTanMi1, .title = true, .next = Common::lbTanMi2, .restart = false}) {}

}  // namespace lessons::lesson26
