/*
 * Sets up the one-partner game with a gate clip that clicks depend on.
 */
#include "Korvane/Games/Link_Single4.h"

#include "Korvane/Games/GateClip.h"
#include "Korvane/Games/Items.h"

namespace Korvane::Games {

void Link_Single4::Init(const std::string& _btnName, Key ans, const rt::ClipPtr& _container,
                        const rt::ClipPtr& color) {
    points_.SetReport(Report(_container.get(), "Link_Single4"));
    auto points = Items().Family(_container, _btnName, ans.size());
    // Settled before Configure, which would take a null gate to mean an ungated game.
    const rt::ClipPtr& gate = RequireGate(color);
    points_.Configure(std::move(points), std::move(ans), _container, LinkPoints::Partners::One,
                      gate);
}

}  // namespace Korvane::Games
