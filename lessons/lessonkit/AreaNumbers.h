#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Korvane/Games/KeyEntry.h"
#include "runtime/clip.h"

namespace lessons {

// The area texts that a number mechanic's check wrote, read as whole numbers in index order;
// nullopt for an empty (or unreadable) area, which an own check counts as wrong.
inline std::vector<std::optional<int>> AreaNumbers(const std::vector<rt::ClipPtr>& areas) {
    std::vector<std::optional<int>> numbers;
    numbers.reserve(areas.size());
    for (const rt::ClipPtr& area : areas) {
        const rt::ClipPtr txt = area ? area->childByName("txt") : nullptr;
        numbers.push_back(Korvane::Games::KeyEntry::ParseWhole(txt ? txt->text() : std::string()));
    }
    return numbers;
}

}  // namespace lessons
