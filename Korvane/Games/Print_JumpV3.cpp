/*
 * Sets up the same frame painting as Print_Jump, but lets the caller choose whether cells take
 * paint before the first swatch click.
 */
#include "Korvane/Games/Print_JumpV3.h"

#include <algorithm>

#include "Korvane/Games/Items.h"

namespace Korvane::Games {

void Print_JumpV3::InitGame(const std::string& btnName, int _btnCount, int _colorCount, Key _ans,
                            const rt::ClipPtr& _container, const std::string& _colorName,
                            bool _initColor) {
    // Set before the lookups, so the report is in place even when a missing clip throws.
    paint_.SetReport(Report(_container.get(), "Print_JumpV3"));
    const Items items;
    auto cells =
        items.Family(_container, btnName, static_cast<std::size_t>(std::max(0, _btnCount)));
    auto swatches =
        items.Family(_container, _colorName, static_cast<std::size_t>(std::max(0, _colorCount)));
    paint_.Configure(std::move(cells), std::move(swatches), _colorName, std::move(_ans),
                     _initColor);
    Restart();
}

}  // namespace Korvane::Games
