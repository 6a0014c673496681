/*
 * Turns SDL key and window events into commands for the application, and words the error for a
 * window that nobody could see. WindowActivity keeps one flag between events, so its pauses and
 * resumes alternate; everything else depends on its arguments alone.
 */
#include "app/desktop_events.h"

#include <string_view>

namespace app {

KeyCommand commandForKey(const SDL_KeyboardEvent& key) {
    // Without the repeat test, holding F11 down would toggle full screen over and over.
    if (key.type != SDL_KEYDOWN || key.repeat != 0) {
        return KeyCommand::None;
    }
    // Lock keys are states, not part of a combination.
    const auto held = static_cast<Uint16>(
        key.keysym.mod & (KMOD_CTRL | KMOD_SHIFT | KMOD_ALT | KMOD_GUI | KMOD_MODE));
    if (key.keysym.sym == SDLK_F11 && held == 0) {
        return KeyCommand::ToggleFullScreen;
    }
    // Either Ctrl key will do, but no other modifier may be held: Ctrl+Shift+Q gives None.
    if (key.keysym.sym == SDLK_q && (held & KMOD_CTRL) != 0 && (held & ~KMOD_CTRL) == 0) {
        return KeyCommand::Quit;
    }
    return KeyCommand::None;
}

WindowActivity::Change WindowActivity::onWindowEvent(SDL_WindowEventID event) {
    switch (event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            if (!resting_) {
                resting_ = true;
                return Change::Pause;
            }
            return Change::None;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            // A window that is shown or maximized without having been minimized changes nothing.
            if (resting_) {
                resting_ = false;
                return Change::Resume;
            }
            return Change::None;
        default:
            return Change::None;
    }
}

namespace {
// A variable set to an empty string counts as not set.
bool given(const char* variable) {
    return variable != nullptr && *variable != '\0';
}
}  // namespace

std::string unnamedDisplayProblem(const char* display, const char* waylandDisplay,
                                  const char* driverAskedFor) {
    if (given(display) || given(waylandDisplay) || given(driverAskedFor)) {
        return {};
    }
    return "no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)";
}

std::string invisibleDriverProblem(const char* driverInUse, const char* driverAskedFor) {
    const std::string_view inUse = driverInUse != nullptr ? driverInUse : "";
    // A driver that was asked for by name is no problem, even an invisible one.
    if ((inUse != "offscreen" && inUse != "dummy") || given(driverAskedFor)) {
        return {};
    }
    return "no display to show the window on (the one that DISPLAY or WAYLAND_DISPLAY names "
           "cannot be reached)";
}

}  // namespace app
