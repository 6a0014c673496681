#pragma once

#include <cstddef>

namespace app {

// Makes the pages of fresh memory present at once, keeping what they hold: a new window surface
// is shared memory that the kernel would otherwise fill page by page under the first frame drawn
// into it.
void makePagesPresent(void* start, std::size_t bytes);

}  // namespace app
