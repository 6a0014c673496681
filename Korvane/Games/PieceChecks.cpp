#include "Korvane/Games/PieceChecks.h"

#include <string>

#include "Korvane/Games/AnswerKey.h"
#include "Korvane/Games/HitTests.h"

namespace Korvane::Games {

namespace {

// The clip entry e names in `clips`, or nullptr after a trace line.
const rt::Clip* Named(const Report& report, const std::vector<rt::ClipPtr>& clips, int index,
                      const char* what, std::size_t entry) {
    if (index < 0 || static_cast<std::size_t>(index) >= clips.size() || !clips[index]) {
        report.Fail("entry " + std::to_string(entry) + " names no " + what + " " +
                    std::to_string(index));
        return nullptr;
    }
    return clips[index].get();
}

std::string Join(const std::vector<int>& values) {
    std::string out;
    for (std::size_t i = 0; i < values.size(); ++i) {
        out += (i ? "," : "") + std::to_string(values[i]);
    }
    return out;
}

}  // namespace

bool PieceChecks::PieceOnArea(const Report& report, const std::vector<rt::ClipPtr>& btns,
                              const std::vector<rt::ClipPtr>& areas, const Key& key) {
    for (std::size_t i = 0; i < areas.size(); ++i) {
        const KeyEntry* e = AnswerKey::Entry(key, i);
        if (!e) {
            return false;
        }
        if (e->isNegative()) {
            continue;
        }
        const std::optional<int> n = e->number();
        if (!n) {
            return report.Fail("entry " + std::to_string(i) +
                               " is no piece index: " + e->describe());
        }
        const rt::Clip* piece = Named(report, btns, *n, "piece", i);
        if (!piece) {
            return false;
        }
        if (!HitTests::SamePosition(*piece, *areas[i])) {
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
        if (list->empty()) {
            continue;
        }
        bool held = false;
        for (const int n : *list) {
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
    for (std::size_t i = 0; i < btns.size(); ++i) {
        const KeyEntry* e = AnswerKey::Entry(key, i);
        if (!e) {
            return false;
        }
        if (e->isNegative()) {
            continue;
        }
        const std::optional<int> n = e->number();
        if (!n) {
            return report.Fail("entry " + std::to_string(i) +
                               " is no area index: " + e->describe());
        }
        const rt::Clip* area = Named(report, areas, *n, "area", i);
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
