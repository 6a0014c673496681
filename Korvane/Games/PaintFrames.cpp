/*
 * Lets the player pick a colour from swatches and paint cells by moving them to the matching
 * frame. The cells' current frames are the only record of the painting, and both checks read them
 * directly. Frame 1 is the unpainted state, and colour c is shown on frame c + 2. Configure
 * attaches the clicks but leaves the frames alone; Reset brings the cells to frame 1.
 */
#include "Korvane/Games/PaintFrames.h"

#include "Korvane/Games/Items.h"

namespace Korvane::Games {

void PaintFrames::Configure(std::vector<rt::ClipPtr> cells, std::vector<rt::ClipPtr> swatches,
                            const std::string& swatchPrefix, Key ans, bool colourMode) {
    cells_ = std::move(cells);
    swatches_ = std::move(swatches);
    swatchPrefix_ = swatchPrefix;
    ans_ = AnswerKey(std::move(ans));
    colourMode_ = colourMode;
    for (std::size_t k = 0; k < swatches_.size(); ++k) {
        // The handler holds a raw pointer because a shared one, stored in the clip's own listener,
        // would keep the clip alive through itself. The member list owns the clip meanwhile.
        rt::Clip* raw = swatches_[k].get();
        listeners_.Add(swatches_[k], rt::events::kClick,
                       [this, raw, k](rt::Event&) { OnSwatch(*raw, k); });
    }
    for (const rt::ClipPtr& cell : cells_) {
        rt::Clip* raw = cell.get();
        listeners_.Add(cell, rt::events::kClick, [this, raw](rt::Event&) { OnCell(*raw); });
    }
    configured_ = true;
}

void PaintFrames::Reset() {
    if (!configured_) {
        return;
    }
    colour_ = 0;
    // Outside colour mode no swatch is marked, so their frames are left untouched.
    if (colourMode_) {
        Highlight();
    }
    for (const rt::ClipPtr& cell : cells_) {
        cell->gotoAndStop(1);
    }
}

void PaintFrames::OnSwatch(rt::Clip& swatch, std::size_t position) {
    // The colour is the index in the swatch's instance name.
    colour_ = Items::IndexOf(swatch, swatchPrefix_).value_or(static_cast<int>(position));
    // From here on cell clicks paint, even if the game was configured without colour mode.
    colourMode_ = true;
    Highlight();
}

void PaintFrames::OnCell(rt::Clip& cell) {
    if (colourMode_) {
        // Skips the unpainted frame: colour 0 goes to frame 2, colour 3 to frame 5.
        cell.gotoAndStop(colour_ + 2);
    }
}

void PaintFrames::Highlight() {
    for (const rt::ClipPtr& swatch : swatches_) {
        const bool chosen = Items::IndexOf(*swatch, swatchPrefix_) == colour_;
        swatch->gotoAndStop(chosen ? 2 : 1);
    }
}

bool PaintFrames::Check(const std::optional<Key>& key, bool trace) {
    if (!configured_) {
        return report_.Fail("not configured");
    }
    const Key& k = ans_.Replace(key);
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        const KeyEntry* entry = AnswerKey::Entry(k, i);
        const int frame = cells_[i]->currentFrame();
        // An entry of the wrong kind is reported as a failure of the key, while a missing entry
        // falls through and counts as a wrong answer.
        if (entry && !entry->isNumber()) {
            return report_.Fail("entry " + std::to_string(i) + " is no frame number");
        }
        if (!entry || !entry->is(frame)) {
            if (trace) {
                report_.Trace(std::to_string(i));
                report_.Trace(std::to_string(frame));
                report_.Trace(entry ? entry->describe() : std::string("none"));
            }
            return false;
        }
    }
    return true;
}

bool PaintFrames::CheckAnyColour() const {
    if (!configured_) {
        return report_.Fail("not configured");
    }
    const Key& k = ans_.Stored();
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        const KeyEntry* entry = AnswerKey::Entry(k, i);
        if (!entry) {
            return false;
        }
        if (!entry->isNumber()) {
            return report_.Fail("entry " + std::to_string(i) + " is no frame number");
        }
        const int frame = cells_[i]->currentFrame();
        // The condition is true when the cell is wrong. Entry -2 accepts any frame except 1, so
        // key {3, -2} wants colour 1 on cell 0 and any paint at all on cell 1.
        if (entry->is(-2) ? frame == 1 : !entry->is(frame)) {
            return false;
        }
    }
    return true;
}

}  // namespace Korvane::Games
