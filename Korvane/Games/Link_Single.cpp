/*
 * Sets up the one-partner game without a gate, reading the key's size for the point lookup before
 * the key is moved.
 */
#include "Korvane/Games/Link_Single.h"

#include "Korvane/Games/Items.h"

namespace Korvane::Games {

void Link_Single::Init(const std::string& btnName, Key ans, const rt::ClipPtr& container) {
    points_.SetReport(Report(container.get(), "Link_Single"));
    auto points = Items().Family(container, btnName, ans.size());
    points_.Configure(std::move(points), std::move(ans), container, LinkPoints::Partners::One);
}

}  // namespace Korvane::Games
