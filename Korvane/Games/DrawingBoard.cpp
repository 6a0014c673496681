/*
 * Lets the user draw freehand strokes on a board with a chosen colour and thickness.
 * InitDrawWithTools looks up the placed clips, moves the board and a new stroke layer into one
 * drawing area and connects the listeners. From then on Tick samples the pointer once a frame, and
 * Press and Move work from that stored sample rather than from their events. Tick must therefore
 * run before a press or move can see a new position. Restart and the public calls that erase do
 * nothing until set-up has finished.
 */
#include "Korvane/Games/DrawingBoard.h"

#include <algorithm>
#include <string>

#include "Korvane/Games/HitTests.h"
#include "Korvane/Games/Items.h"
#include "Korvane/Games/NamedFields.h"
#include "runtime/runtime.h"

namespace Korvane::Games {

namespace {
constexpr const char* kShowMouse = "ShowMouse";
constexpr const char* kHideMouse = "HideMouse";
constexpr int kTools = 4;
}  // namespace

void DrawingBoard::InitDrawWithTools(const rt::ClipPtr& _container, int boardIndex,
                                     int defaultColorIndex) {
    report_ = Report(_container.get(), "DrawingBoard");
    if (!_container || !_container->runtime()) {
        report_.Fail("no container");
        return;
    }
    if (configured_) {
        report_.Fail("configured twice");
        return;
    }
    // An index outside -1 to 3 is reported and replaced by -1, so set-up goes on with black and no
    // lit swatch.
    if (defaultColorIndex < -1 || defaultColorIndex >= kTools) {
        report_.Fail("default colour index " + std::to_string(defaultColorIndex) +
                     " out of range; none used");
        defaultColorIndex = -1;
    }

    // Every lookup first: a missing clip throws before anything is moved.
    const Items items;
    rt::ClipPtr board = items.Find(_container, "mcBoard");
    rt::ClipPtr colorBoard = items.Find(_container, "mcColorBoard");
    rt::ClipPtr region = items.Find(_container, "region");
    rt::ClipPtr pen = items.Find(_container, "mcPen");
    std::vector<rt::ClipPtr> thickness = items.Family(region, "btnL", kTools, 1);
    std::vector<rt::ClipPtr> swatches = items.Family(colorBoard, "btnC", kTools);
    root_ = _container;
    defaultColorIndex_ = defaultColorIndex;
    board_ = std::move(board);
    colorBoard_ = std::move(colorBoard);
    region_ = std::move(region);
    pen_ = std::move(pen);
    thicknessButtons_ = std::move(thickness);
    swatches_ = std::move(swatches);

    // What the board draws takes no pointer input: presses at the pen and on strokes reach
    // what lies below.
    pen_->setMouseEnabled(false);
    pen_->setMouseChildren(false);

    drawArea_ = std::make_shared<rt::Clip>();
    drawArea_->setName("drawArea");
    strokes_ = std::make_shared<rt::Clip>();
    strokes_->setName("strokes");
    strokes_->setMouseEnabled(false);
    drawArea_->addChild(board_);  // leaves the root; (0, 0) keeps its position
    drawArea_->addChild(strokes_);
    // The top index is read after the board has left the root and the area has joined it. With
    // only the four named clips placed, that is 4 - 1 + 1 = 4 children and top 3, so a boardIndex
    // of 9 is cut to 3.
    _container->addChild(drawArea_);
    const std::size_t top = _container->numChildren() - 1;
    _container->setChildIndex(
        *drawArea_, boardIndex < 0 ? top : std::min(static_cast<std::size_t>(boardIndex), top));

    // Presses and releases are heard on the whole root, so a release beside the board still ends
    // the stroke. Moves are heard on the drawing area only.
    listeners_.Add(_container, rt::events::kEnterFrame, [this](rt::Event&) { Tick(); });
    listeners_.Add(_container, rt::events::kMouseDown, [this](rt::Event&) { Press(); });
    listeners_.Add(_container, rt::events::kMouseUp, [this](rt::Event&) { strokeOn_ = false; });
    listeners_.Add(drawArea_, rt::events::kMouseMove, [this](rt::Event&) { Move(); });

    for (int i = 0; i < kTools; ++i) {
        rt::Clip& button = *thicknessButtons_[i];
        button.gotoAndStop(1);
        NamedFields::SetInt(button, NamedFields::kBelong, i);
        listeners_.Add(thicknessButtons_[i], rt::events::kClick, [this, &button](rt::Event&) {
            ChooseThickness(NamedFields::Int(button, NamedFields::kBelong).value_or(0));
        });
    }
    // Chosen here and not in Restart, which is why a reset keeps the thickness.
    ChooseThickness(0);
    for (const rt::ClipPtr& swatch : swatches_) {
        // The swatch's index is the part of its name after "btnC".
        const int index = Items::IndexOf(*swatch, "btnC").value_or(0);
        listeners_.Add(swatch, rt::events::kClick,
                       [this, index](rt::Event&) { ChooseColor(index); });
    }
    // Restart returns early while this is false, so it must be set first.
    configured_ = true;
    Restart();
}

void DrawingBoard::Restart() {
    if (!configured_) {
        return;
    }
    strokes_->graphics().clear();
    pen_->gotoAndStop(1);
    if (defaultColorIndex_ >= 0) {
        ChooseColor(defaultColorIndex_);
    } else {
        // Black again, which no swatch stands for: none stays lit.
        colorIndex_ = -1;
        color_ = 0;
        for (const rt::ClipPtr& swatch : swatches_) {
            swatch->gotoAndStop(1);
        }
    }
}

void DrawingBoard::ClearBoard() {
    if (configured_) {
        strokes_->graphics().clear();
    }
}

void DrawingBoard::UnableDraw() {
    if (!configured_) {
        return;
    }
    MouseVisible(true);
    strokes_->graphics().clear();
}

void DrawingBoard::MouseVisible(bool flag) {
    if (!configured_) {
        return;
    }
    // The root is held weakly; once it is gone, no event is sent.
    if (const rt::ClipPtr root = root_.lock()) {
        rt::Event event(flag ? kShowMouse : kHideMouse, true);
        root->dispatch(event);
    }
}

void DrawingBoard::Tick() {
    const rt::ClipPtr root = root_.lock();
    if (!root || !root->onStage()) {
        return;
    }
    sample_ = root->mousePosition();
    // A new sample allows one more segment, so a stroke grows by at most one segment per tick.
    drawnToSample_ = false;
    pen_->setPosition(sample_);
    // Raised again at every tick, so that a sibling added or moved since then does not cover the
    // pen.
    if (rt::Clip* parent = pen_->parent()) {
        parent->setChildIndex(*pen_, parent->numChildren() - 1);
    }
    // Root coordinates serve as stage coordinates (the screen root sits at the origin).
    const bool onArea = HitTests::ShapeHolds(*drawArea_, sample_);
    // A hidden colour board does not block drawing; a visible one does, even where it overlaps the
    // area.
    const bool onColors = colorBoard_->visible() && HitTests::ShapeHolds(*colorBoard_, sample_);
    if (!onArea || onColors) {
        pen_->setVisible(false);
        MouseVisible(true);
        // Leaving the area ends the stroke, and coming back needs a new press.
        strokeOn_ = false;
    } else {
        pen_->setVisible(true);
        MouseVisible(false);
    }
}

void DrawingBoard::Press() {
    // Tests the board alone, not the stroke layer: a press on a stroke that has no board below it
    // starts nothing.
    if (!HitTests::ShapeHolds(*board_, sample_)) {
        return;
    }
    drawPos_ = sample_;
    strokes_->graphics().moveTo(drawPos_.x, drawPos_.y);
    strokeOn_ = true;
    drawnToSample_ = false;
}

void DrawingBoard::Move() {
    if (!strokeOn_ || drawnToSample_) {
        return;
    }
    rt::Graphics& g = strokes_->graphics();
    // Set for each segment, so a newly chosen colour or thickness applies from the next segment
    // on. From (10, 10) with a sample at (14, 12), one line is drawn and (14, 12) becomes the next
    // start.
    g.lineStyle(thickness_, color_, 1);
    g.moveTo(drawPos_.x, drawPos_.y);  // a clear in between may have moved the pen
    g.lineTo(sample_.x, sample_.y);
    drawPos_ = sample_;
    drawnToSample_ = true;
}

void DrawingBoard::ChooseColor(int index) {
    if (index < 0 || index >= kTools) {
        return;
    }
    colorIndex_ = index;
    color_ = kColors[index];
    // Pen frame 1 is black, so the colours begin at frame 2: index 2 gives 0x0066FF, pen frame 4
    // and swatch btnC2 on frame 2.
    pen_->gotoAndStop(index + 2);
    for (int i = 0; i < kTools; ++i) {
        swatches_[i]->gotoAndStop(i == index ? 2 : 1);
    }
}

void DrawingBoard::ChooseThickness(int index) {
    if (index < 0 || index >= kTools) {
        return;
    }
    thicknessIndex_ = index;
    thickness_ = kThicknesses[index];
    for (int i = 0; i < kTools; ++i) {
        thicknessButtons_[i]->gotoAndStop(i == index ? 2 : 1);
    }
}

}  // namespace Korvane::Games
