#pragma once

#include <vector>

#include "app/damage.h"
#include "runtime/geometry.h"

namespace app {

// Where the stage sits in a window: scaled to fit, aspect ratio kept, centred, bars around.
struct Letterbox {
    double scale = 1;
    double offsetX = 0;  // window coordinates of the stage's top-left corner
    double offsetY = 0;
    int width = 0;  // the stage's size in the window, in whole pixels
    int height = 0;
    // What the stage is drawn at: `scale` stretched to the whole pixels (a hair's difference
    // per axis), so the stage's edges fall on pixel edges.
    double scaleX = 1;
    double scaleY = 1;

    static Letterbox fit(int windowWidth, int windowHeight, int stageWidth, int stageHeight);
    // Window -> stage coordinates; points on the bars map outside the stage.
    rt::Point toStage(double windowX, double windowY) const;
    // The bars of a window of that size: the pixels around the stage, in at most four
    // rectangles that do not overlap (none when the stage fills the window).
    std::vector<PixelRect> bars(int windowWidth, int windowHeight) const;
};

}  // namespace app
