/*
 * Checks how key presses become commands, how window events pause and resume the player, and when
 * the lack of a visible display is reported. Events are built by hand and passed straight to the
 * functions, so no window or event queue takes part. The key cases stand alone, whereas the window
 * steps share one WindowActivity and depend on their order. The display checks take the
 * environment's values as arguments and answer with a text that is empty when there is no problem.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/desktop_events.h"

namespace {

using app::KeyCommand;
using app::WindowActivity;

// Value-initialised, so the fields not set here are zero. A repeat of 1 is what SDL reports while
// a key is held down.
SDL_KeyboardEvent keyDown(SDL_Keycode key, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
    SDL_KeyboardEvent event{};
    event.type = SDL_KEYDOWN;
    event.state = SDL_PRESSED;
    event.repeat = repeat;
    event.keysym.sym = key;
    event.keysym.mod = mod;
    return event;
}

TEST(DesktopKeys, OnlyF11AndCtrlQDoAnything) {
    struct Case {
        SDL_Keycode key;
        Uint16 mod;
        KeyCommand command;
    };
    // Lock bits must be ignored before the modifiers are compared: right Ctrl with Num Lock still
    // quits, while an added Alt or Shift gives None. Either Ctrl key will do.
    const Case cases[] = {
        {SDLK_F11, KMOD_NONE, KeyCommand::ToggleFullScreen},
        {SDLK_F11, KMOD_NUM | KMOD_CAPS, KeyCommand::ToggleFullScreen},  // lock keys are states
        {SDLK_q, KMOD_LCTRL, KeyCommand::Quit},
        {SDLK_q, KMOD_RCTRL | KMOD_NUM, KeyCommand::Quit},
        // A child's random presses: single keys, Escape included, and near misses.
        {SDLK_ESCAPE, KMOD_NONE, KeyCommand::None},
        {SDLK_q, KMOD_NONE, KeyCommand::None},
        {SDLK_q, KMOD_LSHIFT, KeyCommand::None},
        {SDLK_q, KMOD_LCTRL | KMOD_LALT, KeyCommand::None},
        {SDLK_q, KMOD_LCTRL | KMOD_LSHIFT, KeyCommand::None},
        {SDLK_w, KMOD_LCTRL, KeyCommand::None},
        {SDLK_F11, KMOD_LALT, KeyCommand::None},
        {SDLK_F11, KMOD_LCTRL, KeyCommand::None},
        {SDLK_F4, KMOD_LALT, KeyCommand::None},
        {SDLK_F10, KMOD_NONE, KeyCommand::None},
        {SDLK_RETURN, KMOD_NONE, KeyCommand::None},
        {SDLK_SPACE, KMOD_NONE, KeyCommand::None},
        {SDLK_BACKSPACE, KMOD_NONE, KeyCommand::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(app::commandForKey(keyDown(c.key, c.mod)), c.command)
            << SDL_GetKeyName(c.key) << " with modifiers " << c.mod;
    }
}

TEST(DesktopKeys, AHeldOrReleasedKeyDoesNotRepeatItsCommand) {
    EXPECT_EQ(app::commandForKey(keyDown(SDLK_F11, KMOD_NONE, 1)), KeyCommand::None);
    EXPECT_EQ(app::commandForKey(keyDown(SDLK_q, KMOD_LCTRL, 1)), KeyCommand::None);
    // A release carries the same key as its press. If it counted too, one tap of F11 would toggle
    // twice and end where it began.
    SDL_KeyboardEvent up = keyDown(SDLK_F11);
    up.type = SDL_KEYUP;
    up.state = SDL_RELEASED;
    EXPECT_EQ(app::commandForKey(up), KeyCommand::None);
}

TEST(WindowActivity, RestsFromMinimiseToRestoreOnce) {
    using Change = WindowActivity::Change;
    WindowActivity activity;
    struct Step {
        SDL_WindowEventID event;
        Change change;
        bool resting;
    };
    // The rows are one sequence, so moving one changes what later rows expect. Pause comes only on
    // entering rest and Resume only on leaving it. Gaining focus does not end a rest; being shown
    // or maximised does.
    const Step steps[] = {
        {SDL_WINDOWEVENT_SHOWN, Change::None, false},  // the first show
        {SDL_WINDOWEVENT_EXPOSED, Change::None, false},
        {SDL_WINDOWEVENT_MINIMIZED, Change::Pause, true},
        {SDL_WINDOWEVENT_HIDDEN, Change::None, true},
        {SDL_WINDOWEVENT_MINIMIZED, Change::None, true},  // said twice, paused once
        {SDL_WINDOWEVENT_SHOWN, Change::Resume, false},
        {SDL_WINDOWEVENT_RESTORED, Change::None, false},  // resumed once
        {SDL_WINDOWEVENT_MINIMIZED, Change::Pause, true},
        {SDL_WINDOWEVENT_FOCUS_GAINED, Change::None, true},
        {SDL_WINDOWEVENT_MAXIMIZED, Change::Resume, false},  // restored to a maximised window
    };
    for (const Step& step : steps) {
        EXPECT_EQ(activity.onWindowEvent(step.event), step.change) << int(step.event);
        EXPECT_EQ(activity.resting(), step.resting) << int(step.event);
    }
}

TEST(NoDisplay, IsAProblemOnlyWhenNoDriverWasAskedFor) {
    struct Case {
        const char* display;
        const char* wayland;
        const char* askedFor;
        bool problem;
    };
    // Null stands for an unset variable. Naming either display is enough, and so is asking for a
    // driver, even with no display named.
    const Case unnamed[] = {
        {nullptr, nullptr, nullptr, true}, {"", "", "", true},
        {":0", nullptr, nullptr, false},   {nullptr, "wayland-0", nullptr, false},
        {nullptr, nullptr, "x11", false},  {nullptr, nullptr, "offscreen", false},
    };
    for (const Case& c : unnamed) {
        EXPECT_EQ(!app::unnamedDisplayProblem(c.display, c.wayland, c.askedFor).empty(), c.problem)
            << (c.display ? c.display : "(unset)") << " " << (c.wayland ? c.wayland : "(unset)")
            << " asked " << (c.askedFor ? c.askedFor : "(unset)");
    }
    struct DriverCase {
        const char* inUse;
        const char* askedFor;
        bool problem;
    };
    // The offscreen and dummy drivers show nothing, so each is a problem unless it was asked for
    // by name. No driver in use at all is not reported here.
    const DriverCase drivers[] = {
        {"x11", nullptr, false},   {"wayland", nullptr, false}, {"offscreen", nullptr, true},
        {"dummy", nullptr, true},  {"offscreen", "", true},     {"offscreen", "offscreen", false},
        {"dummy", "dummy", false}, {nullptr, nullptr, false},
    };
    for (const DriverCase& c : drivers) {
        EXPECT_EQ(!app::invisibleDriverProblem(c.inUse, c.askedFor).empty(), c.problem)
            << (c.inUse ? c.inUse : "(none)") << " asked " << (c.askedFor ? c.askedFor : "(unset)");
    }
}

}  // namespace
