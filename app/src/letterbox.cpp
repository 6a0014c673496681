/*
 * Fits the stage into the window at its own proportions, centres it, and works out the bars left
 * around it. Both toStage and bars rely on the numbers that fit stored.
 */
#include "app/letterbox.h"

#include <algorithm>
#include <cmath>

namespace app {

Letterbox Letterbox::fit(int windowWidth, int windowHeight, int stageWidth, int stageHeight) {
    Letterbox box;
    if (windowWidth <= 0 || windowHeight <= 0 || stageWidth <= 0 || stageHeight <= 0) {
        return box;
    }
    // The smaller ratio lets both sides fit: a 400x300 stage in a 1000x600 window has 2.5 and 2,
    // so it becomes 800x600 at offset 100, 0.
    box.scale = std::min(static_cast<double>(windowWidth) / stageWidth,
                         static_cast<double>(windowHeight) / stageHeight);
    // At least 1 pixel, so that scaleX and scaleY are never 0 and toStage can divide by them.
    box.width = std::clamp(static_cast<int>(std::lround(stageWidth * box.scale)), 1, windowWidth);
    box.height =
        std::clamp(static_cast<int>(std::lround(stageHeight * box.scale)), 1, windowHeight);
    // Taken from the rounded size, so each axis can differ slightly from scale: 200 rows shown as
    // 67 give 0.335, not 0.3333.
    box.scaleX = static_cast<double>(box.width) / stageWidth;
    box.scaleY = static_cast<double>(box.height) / stageHeight;
    // Whole-pixel offsets keep the stage's pixels aligned with the window's.
    box.offsetX = (windowWidth - box.width) / 2;
    box.offsetY = (windowHeight - box.height) / 2;
    return box;
}

// Points over the bars are not clamped: they come out negative or beyond the stage's size.
rt::Point Letterbox::toStage(double windowX, double windowY) const {
    return {(windowX - offsetX) / scaleX, (windowY - offsetY) / scaleY};
}

// Expects the window size given to fit. The side bars span only the stage's height, so no two bars
// overlap.
std::vector<PixelRect> Letterbox::bars(int windowWidth, int windowHeight) const {
    const int left = static_cast<int>(offsetX);
    const int top = static_cast<int>(offsetY);
    const int right = left + width;
    const int bottom = top + height;
    const PixelRect candidates[] = {
        {0, 0, windowWidth, top},                         // above, whole width
        {0, bottom, windowWidth, windowHeight - bottom},  // below, whole width
        {0, top, left, height},                           // left of the stage
        {right, top, windowWidth - right, height},        // right of the stage
    };
    std::vector<PixelRect> out;
    for (const PixelRect& r : candidates) {
        if (r.width > 0 && r.height > 0) {
            out.push_back(r);
        }
    }
    return out;
}

}  // namespace app
