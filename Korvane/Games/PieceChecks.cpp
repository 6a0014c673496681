/*
 * Compares where pieces and target areas stand with an answer key and gives one verdict for the
 * whole board. The position checks first turn a key entry into clips, through Target or Named, and
 * leave the geometry to HitTests, while Counts compares numbers. The first entry that does not
 * hold ends a check, so a call reports at most one bad entry. With no item to loop over, a check
 * passes. Nothing is kept between calls.
 */
#include "Korvane/Games/PieceChecks.h"

#include <string>

#include "Korvane/Games/AnswerKey.h"
#include "Korvane/Games/HitTests.h"

namespace Korvane::Games {

namespace {

// The clip entry e names in `clips`, or nullptr after a trace line.
const rt::Clip* Named(const Report& report, const std::vector<rt::ClipPtr>& clips, int index,
                      const char* what, std::size_t entry) {
    // The sign is tested before the cast, since a negative int would turn into a huge unsigned
    // value. An empty slot in the list counts as no clip, just like an index past the end.
    if (index < 0 || static_cast<std::size_t>(index) >= clips.size() || !clips[index]) {
        report.Fail("entry " + std::to_string(entry) + " names no " + what + " " +
                    std::to_string(index));
        return nullptr;
    }
    return clips[index].get();
}

// What key entry i makes of item i: skipped (a negative entry), or the clip of `clips` whose
// index it holds; neither (clip null) when the entry is missing or bad, after a trace line.
struct EntryTarget {
    bool skip = false;
    const rt::Clip* clip = nullptr;
};

EntryTarget Target(const Report& report, const Key& key, std::size_t i,
                   const std::vector<rt::ClipPtr>& clips, const char* what) {
    const KeyEntry* e = AnswerKey::Entry(key, i);
    // The empty result has skip false and a null clip, which both callers turn into a failed
    // verdict.
    if (!e) {
        return {};
    }
    // Tested before the number is read, so that an entry of -1 counts as a skip and never reaches
    // Named as a bad index.
    if (e->isNegative()) {
        return {.skip = true};
    }
    const std::optional<int> n = e->number();
    if (!n) {
        report.Fail("entry " + std::to_string(i) + " is no " + what + " index: " + e->describe());
        return {};
    }
    return {.clip = Named(report, clips, *n, what, i)};
}

std::string Join(const std::vector<int>& values) {
    std::string out;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // The comma goes in front of each value but the first: {2, 0, 1} becomes "2,0,1", and an
        // empty list gives empty text.
        out += (i ? "," : "") + std::to_string(values[i]);
    }
    return out;
}

}  // namespace

bool PieceChecks::PieceOnArea(const Report& report, const std::vector<rt::ClipPtr>& btns,
                              const std::vector<rt::ClipPtr>& areas, const Key& key) {
    // The areas set the length of the loop, so key entries past the last area are not read. With
    // key {2, -1}, piece 2 must stand on area 0, and area 1 may hold anything or nothing.
    for (std::size_t i = 0; i < areas.size(); ++i) {
        const auto [skip, piece] = Target(report, key, i, btns, "piece");
        if (skip) {
            continue;
        }
        // The null test comes first because it guards the dereference beside it.
        if (!piece || !HitTests::SamePosition(*piece, *areas[i])) {
            return false;
        }
    }
    return true;
}

bool PieceChecks::AnyPieceOnArea(const Report& report, const std::vector<rt::ClipPtr>& btns,
                                 const std::vector<rt::ClipPtr>& areas, const Key& key) {
    for (std::size_t i = 0; i < areas.size(); ++i) {
        const KeyEntry* e = AnswerKey::Entry(key, i);
        if (!e) {
            return false;
        }
        const std::vector<int>* list = e->list();
        if (!list) {
            return report.Fail("entry " + std::to_string(i) + " is no list: " + e->describe());
        }
        // With key {[0, 3], []}, piece 0 or piece 3 must stand on area 0, and area 1 is not
        // judged.
        if (list->empty()) {
            continue;
        }
        bool held = false;
        for (const int n : *list) {
            // Indexes are looked up one at a time, so a bad one fails the check only when no piece
            // listed before it already stands on the area.
            const rt::Clip* piece = Named(report, btns, n, "piece", i);
            if (!piece) {
                return false;
            }
            if (HitTests::SamePosition(*piece, *areas[i])) {
                held = true;
                break;
            }
        }
        if (!held) {
            return false;
        }
    }
    return true;
}

bool PieceChecks::AreaHoldsPiece(const Report& report, const std::vector<rt::ClipPtr>& btns,
                                 const std::vector<rt::ClipPtr>& areas, const Key& key, Hold hold) {
    // Here the loop runs over pieces and the key names areas, the reverse of PieceOnArea. Several
    // pieces may share an area: key {1, 1} wants pieces 0 and 1 both in area 1.
    for (std::size_t i = 0; i < btns.size(); ++i) {
        const auto [skip, area] = Target(report, key, i, areas, "area");
        if (skip) {
            continue;
        }
        if (!area) {
            return false;
        }
        const rt::Clip& piece = *btns[i];
        const bool holds = hold == Hold::Shape
                               ? HitTests::ShapeHolds(*area, HitTests::RegPoint(piece))
                               : HitTests::Overlap(*area, piece);
        if (!holds) {
            return false;
        }
    }
    return true;
}

std::vector<int> PieceChecks::CountPerArea(const std::vector<rt::ClipPtr>& btns,
                                           const std::vector<rt::ClipPtr>& areas) {
    std::vector<int> counts(areas.size(), 0);
    for (std::size_t i = 0; i < areas.size(); ++i) {
        for (const rt::ClipPtr& b : btns) {
            if (HitTests::BoxHolds(*areas[i], HitTests::RegPoint(*b))) {
                ++counts[i];
            }
        }
    }
    return counts;
}

bool PieceChecks::Counts(const Report& report, const std::vector<rt::ClipPtr>& btns,
                         const std::vector<rt::ClipPtr>& areas, const Key& key) {
    // The counts are traced before any entry is judged, so the line appears for failing boards
    // too. Counts 2,0 against key 2,1 pass area 0 and fail at area 1.
    const std::vector<int> counts = CountPerArea(btns, areas);
    std::string keyText;
    for (std::size_t i = 0; i < key.size(); ++i) {
        keyText += (i ? "," : "") + key[i].describe();
    }
    report.Trace("counts " + Join(counts) + " ans " + keyText);
    for (std::size_t i = 0; i < areas.size(); ++i) {
        const KeyEntry* e = AnswerKey::Entry(key, i);
        if (!e) {
            return false;
        }
        // An entry of the wrong kind is a key error and leaves a trace line; a count that merely
        // differs fails without one.
        if (!e->isNumber()) {
            return report.Fail("entry " + std::to_string(i) + " is no count: " + e->describe());
        }
        if (!e->is(counts[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace Korvane::Games
