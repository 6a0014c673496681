#include "lessons/lessonkit/CopyPanelScreen.h"

#include <string>
#include <utility>

#include "Korvane/Games/Items.h"

namespace lessons {

CopyPanelScreen::CopyPanelScreen(Setup setup, Panel config)
    : Screen(std::move(setup)), config_(std::move(config)) {}

void CopyPanelScreen::InitGame() {
    game.InitGame(config_.count, "btn", config_.limits, Root(), config_.scales, config_.rotate,
                  config_.labels, config_.setTop);
    // Panel screens reset once more after configuring, so they start with the panel hidden.
    game.Restart();
    // A used-up item hides on the press that takes its last copy; its limit label goes with
    // it, so no limit stays written beside an empty place. These listeners follow the
    // mechanic's, so they see the item as that press left it.
    using Korvane::Games::Items;
    const rt::ClipPtr panel = Items::Optional(Root(), "panelHost");
    for (int i = 0; panel && i < config_.count; ++i) {
        rt::ClipPtr item = Items::Optional(panel, Items::Name("btn", i));
        rt::ClipPtr label = Items::Optional(panel, Items::Name("lim", i));
        if (!item || !label) {
            continue;
        }
        listeners_.Add(item, rt::events::kMouseDown, [this](rt::Event&) { ShowLimitLabels(); });
        limitLabels_.push_back({std::move(item), std::move(label)});
    }
}

void CopyPanelScreen::Restart() {
    game.Restart();
    ShowLimitLabels();
}

void CopyPanelScreen::ShowLimitLabels() {
    for (const LimitLabel& limit : limitLabels_) {
        limit.label->setVisible(limit.item->visible());
    }
}

}  // namespace lessons
