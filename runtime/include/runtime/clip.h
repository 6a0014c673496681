#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/event.h"
#include "runtime/geometry.h"
#include "runtime/module.h"
#include "runtime/shape.h"
#include "runtime/value.h"

namespace rt {

class Clip;
class Runtime;
namespace detail {
struct SymbolTimeline;
}
using ClipPtr = std::shared_ptr<Clip>;

// The one display-tree node. A clip may carry a timeline with the vector shapes and placed
// children of a library symbol, runtime line drawing, or a text field (then it is a leaf).
// Clips are always held by std::shared_ptr (a parent owns its children).
class Clip : public EventDispatcher, public std::enable_shared_from_this<Clip> {
  public:
    Clip();
    ~Clip() override;

    // Runs once the runtime has built a clip of a symbol (its frame-1 children exist). Classes
    // registered for a symbol put their construction work here.
    virtual void constructed() {}

    // --- identity and tree ---------------------------------------------------------------
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    Clip* parent() const { return parent_; }
    // The runtime this clip belongs to: its own, else its parent's.
    Runtime* runtime() const;
    bool onStage() const;

    std::size_t numChildren() const { return children_.size(); }
    const std::vector<ClipPtr>& children() const { return children_; }
    ClipPtr childAt(std::size_t index) const;
    // Direct child by exact, case-sensitive instance name; the lowest index wins on a tie.
    ClipPtr childByName(std::string_view name) const;
    // -1 when `child` is not a direct child.
    int childIndex(const Clip& child) const;
    bool isChild(const Clip& child) const { return childIndex(child) >= 0; }

    // Adding a clip that has a parent first removes it from there. Indices are clamped.
    void addChild(ClipPtr child);
    void addChildAt(ClipPtr child, std::size_t index);
    void setChildIndex(const Clip& child, std::size_t index);
    void removeChild(const Clip& child);
    void removeChildAt(std::size_t index);
    void removeChildren();

    // --- transform and look ----------------------------------------------------------------
    double x() const { return matrix_.tx; }
    double y() const { return matrix_.ty; }
    void setX(double x);
    void setY(double y);
    void setPosition(Point p);
    // Degrees, kept in -180..180.
    double rotation() const { return rotation_; }
    void setRotation(double degrees);
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    void setScaleX(double s);
    void setScaleY(double s);
    const Matrix& matrix() const { return matrix_; }
    void setMatrix(const Matrix& m);  // rotation and scales are derived from it
    // Displayed size: the bounds of the clip's content in its parent's coordinates.
    double width() const;
    double height() const;

    double alpha() const { return alpha_; }
    void setAlpha(double a) { alpha_ = a; }
    bool visible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool e) { mouseEnabled_ = e; }
    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool e) { mouseChildren_ = e; }
    const ColorTransform& colorTransform() const { return color_; }
    void setColorTransform(const ColorTransform& c) { color_ = c; }

    Fields& fields() { return fields_; }
    const Fields& fields() const { return fields_; }

    // --- library symbol --------------------------------------------------------------------
    // The symbol's library name (its class name); empty for a clip made in code.
    const std::string& symbolName() const;
    const SymbolData* symbol() const { return symbol_; }
    const std::shared_ptr<const ModuleData>& module() const { return module_; }
    // A new instance of this clip's symbol (with its registered class, if any); nullptr for a
    // clip made in code.
    ClipPtr newInstance() const;

    // --- timeline ---------------------------------------------------------------------------
    int currentFrame() const { return frame_; }
    int totalFrames() const;
    // The label of the current frame or the nearest labelled frame before it; "" if none.
    std::string currentLabel() const;
    std::optional<int> frameOfLabel(std::string_view label) const;
    bool isPlaying() const { return playing_; }
    void play();
    void stop();
    // Frames outside 1..totalFrames are clamped; an unknown label does nothing.
    void gotoAndStop(int frame);
    void gotoAndStop(std::string_view label);
    void gotoAndPlay(int frame);
    void gotoAndPlay(std::string_view label);
    // Code run when the clip reaches `frame` (by playing or by a goto). One script per frame:
    // a new one replaces the old; an empty function removes it.
    void setFrameScript(int frame, std::function<void()> script);

    // --- drawn content ----------------------------------------------------------------------
    // The symbol's shapes on the current frame, bottom first.
    std::vector<const Shape*> currentShapes() const;
    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }
    // Text-field role: a clip made from a text placement, or given one with makeTextField().
    bool isTextField() const { return text_.has_value(); }
    TextField* textField() { return text_ ? &*text_ : nullptr; }
    const TextField* textField() const { return text_ ? &*text_ : nullptr; }
    void makeTextField(TextField field = {});
    // The text of the field, or "" when the clip is no text field.
    const std::string& text() const;
    void setText(std::string text);  // ignored when the clip is no text field

    // --- coordinates and hit tests (stage coordinates) --------------------------------------
    Matrix concatenatedMatrix() const;  // local -> stage
    Point localToGlobal(Point local) const;
    Point globalToLocal(Point stagePoint) const;
    // Bounds of everything the clip draws, visible children included, in the coordinates of
    // `space` (nullptr: the stage); nullopt when it draws nothing.
    std::optional<Rect> bounds(const Clip* space = nullptr) const;
    // Point in the stage-space bounding box (shapeFlag false) or on the drawn shapes, text
    // boxes and lines of the clip and its visible children (shapeFlag true).
    bool hitTestPoint(double stageX, double stageY, bool shapeFlag = false) const;
    // The two clips' stage bounding boxes overlap.
    bool hitTestObject(const Clip& other) const;
    // The pointer position in this clip's coordinates.
    Point mousePosition() const;

    // --- drag (one clip at a time, see Runtime) ---------------------------------------------
    // lockCenter: the registration point jumps onto the pointer; else the offset at the call is
    // kept. bounds: allowed x/y of the registration point, in the parent's coordinates.
    // Starting a drag ends the one before; stopDrag ends the current drag, whichever clip it
    // moves.
    void startDrag(bool lockCenter = false, std::optional<Rect> bounds = std::nullopt);
    void stopDrag();

  protected:
    std::shared_ptr<void> keepAlive() override { return weak_from_this().lock(); }
    EventDispatcher* bubbleParent() const override;
    void listenersChanged(const std::string& type) override;

  private:
    friend class Runtime;
    friend class Loader;
    static constexpr std::size_t kNotPlaced = static_cast<std::size_t>(-1);
    // A child the timeline placed: which segment of its placement group it shows.
    struct PlacedChild {
        std::weak_ptr<Clip> clip;
        const Clip* raw = nullptr;  // for identity checks without locking
        std::size_t segment = 0;
    };
    void setOnStage(bool onStage);        // dispatches added/removed-to-stage down the subtree
    void adoptRuntime(Runtime& runtime);  // a clip made in code joins a runtime's tree
    void updateMatrix();
    // Timeline internals (see runtime/src/timeline.cpp).
    void bindSymbol(Runtime& runtime, std::shared_ptr<const ModuleData> module,
                    const SymbolData& symbol);
    void enterFrame(int frame, bool runScriptNow);
    void advance();
    void runPendingScript();
    void syncChildren(int frame, bool sequential);
    void syncGroup(std::size_t group, int frame);
    void insertPlaced(const ClipPtr& child, std::size_t group);
    void runScript();
    // Content and hit tests; `m` maps this clip's coordinates to the target space.
    std::optional<Rect> ownBounds(const Matrix& m) const;
    std::optional<Rect> subtreeBounds(const Matrix& m) const;
    bool ownDrawingHits(Point local) const;
    bool subtreeHits(Point stagePoint, const Matrix& m) const;

    std::string name_;
    Clip* parent_ = nullptr;
    Runtime* runtime_ = nullptr;
    std::vector<ClipPtr> children_;
    bool onStage_ = false;

    Matrix matrix_;
    double rotation_ = 0;
    double scaleX_ = 1;
    double scaleY_ = 1;
    double alpha_ = 1;
    bool visible_ = true;
    bool mouseEnabled_ = true;
    bool mouseChildren_ = true;
    ColorTransform color_;
    Fields fields_;

    std::shared_ptr<const ModuleData> module_;
    const SymbolData* symbol_ = nullptr;
    int frame_ = 1;
    bool playing_ = false;
    bool scriptPending_ = false;
    // Not yet through a script phase: the clip stays on its first frame until then, so that a
    // frame-1 script registered in constructed() runs.
    bool fresh_ = true;
    // The last tick whose timeline step and script phase reached it (each once a tick).
    std::uint64_t advancedTick_ = 0;
    std::uint64_t scriptedTick_ = 0;
    std::map<int, std::function<void()>> frameScripts_;
    std::shared_ptr<const detail::SymbolTimeline> timeline_;
    // Children placed by the timeline, by placement group, so frame changes only touch them.
    std::map<std::size_t, PlacedChild> placed_;
    std::size_t placedGroup_ = kNotPlaced;  // this clip's group in its parent's timeline
    std::uint64_t frameSeq_ = 0;            // registration of its frame-tick listeners; 0: none

    Graphics graphics_;
    std::optional<TextField> text_;
};

}  // namespace rt
