#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Korvane/Games/AnswerKey.h"
#include "Korvane/Games/KeyEntry.h"
#include "Korvane/Games/Listeners.h"
#include "Korvane/Games/Report.h"
#include "runtime/clip.h"

namespace Korvane::Games {

// Colouring by flat tint: swatch btnC<k> makes _colors[k] current, a cell click tints the cell
// flat with it and stores k in the cell's `ans` (-2 while unpainted). Entry i of the key is
// the colour cell i must carry; -1 accepts any colour, -2 demands an unpainted cell.
// Its rules: `Print_Color2::OnSwatch` and `Print_Color2::OnCell`, the verdict
// `Print_Color2::Check`.
class Print_Color2 {
  public:
    static constexpr const char* kSwatchPrefix = "btnC";

    Print_Color2() = default;
    Print_Color2(const Print_Color2&) = delete;
    Print_Color2& operator=(const Print_Color2&) = delete;

    // No key (nullopt): every cell must stay unpainted.
    void Init(const std::string& _btnName, int btnCount, std::vector<rt::Rgb> _colors,
              std::optional<Key> _ans, const rt::ClipPtr& container,
              rt::Rgb _defaultColor = 0xFFFFFF);
    // Every cell tinted with the default colour and unpainted; swatch 0 lit and current.
    void Restart();
    // A given key serves this call only.
    bool Check(const std::optional<Key>& anotherAns = std::nullopt) const;
    const std::vector<rt::ClipPtr>& Btns() const { return cells_; }
    int CurrentColour() const { return colour_; }

  private:
    void OnSwatch(rt::Clip& swatch, std::size_t position);
    void OnCell(rt::Clip& cell);

    Report report_;
    AnswerKey ans_;
    std::vector<rt::Rgb> colors_;
    rt::Rgb defaultColor_ = 0xFFFFFF;
    int colour_ = 0;
    rt::Rgb value_ = 0xFFFFFF;
    bool configured_ = false;
    std::vector<rt::ClipPtr> cells_;
    std::vector<rt::ClipPtr> swatches_;
    Listeners listeners_;
};

}  // namespace Korvane::Games
