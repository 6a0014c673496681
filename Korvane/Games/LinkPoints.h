#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "Korvane/Games/AnswerKey.h"
#include "Korvane/Games/ColorGate.h"
#include "Korvane/Games/DrawLine.h"
#include "Korvane/Games/KeyEntry.h"
#include "Korvane/Games/Listeners.h"
#include "Korvane/Games/Report.h"
#include "runtime/clip.h"

namespace Korvane::Games {

// What the link mechanics share: the points with their named fields index, link and line, the
// pending point, the click state machine of one-partner or many-partner links, the optional
// colour gate and the red lines drawn on the screen root.
//
// One partner: `link` is the partner's index (missing while unlinked) and `line` the line of
// the pair, the same on both points. Many partners: `link` is the list of partner indices in
// the order the links were made; `line` stays missing.
class LinkPoints {
  public:
    enum class Partners { One, Many };

    static constexpr double kThickness = 3;
    static constexpr rt::Rgb kColour = 0xFF0000;

    LinkPoints() = default;
    LinkPoints(const LinkPoints&) = delete;
    LinkPoints& operator=(const LinkPoints&) = delete;

    void SetReport(const Report& report) { report_ = report; }
    // The points were looked up by the caller, one per key entry. Sets index, attaches the
    // click handlers (and the gate, when given), then InitState.
    void Configure(std::vector<rt::ClipPtr> points, Key ans, const rt::ClipPtr& container,
                   Partners partners, const rt::ClipPtr& gate = nullptr);
    // Idle, every point unlinked, every line removed, a new line list.
    void InitState();
    // Stops the rubber-band line and removes every listed line.
    void UnableGame();

    // The check of the one-partner classes: entry i is point i's partner. Link_Single skips any
    // negative entry; Link_Single4 skips -1 and takes -2 as blank (the point stays unlinked).
    enum class OneSpecials { NegativeSkips, SkipAndBlank };
    bool CheckOne(OneSpecials specials) const;
    // The check of the many-partner classes: entry i lists point i's allowed partners.
    bool CheckMany() const;

    bool Configured() const { return configured_; }
    const Report& Reporter() const { return report_; }
    const Key& Stored() const { return ans_.Stored(); }
    const std::vector<rt::ClipPtr>& Points() const { return points_; }
    int Pending() const { return pending_; }
    bool GateOpen() const { return gate_.IsOpen(); }
    DrawLine& Lines() { return draw_; }
    const DrawLine& Lines() const { return draw_; }

    // A one-partner point's partner, nullopt while unlinked.
    static std::optional<int> PartnerOf(const rt::Clip& point);
    // A many-partner point's partners (empty while unlinked).
    static const std::vector<int>& PartnersOf(const rt::Clip& point);
    static rt::ClipPtr LineOf(const rt::Clip& point);

  private:
    void OnClick(std::size_t p);
    void ClickOne(std::size_t p);
    void ClickMany(std::size_t p);
    // Undoes a one-partner link of point p: its line goes, both points are unlinked.
    void Unlink(std::size_t p);

    Report report_;
    AnswerKey ans_;
    std::weak_ptr<rt::Clip> container_;  // the screen root, which holds this object
    std::vector<rt::ClipPtr> points_;
    Partners partners_ = Partners::One;
    int pending_ = -1;
    bool gated_ = false;
    bool configured_ = false;
    DrawLine draw_;
    ColorGate gate_;
    Listeners listeners_;
};

}  // namespace Korvane::Games
