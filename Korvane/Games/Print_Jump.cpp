/*
 * Finds the cells and swatches by name and hands them to PaintFrames, which does the painting and
 * the checks.
 */
#include "Korvane/Games/Print_Jump.h"

#include <algorithm>

#include "Korvane/Games/Items.h"

namespace Korvane::Games {

void Print_Jump::InitGame(const std::string& btnName, int _btnCount, int _colorCount, Key _ans,
                          const rt::ClipPtr& _container, const std::string& _colorName) {
    paint_.SetReport(Report(_container.get(), "Print_Jump"));
    const Items items;
    auto cells =
        items.Family(_container, btnName, static_cast<std::size_t>(std::max(0, _btnCount)));
    auto swatches =
        items.Family(_container, _colorName, static_cast<std::size_t>(std::max(0, _colorCount)));
    // The last argument lets cells take paint before any swatch click. Configure does not reset,
    // so Restart must follow.
    paint_.Configure(std::move(cells), std::move(swatches), _colorName, std::move(_ans), true);
    Restart();
}

}  // namespace Korvane::Games
