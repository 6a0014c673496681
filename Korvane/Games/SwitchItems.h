#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "Korvane/Games/AnswerKey.h"
#include "Korvane/Games/ColorGate.h"
#include "Korvane/Games/KeyEntry.h"
#include "Korvane/Games/Listeners.h"
#include "Korvane/Games/Report.h"
#include "runtime/clip.h"

namespace Korvane::Games {

// How a click moves a switch item between its default and its mark frame.
enum class ClickRule {
    Toggle,  // default frame -> mark frame; any other frame -> default frame
    OneWay,  // always the mark frame: a marked item stays marked until the reset
};

// What the click mechanics with a default and a mark frame share: the items, the click rule,
// the optional colour gate, the reset and the frame and count verdicts.
class SwitchItems {
  public:
    struct Options {
        ClickRule rule = ClickRule::Toggle;
        rt::ClipPtr gate;       // none: no colour gate
        bool traceAbc = false;  // every click that passes the gate writes "abc" first
    };

    SwitchItems() = default;
    SwitchItems(const SwitchItems&) = delete;
    SwitchItems& operator=(const SwitchItems&) = delete;

    // Set first, so that a configuration that threw still reports its checks.
    void SetReport(const Report& report) { report_ = report; }
    // The items were looked up by the caller (a missing clip has thrown by then). Attaches the
    // click handlers and the gate, then resets.
    void Configure(const Report& report, std::vector<rt::ClipPtr> items, int defaultFrame,
                   int jumpFrame, Key ans, Options options);
    // Every item back at the default frame.
    void Restart();
    // Entry i names the frame item i must show; items past the key are free.
    bool CheckFrames(const std::optional<Key>& anotherAns) const;
    // The items showing the mark frame.
    int CountMarked() const;

    bool Configured() const { return configured_; }
    const Report& Reporter() const { return report_; }
    bool GateOpen() const { return gate_.IsOpen(); }
    void SetGateOpen(bool open) { gate_.SetOpen(open); }
    const std::vector<rt::ClipPtr>& Items() const { return items_; }

  private:
    void OnClick(rt::Clip& item);

    Report report_;
    AnswerKey ans_;
    std::vector<rt::ClipPtr> items_;
    int defaultFrame_ = 1;
    int jumpFrame_ = 2;
    ClickRule rule_ = ClickRule::Toggle;
    bool gated_ = false;
    bool traceAbc_ = false;
    bool configured_ = false;
    ColorGate gate_;
    Listeners listeners_;
};

}  // namespace Korvane::Games
