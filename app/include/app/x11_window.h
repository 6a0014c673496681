#pragma once

#include <SDL.h>

// What the launcher asks of an X11 window directly, past SDL. Under other video drivers the calls
// do nothing (and those that answer, answer false).
namespace app {

// To be called before SDL sets up its video. SDL wakes its waiting event loop from other threads
// (a sound that ends, a sound decoded) with an event sent to the window over an X connection of
// its own; one sent as the window closes can reach the X server after the window is gone, and the
// error that comes back, read as SDL closes that connection, would have Xlib's default handler
// end the program as it quits. That error alone is ignored; every other goes to the handler there
// was.
void ignoreWakeUpsOfAGoneWindow();

// Makes the display fill the window with black wherever the program has not drawn yet (from the
// moment it is shown until its first frame, and a part newly exposed until it is presented
// again), so that the window never shows what was on the screen before it. Under X11 a window
// has no background of its own otherwise; other video drivers show nothing before a frame.
void fillUndrawnWithBlack(SDL_Window* window);

// Asks the window manager to map the still hidden window straight in full screen, as the
// desktop's full screen (SDL_WINDOW_FULLSCREEN_DESKTOP) is, and returns true; false where it
// cannot be asked so (not X11, the window already shown, no window manager that has a full-screen
// state). SDL's own way maps the window first and then polls for the window manager's change
// with sleeps of 10 ms; this one costs the start nothing. SDL is not told: its window flags say
// windowed until leaveUntoldFullScreen.
bool mapInFullScreen(SDL_Window* window);

// Where the window manager holds the window in a full screen that SDL's window flags do not show
// (mapInFullScreen's, or one the window manager's own keys chose), asks it to leave that full
// screen and returns true; false otherwise, with nothing asked.
bool leaveUntoldFullScreen(SDL_Window* window);

}  // namespace app
