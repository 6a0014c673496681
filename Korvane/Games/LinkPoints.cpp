/*
 * Runs the link game: clicks on points pass through the optional gate to a one-partner or
 * many-partner handler, and two clicks on different points make a link. pending_ carries the state
 * between the clicks, -1 meaning that no line is being drawn. Finished links live in the points'
 * own link and line fields, which the checks read back and compare with the key entry of the same
 * index. Configure has to come first, because InitState and both checks stop early without it.
 */
#include "Korvane/Games/LinkPoints.h"

#include <algorithm>
#include <string>

#include "Korvane/Games/NamedFields.h"

namespace Korvane::Games {

void LinkPoints::Configure(std::vector<rt::ClipPtr> points, Key ans, const rt::ClipPtr& container,
                           Partners partners, const rt::ClipPtr& gate) {
    points_ = std::move(points);
    ans_ = AnswerKey(std::move(ans));
    container_ = container;
    partners_ = partners;
    gated_ = gate != nullptr;
    if (gated_) {
        gate_.Attach(gate);
    }
    // Each handler captures its index by value, so points_ has to keep this order for as long as
    // the listeners are attached. The index is also what the link fields and the key use to name a
    // point.
    for (std::size_t i = 0; i < points_.size(); ++i) {
        NamedFields::SetInt(*points_[i], NamedFields::kIndex, static_cast<int>(i));
        listeners_.Add(points_[i], rt::events::kClick, [this, i](rt::Event&) { OnClick(i); });
    }
    // Set before InitState, which returns at once while this is false.
    configured_ = true;
    InitState();
}

void LinkPoints::InitState() {
    if (!configured_) {
        return;
    }
    pending_ = -1;
    for (const rt::ClipPtr& point : points_) {
        rt::Fields& fields = point->fields();
        // Many starts from an empty list that clicks append to. One has no number for "unlinked",
        // so the field itself is removed.
        if (partners_ == Partners::Many) {
            fields.set(NamedFields::kLink, std::vector<int>{});
        } else {
            fields.erase(NamedFields::kLink);
        }
        fields.erase(NamedFields::kLine);
    }
    // The old lines are cleared before InitLine prepares drawing again on the container.
    UnableGame();
    draw_.InitLine(kThickness, kColour, container_.lock());
}

void LinkPoints::UnableGame() {
    draw_.StopLine();
    draw_.ClearLines();
}

void LinkPoints::OnClick(std::size_t p) {
    if (gated_ && !gate_.IsOpen()) {
        return;
    }
    if (partners_ == Partners::Many) {
        ClickMany(p);
    } else {
        ClickOne(p);
    }
}

// The first click frees the point from its old link and starts a line; the second finishes or
// cancels it. With 0 and 1 linked, clicking 1 and then 2 removes the old line, unlinks 0 and
// leaves 1 and 2 naming each other.
void LinkPoints::ClickOne(std::size_t p) {
    const int index = static_cast<int>(p);
    if (pending_ < 0) {
        Unlink(p);
        pending_ = index;
        draw_.StartDraw();
        return;
    }
    draw_.StopLine();
    if (pending_ == index) {
        pending_ = -1;
        draw_.ClearLastLine();
        return;
    }
    // The target may still belong to another pair. Its partner has to be released too, or that
    // point would go on naming p.
    Unlink(p);
    const auto a = static_cast<std::size_t>(pending_);
    const rt::ClipPtr line = draw_.GetCrtLine();
    points_[a]->fields().set(NamedFields::kLink, index);
    points_[p]->fields().set(NamedFields::kLink, pending_);
    // Both ends hold the same line weakly, so either one can find it for deletion without keeping
    // it alive.
    points_[a]->fields().set(NamedFields::kLine, std::weak_ptr<rt::Clip>(line));
    points_[p]->fields().set(NamedFields::kLine, std::weak_ptr<rt::Clip>(line));
    pending_ = -1;
}

// Nothing is unlinked here, so repeats add up: clicking 0, 2, 0, 2 leaves {2, 2} on point 0 and
// {0, 0} on point 2.
void LinkPoints::ClickMany(std::size_t p) {
    const int index = static_cast<int>(p);
    if (pending_ < 0) {
        pending_ = index;
        draw_.StartDraw();
        return;
    }
    draw_.StopLine();
    if (pending_ == index) {
        pending_ = -1;
        draw_.ClearLastLine();
        return;
    }
    const auto a = static_cast<std::size_t>(pending_);
    auto append = [](rt::Clip& point, int partner) {
        if (auto* list = point.fields().get<std::vector<int>>(NamedFields::kLink)) {
            list->push_back(partner);
        } else {
            point.fields().set(NamedFields::kLink, std::vector<int>{partner});
        }
    };
    append(*points_[a], index);
    append(*points_[p], pending_);
    pending_ = -1;
}

void LinkPoints::Unlink(std::size_t p) {
    const std::optional<int> partner = PartnerOf(*points_[p]);
    if (!partner) {
        return;
    }
    // The line is looked up through the point's field, so it must be deleted before the fields are
    // erased.
    draw_.DelLine(LineOf(*points_[p]));
    auto unlink = [](rt::Clip& point) {
        point.fields().erase(NamedFields::kLink);
        point.fields().erase(NamedFields::kLine);
    };
    unlink(*points_[p]);
    // The stored partner is range-checked before it is used as an index.
    if (*partner >= 0 && static_cast<std::size_t>(*partner) < points_.size()) {
        unlink(*points_[static_cast<std::size_t>(*partner)]);
    }
}

// Stops at the first point that breaks its entry. With key {1, 0, -1}, points 0 and 1 must name
// each other and point 2 is ignored. An entry of -2 is skipped under NegativeSkips, but under
// SkipAndBlank it requires a point without a partner.
bool LinkPoints::CheckOne(OneSpecials specials) const {
    if (!configured_) {
        return report_.Fail("not configured");
    }
    const Key& key = ans_.Stored();
    for (std::size_t i = 0; i < points_.size(); ++i) {
        const std::optional<int> partner = PartnerOf(*points_[i]);
        report_.Trace("link " + (partner ? std::to_string(*partner) : std::string("null")));
        const KeyEntry& entry = key[i];
        const bool skip =
            specials == OneSpecials::NegativeSkips ? entry.isNegative() : entry.is(-1);
        if (skip) {
            continue;
        }
        if (specials == OneSpecials::SkipAndBlank && entry.is(-2)) {
            if (partner) {
                return false;
            }
            continue;
        }
        const std::optional<int> wanted = entry.number();
        if (!wanted) {
            return report_.Fail("entry " + std::to_string(i) + " is no number");
        }
        if (!partner || *partner != *wanted) {
            return false;
        }
    }
    return true;
}

bool LinkPoints::CheckMany() const {
    if (!configured_) {
        return report_.Fail("not configured");
    }
    const Key& key = ans_.Stored();
    for (std::size_t i = 0; i < points_.size(); ++i) {
        const std::vector<int>* allowed = key[i].list();
        if (!allowed) {
            return report_.Fail("entry " + std::to_string(i) + " is no list");
        }
        if (allowed->empty()) {
            continue;  // skip entry
        }
        const std::vector<int>& links = PartnersOf(*points_[i]);
        if (allowed->front() == -2) {
            if (!links.empty()) {
                return false;  // blank entry: no link at all
            }
            continue;
        }
        if (links.empty()) {
            return false;
        }
        // Each link made must be allowed, but not every allowed partner has to be linked: with [2,
        // 3], links {2, 2} pass and {2, 4} fail.
        for (std::size_t k = 0; k < links.size(); ++k) {
            if (std::find(allowed->begin(), allowed->end(), links[k]) == allowed->end()) {
                report_.Trace(std::to_string(k));
                report_.Trace(std::to_string(i));
                return false;
            }
        }
    }
    return true;
}

std::optional<int> LinkPoints::PartnerOf(const rt::Clip& point) {
    if (const int* partner = point.fields().get<int>(NamedFields::kLink)) {
        return *partner;
    }
    return std::nullopt;
}

const std::vector<int>& LinkPoints::PartnersOf(const rt::Clip& point) {
    // Static, so that the returned reference stays valid for an unlinked point. Otherwise the
    // reference points into the clip's field and lasts only as long as that list.
    static const std::vector<int> kNone;
    const auto* list = point.fields().get<std::vector<int>>(NamedFields::kLink);
    return list ? *list : kNone;
}

rt::ClipPtr LinkPoints::LineOf(const rt::Clip& point) {
    if (const auto* line = point.fields().get<std::weak_ptr<rt::Clip>>(NamedFields::kLine)) {
        return line->lock();
    }
    return nullptr;
}

}  // namespace Korvane::Games
