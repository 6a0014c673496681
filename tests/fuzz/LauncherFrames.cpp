#include "LauncherFrames.h"

#include <cairo.h>

#include "app/renderer.h"

namespace fuzztest {

DrawFrame launcherFrames() {
    return [](const rt::Clip& stage, const rt::StageInfo& info) {
        static app::Renderer renderer;
        // Small, so that a run stays quick; the renderer scales the stage to it.
        static const app::SurfacePtr target(
            cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 320, 240));
        renderer.renderFrame(target.get(), stage, info);
    };
}

}  // namespace fuzztest
