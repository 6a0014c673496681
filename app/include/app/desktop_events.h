#pragma once

#include <SDL.h>

#include <string>

namespace app {

// What a key press asks of the launcher. Only two keys do anything: F11 alone switches between
// full screen and a window, Ctrl+Q quits as the Exit button does. Every other key, Escape
// included, is ignored, so a child who presses keys at random quits nothing and leaves no
// lesson; a key held down does not repeat its command.
enum class KeyCommand { None, ToggleFullScreen, Quit };
KeyCommand commandForKey(const SDL_KeyboardEvent& key);

// While the window is minimised the program rests: its frame clock stops and its sounds pause;
// when the window is restored both go on where they were.
class WindowActivity {
  public:
    enum class Change { None, Pause, Resume };
    // The change that a window event (SDL_WINDOWEVENT_*) makes, once per minimise and restore.
    Change onWindowEvent(SDL_WindowEventID event);
    bool resting() const { return resting_; }

  private:
    bool resting_ = false;
};

// Without a display SDL falls back to a video driver that shows nothing. Unless a driver was
// asked for on purpose (SDL_VIDEODRIVER), the launcher stops instead, with the reason these give
// (empty when there is none): before the video starts, when no display is named (neither
// DISPLAY nor WAYLAND_DISPLAY), and after, when the driver in use shows nothing (the display
// named could not be reached).
std::string unnamedDisplayProblem(const char* display, const char* waylandDisplay,
                                  const char* driverAskedFor);
std::string invisibleDriverProblem(const char* driverInUse, const char* driverAskedFor);

}  // namespace app
