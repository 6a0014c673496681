#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Korvane/Games/Drag_Free_CopyInHost.h"
#include "Korvane/Games/KeyEntry.h"
#include "Korvane/Games/Listeners.h"
#include "Korvane/Games/Report.h"
#include "runtime/clip.h"

namespace Korvane::Games {

// The copy panel: Drag_Free_CopyInHost on the palette in panelHost, which btnMenu shows and
// hides together with menu (and shows on its second frame while they are open) and which the
// child scrolls up and down by its background bg.
// Its rules: those of `Drag_Free_CopyInHost`; the panel's own are `Drag_Free_Copy_Tanmi3::OpenMenu`
// and the scroll handlers.
class Drag_Free_Copy_Tanmi3 {
  public:
    Drag_Free_Copy_Tanmi3() = default;
    Drag_Free_Copy_Tanmi3(const Drag_Free_Copy_Tanmi3&) = delete;
    Drag_Free_Copy_Tanmi3& operator=(const Drag_Free_Copy_Tanmi3&) = delete;

    // The arguments of Drag_Free_CopyInHost::InitGame, passed on unchanged. Throws
    // Korvane::MissingClip when a clip the panel or the palette needs is missing.
    void InitGame(int btnCount, const std::string& btnName, const std::vector<int>& _limits,
                  const rt::ClipPtr& container,
                  const std::optional<std::vector<double>>& _scales = std::nullopt,
                  double rotateTri = -1, const std::optional<Labels>& btnTxts = std::nullopt,
                  bool _isSetTop = false);
    void Restart();

  private:
    void OpenMenu(bool open);
    void StartScroll();
    void StopScroll();

    Report report_;
    rt::ClipPtr panelHost_;
    rt::ClipPtr menu_;
    rt::ClipPtr mcCover_;
    rt::ClipPtr btnMenu_;  // optional
    bool configured_ = false;
    Drag_Free_CopyInHost game_;
    Listeners listeners_;
};

}  // namespace Korvane::Games
