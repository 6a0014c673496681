#pragma once

#include <optional>
#include <vector>

#include "Korvane/Games/Drag_Free_Copy_Tanmi3.h"
#include "Korvane/Games/KeyEntry.h"
#include "Korvane/Games/Listeners.h"
#include "Korvane/Screen.h"
#include "runtime/clip.h"

namespace lessons {

// A copy-panel screen: Drag_Free_Copy_Tanmi3 on the palette btn0.. inside `panelHost`, which
// `btnMenu` shows and hides; no verdict. The screen starts with the panel hidden: every panel
// screen runs the panel's restart once more right after configuring it. A copy-limit label
// `lim<i>` that the art places in the panel beside item i shows while the item does.
class CopyPanelScreen : public Korvane::Screen {
  public:
    struct Panel {
        int count = 0;
        std::vector<int> limits;
        std::optional<std::vector<double>> scales = std::nullopt;     // labelled, unlabelled
        double rotate = -1;                                           // degrees per btnRotate click
        std::optional<Korvane::Games::Labels> labels = std::nullopt;  // of the first items
        bool setTop = false;
    };

    CopyPanelScreen(Setup setup, Panel config);

    const Panel& config() const { return config_; }

  protected:
    void InitGame() override;
    void Restart() override;

  private:
    struct LimitLabel {
        rt::ClipPtr item;
        rt::ClipPtr label;
    };
    void ShowLimitLabels();

    Panel config_;
    Korvane::Games::Drag_Free_Copy_Tanmi3 game;
    std::vector<LimitLabel> limitLabels_;
    Korvane::Games::Listeners listeners_;
};

}  // namespace lessons
