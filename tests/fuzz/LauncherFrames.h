#pragma once

#include "ModuleCheck.h"

namespace fuzztest {

// The launcher's renderer drawing frame after frame into a small offscreen picture of the
// stage. One renderer serves every module of the run, as one serves the launcher's whole
// session, so what it keeps between frames and modules is exercised too.
DrawFrame launcherFrames();

}  // namespace fuzztest
