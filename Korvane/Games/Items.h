#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Korvane/Games/KeyEntry.h"
#include "Korvane/Games/Report.h"
#include "runtime/clip.h"

namespace Korvane::Games {

// Looks up the placed clips a configuration needs, by exact instance name. A missing clip
// throws Korvane::MissingClip: the screen's init catches it, stops its set-up at that step and
// traces the screen and the clip (design: bad configuration never crashes). So a configuration
// call does all its lookups before it changes anything, and a mechanic whose configuration
// threw stays unconfigured: its reset does nothing, its checks return false.
//
//     Items items;
//     btns_ = items.Family(container, btnName, btnNums.size());
//     host_ = items.Find(container, "host");
class Items {
  public:
    Items() = default;
    explicit Items(const Report& /*report*/) {}

    // The direct child `name` of `in`; throws MissingClip when it is missing (or `in` is null).
    rt::ClipPtr Find(const rt::ClipPtr& in, std::string_view name) const;
    // Items prefix + i of `in` for i from `start`, `count` of them, in index order.
    std::vector<rt::ClipPtr> Family(const rt::ClipPtr& in, std::string_view prefix,
                                    std::size_t count, int start = 0) const;
    // The child txt of each of `clips`, in order (the text field of a tile, an area or a
    // palette item); throws MissingClip when one has none.
    std::vector<rt::ClipPtr> Texts(const std::vector<rt::ClipPtr>& clips) const;
    // Writes label i into txts[i] and returns the texts written. A label that is a list is bad
    // configuration: one trace line, and the field is left blank.
    static std::vector<std::string> WriteLabels(const Report& report, const Labels& labels,
                                                const std::vector<rt::ClipPtr>& txts);
    // Always true: a failed lookup throws. Kept so that callers written against the first
    // form of this class still build.
    bool Ok() const { return true; }

    // An optional child (btnRotate, btnMenu, a palette item's txt): nullptr when missing.
    static rt::ClipPtr Optional(const rt::ClipPtr& in, std::string_view name);
    static std::string Name(std::string_view prefix, int index);
    // The index in an instance name that is exactly prefix + decimal index (no sign, no
    // leading zero); nullopt for any other name.
    static std::optional<int> IndexOf(std::string_view name, std::string_view prefix);
    static std::optional<int> IndexOf(const rt::Clip& clip, std::string_view prefix) {
        return IndexOf(clip.name(), prefix);
    }
};

}  // namespace Korvane::Games
