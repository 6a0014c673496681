// Apart from the rest of the launcher: the X11 headers define names (None, Status, Bool, ...)
// that would clash with ours.
#include "app/window_background.h"

#include <SDL_syswm.h>

namespace app {

void fillUndrawnWithBlack(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
        Display* display = info.info.x11.display;
        XSetWindowBackground(display, info.info.x11.window,
                             BlackPixel(display, DefaultScreen(display)));
    }
#else
    (void)window;
#endif
}

}  // namespace app
