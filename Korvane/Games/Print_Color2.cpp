/*
 * Paints cells with a flat tint and judges them by a colour index stored on each cell, not by the
 * tint itself. A swatch click sets the current index and its colour value together, a cell click
 * copies both onto the cell, and Check reads the index back. Init must run first: Restart does
 * nothing before it, and Check fails with a trace line.
 */
#include "Korvane/Games/Print_Color2.h"

#include <algorithm>
#include <string>

#include "Korvane/Games/Items.h"
#include "Korvane/Games/NamedFields.h"

namespace Korvane::Games {

namespace {
// Colour indexes start at 0, so this value on a cell can never be mistaken for a painted colour.
constexpr int kUnpainted = -2;
// Has meaning only in a key; no cell is ever given this value.
constexpr int kAnyColour = -1;
}  // namespace

void Print_Color2::Init(const std::string& _btnName, int btnCount, std::vector<rt::Rgb> _colors,
                        std::optional<Key> _ans, const rt::ClipPtr& container,
                        rt::Rgb _defaultColor) {
    report_ = Report(container.get(), "Print_Color2");
    const Items items;
    // Clamped before the cast, as a negative count would become a huge unsigned size.
    const auto count = static_cast<std::size_t>(std::max(0, btnCount));
    cells_ = items.Family(container, _btnName, count);
    swatches_ = items.Family(container, kSwatchPrefix, _colors.size());
    colors_ = std::move(_colors);
    defaultColor_ = _defaultColor;
    // Without a key, one is built with -2 for each cell: 3 cells give {-2, -2, -2}.
    ans_ = AnswerKey(_ans ? std::move(*_ans) : Key(count, kUnpainted));
    for (std::size_t k = 0; k < swatches_.size(); ++k) {
        rt::Clip* raw = swatches_[k].get();
        listeners_.Add(swatches_[k], rt::events::kClick,
                       [this, raw, k](rt::Event&) { OnSwatch(*raw, k); });
    }
    for (const rt::ClipPtr& cell : cells_) {
        rt::Clip* raw = cell.get();
        listeners_.Add(cell, rt::events::kClick, [this, raw](rt::Event&) { OnCell(*raw); });
    }
    // Must come before Restart, which returns at once while the flag is false.
    configured_ = true;
    Restart();
}

void Print_Color2::Restart() {
    if (!configured_) {
        return;
    }
    for (const rt::ClipPtr& cell : cells_) {
        cell->setColorTransform(rt::ColorTransform::tint(defaultColor_));
        NamedFields::SetInt(*cell, NamedFields::kAns, kUnpainted);
    }
    for (const rt::ClipPtr& swatch : swatches_) {
        swatch->gotoAndStop(1);
    }
    colour_ = 0;
    // Without colours there is no swatch 0: cells then take the default tint.
    value_ = colors_.empty() ? defaultColor_ : colors_.front();
    if (!swatches_.empty()) {
        swatches_.front()->gotoAndStop(2);
    }
}

void Print_Color2::OnSwatch(rt::Clip& swatch, std::size_t position) {
    // The colour index is the swatch's name after "btnC".
    const auto k = static_cast<std::size_t>(
        Items::IndexOf(swatch, kSwatchPrefix).value_or(static_cast<int>(position)));
    // The index in the name wins over the position, so it can lie outside the colours. With 3
    // colours, a swatch whose name gives 5 changes nothing, and the current colour stays.
    if (k >= colors_.size()) {
        return;
    }
    colour_ = static_cast<int>(k);
    value_ = colors_[k];
    for (std::size_t s = 0; s < swatches_.size(); ++s) {
        swatches_[s]->gotoAndStop(s == k ? 2 : 1);
    }
}

void Print_Color2::OnCell(rt::Clip& cell) {
    // Tint and index are written together, so a later click with another colour replaces both.
    cell.setColorTransform(rt::ColorTransform::tint(value_));
    NamedFields::SetInt(cell, NamedFields::kAns, colour_);
}

bool Print_Color2::Check(const std::optional<Key>& anotherAns) const {
    if (!configured_) {
        return report_.Fail("not configured");
    }
    const Key& key = ans_.ForCheck(anotherAns);
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        const KeyEntry* entry = AnswerKey::Entry(key, i);
        if (!entry) {
            return false;
        }
        const std::optional<int> wanted = entry->number();
        if (!wanted) {
            return report_.Fail("entry " + std::to_string(i) + " is no colour index");
        }
        // A cell with no stored index counts as unpainted.
        const int painted = NamedFields::Int(*cells_[i], NamedFields::kAns).value_or(kUnpainted);
        // Any index but -2 satisfies this entry. Cells holding 0, 3 and -2 pass the key {0, -1,
        // -2}.
        if (*wanted == kAnyColour) {
            if (painted == kUnpainted) {
                return false;
            }
            continue;
        }
        if (painted != *wanted) {
            // The painted index comes first, then the wanted one: "-2 1" is an unpainted cell that
            // should carry colour 1.
            report_.Trace(std::to_string(painted) + " " + std::to_string(*wanted));
            return false;
        }
    }
    // Kept exactly as the system writes it, though no praise shows here: trace readers match it.
    report_.Trace("cheer");
    return true;
}

}  // namespace Korvane::Games
