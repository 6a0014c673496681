#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "Korvane/Games/Listeners.h"
#include "Korvane/Games/Report.h"
#include "runtime/clip.h"

namespace Korvane::Games {

// A free drawing board on a screen root that places mcBoard, mcColorBoard (swatches btnC0 to
// btnC3), region (thickness buttons btnL1 to btnL4) and mcPen. Strokes are drawn on a layer
// above the board, inside a drawing area the board builds; the pen cursor follows the pointer
// at every frame tick and takes no pointer input. The frame work ends when the screen is
// stopped (Runtime::stopTree) or the board goes.
// Its rules: `DrawingBoard::Press`, Move and Tick; no verdict.
class DrawingBoard {
  public:
    static constexpr std::array<rt::Rgb, 4> kColors{0xFF0000, 0xFFFF00, 0x0066FF, 0x00FF00};
    static constexpr std::array<double, 4> kThicknesses{5, 7, 10, 15};

    DrawingBoard() = default;
    DrawingBoard(const DrawingBoard&) = delete;
    DrawingBoard& operator=(const DrawingBoard&) = delete;
    ~DrawingBoard() = default;

    // boardIndex: the drawing area's child index in the root (negative: the top).
    // defaultColorIndex: -1 (black after a reset) or 0 to 3. A missing clip throws
    // Korvane::MissingClip before anything is changed.
    void InitDrawWithTools(const rt::ClipPtr& _container, int boardIndex = 1,
                           int defaultColorIndex = -1);
    // Strokes erased, pen at frame 1, colour black (or the default colour lit); thickness kept.
    void Restart();
    // Strokes erased; nothing else changes.
    void ClearBoard();
    // "ShowMouse", then the strokes erased; drawing goes on at once.
    void UnableDraw();
    // The root dispatches a bubbling "ShowMouse" (true) or "HideMouse" (false).
    void MouseVisible(bool flag);

    // State, for the screens' tests.
    rt::Rgb CurrentColor() const { return color_; }
    int CurrentColorIndex() const { return colorIndex_; }
    int ThicknessIndex() const { return thicknessIndex_; }
    double Thickness() const { return thickness_; }
    bool StrokeOn() const { return strokeOn_; }
    const rt::ClipPtr& DrawArea() const { return drawArea_; }
    const rt::ClipPtr& StrokeLayer() const { return strokes_; }

  private:
    void Tick();
    void Press();
    void Move();
    void ChooseColor(int index);
    void ChooseThickness(int index);

    Report report_;
    bool configured_ = false;
    std::weak_ptr<rt::Clip> root_;  // the board lives inside its screen: no owning back link
    rt::ClipPtr board_;
    rt::ClipPtr colorBoard_;
    rt::ClipPtr region_;
    rt::ClipPtr pen_;
    rt::ClipPtr drawArea_;
    rt::ClipPtr strokes_;
    std::vector<rt::ClipPtr> swatches_;
    std::vector<rt::ClipPtr> thicknessButtons_;

    int defaultColorIndex_ = -1;
    rt::Rgb color_ = 0;
    int colorIndex_ = -1;
    int thicknessIndex_ = 0;
    double thickness_ = kThicknesses[0];
    rt::Point sample_;
    rt::Point drawPos_;
    bool strokeOn_ = false;
    // Whether a segment already ends at the current sample: later moves before the next tick
    // would only repeat that end point.
    bool drawnToSample_ = false;

    Listeners listeners_;  // last: removed before the clips above are let go
};

}  // namespace Korvane::Games
