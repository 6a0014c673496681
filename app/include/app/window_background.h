#pragma once

#include <SDL.h>

namespace app {

// Makes the display fill the window with black wherever the program has not drawn yet (from the
// moment it is shown until its first frame, and a part newly exposed until it is presented
// again), so that the window never shows what was on the screen before it. Under X11 a window
// has no background of its own otherwise; other video drivers show nothing before a frame.
void fillUndrawnWithBlack(SDL_Window* window);

}  // namespace app
