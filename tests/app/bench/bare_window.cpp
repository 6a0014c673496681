// The floor of the start-up measurement: the least a program of this kind does before its first
// picture. A bare SDL window (full screen unless --windowed, 1024x768 or what fits the screen)
// that fills its surface and a rectangle with cairo and draws one line of text with Pango, drawn
// when it is shown or exposed; it ends when its window is closed.
#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cstring>

namespace {

void draw(SDL_Window* window) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (surface == nullptr || surface->format->format != SDL_PIXELFORMAT_RGB888) {
        return;
    }
    cairo_surface_t* target = cairo_image_surface_create_for_data(
        static_cast<unsigned char*>(surface->pixels), CAIRO_FORMAT_RGB24, surface->w, surface->h,
        surface->pitch);
    cairo_t* cr = cairo_create(target);
    cairo_set_source_rgb(cr, 0.73, 0.87, 0.98);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 1, 0.8, 0.3);
    cairo_rectangle(cr, surface->w * 0.1, surface->h * 0.1, surface->w * 0.3, surface->h * 0.2);
    cairo_fill(cr);
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_from_string("DejaVu Sans 28");
    pango_layout_set_font_description(layout, font);
    pango_layout_set_text(layout, "Volume 8: 1 2 3 4 5 6 7 8 9 10", -1);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_move_to(cr, surface->w * 0.1, surface->h * 0.5);
    pango_cairo_show_layout(cr, layout);
    pango_font_description_free(font);
    g_object_unref(layout);
    cairo_destroy(cr);
    cairo_surface_destroy(target);
    SDL_UpdateWindowSurface(window);
}

}  // namespace

int main(int argc, char** argv) {
    SDL_SetMainReady();
    const bool windowed = argc > 1 && std::strcmp(argv[1], "--windowed") == 0;
    // Drawn on the CPU: no GPU driver for the window surface.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        return 1;
    }
    int width = 1024;
    int height = 768;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        const double scale = std::min(
            {1.0, static_cast<double>(usable.w) / width, static_cast<double>(usable.h) / height});
        width = static_cast<int>(width * scale);
        height = static_cast<int>(height * scale);
    }
    SDL_Window* window = SDL_CreateWindow(
        "bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
        SDL_WINDOW_RESIZABLE |
            (windowed ? 0U : static_cast<Uint32>(SDL_WINDOW_FULLSCREEN_DESKTOP)));
    if (window == nullptr) {
        return 1;
    }
    SDL_Event event;
    bool quit = false;
    while (!quit && SDL_WaitEvent(&event)) {
        if (event.type == SDL_QUIT ||
            (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE)) {
            quit = true;
        } else if (event.type == SDL_WINDOWEVENT &&
                   (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                    event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) {
            draw(window);
        }
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
