/*
 * Sets up the accumulating link game by handing the looked-up points and the key to LinkPoints.
 */
#include "Korvane/Games/Link_MultiV2.h"

#include "Korvane/Games/Items.h"

namespace Korvane::Games {

void Link_MultiV2::Init(const std::string& btnName, Key ans, const rt::ClipPtr& container) {
    points_.SetReport(Report(container.get(), "Link_MultiV2"));
    // Looked up in its own statement, because ans is moved away in the next.
    auto points = Items().Family(container, btnName, ans.size());
    points_.Configure(std::move(points), std::move(ans), container, LinkPoints::Partners::Many);
}

}  // namespace Korvane::Games
