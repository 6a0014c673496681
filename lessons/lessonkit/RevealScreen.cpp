/*
 * Gives reveal screens their clip lookups by name prefix, turning an absent index into -1 so that
 * callers can test a plain int.
 */
#include "lessons/lessonkit/RevealScreen.h"

#include "Korvane/Games/Items.h"

namespace lessons {

std::vector<rt::ClipPtr> RevealScreen::Family(std::string_view prefix, std::size_t count) {
    return Korvane::Games::Items().Family(Root(), prefix, count);
}

int RevealScreen::IndexOf(const rt::Clip& clip, std::string_view prefix) {
    return Korvane::Games::Items::IndexOf(clip, prefix).value_or(-1);
}

}  // namespace lessons
