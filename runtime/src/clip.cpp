/*
 * Implements the scene tree's node: a clip holds its children by shared pointer and its parent by
 * raw pointer, and attaching or detaching a child updates both before handlers hear of it. A new
 * child takes over the runtime first and then the stage state, which spreads down its subtree.
 * Rotation and scale are stored beside the matrix that is built from them, and positions, bounds
 * and hit tests are worked out from the matrices along the tree. Drawn content comes from the
 * timeline at the current frame, the clip's own graphics and an optional text field.
 */
#include "runtime/clip.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "drawing.h"
#include "runtime/runtime.h"
#include "runtime_impl.h"
#include "symbol_timeline.h"

namespace rt {

namespace {

// Brings an angle into -180..180. fmod keeps the sign and leaves less than a full turn, so one
// correction is enough: 270 gives -90, -190 gives 170, while 180 and -180 both stay.
double normalizeDegrees(double degrees) {
    // fmod of an infinity is NaN, which would spread into every element of the linear part of the
    // matrix.
    if (!std::isfinite(degrees)) {
        return 0;
    }
    double r = std::fmod(degrees, 360.0);
    if (r > 180) {
        r -= 360;
    } else if (r < -180) {
        r += 360;
    }
    return r;
}

// Gives the getters that return a reference something lasting to refer to; a temporary would
// dangle.
const std::string& emptyString() {
    static const std::string empty;
    return empty;
}

}  // namespace

Clip::Clip() = default;

// Other shared pointers may keep a child alive after its parent, so the raw back pointer has to be
// cleared.
Clip::~Clip() {
    for (const ClipPtr& child : children_) {
        child->parent_ = nullptr;
    }
}

// --- identity and tree ---------------------------------------------------------------------

Runtime* Clip::runtime() const {
    // The nearest clip that knows a runtime answers, so a clip finds it through its ancestors
    // before it has adopted one.
    for (const Clip* c = this; c; c = c->parent_) {
        if (c->runtime_) {
            return c->runtime_;
        }
    }
    return nullptr;
}

bool Clip::onStage() const {
    return onStage_;
}

ClipPtr Clip::childAt(std::size_t index) const {
    return index < children_.size() ? children_[index] : nullptr;
}

// Looks at direct children only; the first in list order wins when a name occurs twice.
ClipPtr Clip::childByName(std::string_view name) const {
    for (const ClipPtr& child : children_) {
        if (child->name_ == name) {
            return child;
        }
    }
    return nullptr;
}

int Clip::childIndex(const Clip& child) const {
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (children_[i].get() == &child) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void Clip::addChild(ClipPtr child) {
    addChildAt(std::move(child), children_.size());
}

// Moves the child: it leaves its old parent before it enters this list. An index past the end
// appends.
void Clip::addChildAt(ClipPtr child, std::size_t index) {
    if (!child) {
        return;
    }
    // The walk starts at this clip, so adding a clip to itself is refused as well as adding one of
    // its ancestors.
    for (const Clip* p = this; p; p = p->parent_) {
        if (p == child.get()) {
            return;  // would make a cycle
        }
    }
    // A child that is already here changes its place without any stage event. The list holds at
    // least this child, so size() - 1 cannot wrap.
    if (child->parent_ == this) {
        setChildIndex(*child, std::min(index, children_.size() - 1));
        return;
    }
    if (child->parent_) {
        // Removal can run handlers that reshape the tree, hence the second look at the parent.
        child->parent_->removeChild(*child);
        if (child->parent_) {
            return;  // a removed-from-stage listener put it somewhere else
        }
    }
    // Clamped after the removal, whose handlers may have shortened this list.
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), child);
    child->parent_ = this;
    // Done before the stage change, so enter-frame listeners the child already has are reported
    // before added-to-stage handlers run.
    if (!child->runtime_) {
        if (Runtime* r = runtime()) {
            child->adoptRuntime(*r);
        }
    }
    if (onStage_ && !child->onStage_) {
        child->setOnStage(true);
    }
}

// The index counts positions after the clip has been taken out: in A B C, moving A to 1 gives B A
// C.
void Clip::setChildIndex(const Clip& child, std::size_t index) {
    const int from = childIndex(child);
    if (from < 0) {
        return;
    }
    // The erase could drop the last reference to the clip, so one is held until it is back in the
    // list.
    ClipPtr keep = children_[static_cast<std::size_t>(from)];
    children_.erase(children_.begin() + from);
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(keep));
}

void Clip::removeChild(const Clip& child) {
    const int index = childIndex(child);
    if (index >= 0) {
        removeChildAt(static_cast<std::size_t>(index));
    }
}

void Clip::removeChildAt(std::size_t index) {
    if (index >= children_.size()) {
        return;
    }
    ClipPtr child = children_[index];
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
    // Cleared before the event, so a handler sees a detached clip and may add it elsewhere;
    // addChildAt checks for that.
    child->parent_ = nullptr;
    if (child->onStage_) {
        child->setOnStage(false);
    }
}

void Clip::removeChildren() {
    // Taking the whole list first lets handlers add children here without disturbing the loops
    // below.
    std::vector<ClipPtr> removed = std::move(children_);
    children_.clear();
    for (const ClipPtr& child : removed) {
        child->parent_ = nullptr;
    }
    for (const ClipPtr& child : removed) {
        // A handler of an earlier child may have put it under a clip that is off the stage.
        if (child->onStage_ && !(child->parent_ && child->parent_->onStage_)) {
            child->setOnStage(false);
        }
    }
}

void Clip::setOnStage(bool on) {
    // Every clip of the subtree changes state first, then hears of it, top down.
    std::vector<ClipPtr> subtree;
    // A stack replaces recursion. Children are pushed in reverse, so the first child is popped
    // first and parents precede their children.
    std::vector<Clip*> stack{this};
    while (!stack.empty()) {
        Clip* c = stack.back();
        stack.pop_back();
        // A clip already in the wanted state ends the descent; its subtree is not visited.
        if (c->onStage_ == on) {
            continue;
        }
        c->onStage_ = on;
        // The shared pointers keep the clips alive while handlers run. A clip that no shared
        // pointer owns changes state but gets no event.
        if (ClipPtr self = c->weak_from_this().lock()) {
            subtree.push_back(std::move(self));
        }
        for (auto it = c->children_.rbegin(); it != c->children_.rend(); ++it) {
            stack.push_back(it->get());
        }
    }
    const char* type = on ? events::kAddedToStage : events::kRemovedFromStage;
    for (const ClipPtr& c : subtree) {
        // A handler may have moved this clip on or off the stage again; that later change sent its
        // own event.
        if (c->onStage_ == on) {
            Event e(type);
            c->dispatch(e);
        }
    }
}

void Clip::adoptRuntime(Runtime& r) {
    std::vector<Clip*> stack{this};
    while (!stack.empty()) {
        Clip* c = stack.back();
        stack.pop_back();
        if (c->runtime_) {
            continue;  // its subtree has it already
        }
        c->runtime_ = &r;
        // listenersChanged could not report these listeners while no runtime was reachable, so it
        // is made up for here.
        if (c->hasListener(events::kEnterFrame)) {
            r.impl_->frameListenersChanged(*c);
        }
        for (const ClipPtr& child : c->children_) {
            stack.push_back(child.get());
        }
    }
}

EventDispatcher* Clip::bubbleParent() const {
    return parent_;
}

void Clip::listenersChanged(const std::string& type) {
    if (type == events::kEnterFrame) {
        if (Runtime* r = runtime()) {
            r->impl_->frameListenersChanged(*this);
        }
    }
}

// --- transform and look ----------------------------------------------------------------------

void Clip::setX(double x) {
    matrix_.tx = x;
}

void Clip::setY(double y) {
    matrix_.ty = y;
}

void Clip::setPosition(Point p) {
    matrix_.tx = p.x;
    matrix_.ty = p.y;
}

void Clip::setRotation(double degrees) {
    rotation_ = normalizeDegrees(degrees);
    updateMatrix();
}

void Clip::setScaleX(double s) {
    scaleX_ = s;
    updateMatrix();
}

void Clip::setScaleY(double s) {
    scaleY_ = s;
    updateMatrix();
}

// The fields hold no skew, so skew given to setMatrix is gone after the next change of rotation or
// scale.
void Clip::updateMatrix() {
    matrix_ = Matrix::compose(matrix_.tx, matrix_.ty, rotation_, scaleX_, scaleY_);
}

// Keeps the matrix as given and derives the rotation and scales that later setters start from.
void Clip::setMatrix(const Matrix& m) {
    matrix_ = m;
    scaleX_ = std::hypot(m.a, m.b);
    scaleY_ = std::hypot(m.c, m.d);
    // A negative determinant means a mirror image, which is put on the y scale: a = -1, d = 1
    // becomes scales 1 and -1 with rotation 180, and this composes to the same matrix.
    if (m.a * m.d - m.b * m.c < 0) {
        scaleY_ = -scaleY_;
    }
    double radians = 0;
    // With an x scale of 0 the x axis has no direction, so the angle comes from the y axis with
    // its scale and sign divided out.
    if (scaleX_ != 0) {
        radians = std::atan2(m.b, m.a);
    } else if (scaleY_ != 0) {
        radians = std::atan2(-m.c / scaleY_, m.d / scaleY_);
    }
    rotation_ = normalizeDegrees(radians * 180 / std::numbers::pi);
}

// Measured in the parent's coordinates with visible descendants included; a clip that draws
// nothing measures 0.
double Clip::width() const {
    const auto b = subtreeBounds(matrix_);
    return b ? b->width : 0;
}

double Clip::height() const {
    const auto b = subtreeBounds(matrix_);
    return b ? b->height : 0;
}

// --- library symbol ------------------------------------------------------------------------

const std::string& Clip::symbolName() const {
    return symbol_ ? symbol_->name : emptyString();
}

// Gives null unless the clip has a symbol and a module and reaches a runtime.
ClipPtr Clip::newInstance() const {
    Runtime* r = runtime();
    if (!symbol_ || !module_ || !r) {
        return nullptr;
    }
    return r->instantiate(module_, symbol_->name);
}

// --- drawn content --------------------------------------------------------------------------

std::vector<const Shape*> Clip::currentShapes() const {
    // The pointers refer to shapes held by the layer's source and must not outlive it.
    std::vector<const Shape*> shapes;
    if (!timeline_) {
        return shapes;
    }
    for (const auto& layer : timeline_->layers) {
        if (layer.frames.contains(frame_)) {
            for (const Shape& shape : layer.source->shapes) {
                shapes.push_back(&shape);
            }
        }
    }
    return shapes;
}

void Clip::makeTextField(TextField field) {
    text_ = std::move(field);
}

const std::string& Clip::text() const {
    return text_ ? text_->text : emptyString();
}

void Clip::setText(std::string text) {
    if (text_) {
        text_->text = std::move(text);
    }
}

// --- coordinates and hit tests --------------------------------------------------------------

Matrix Clip::concatenatedMatrix() const {
    // Ancestors are multiplied on the left, so a point goes through this clip's matrix first and
    // the root's last.
    Matrix m = matrix_;
    for (const Clip* p = parent_; p; p = p->parent_) {
        m = p->matrix_ * m;
    }
    return m;
}

Point Clip::localToGlobal(Point local) const {
    return concatenatedMatrix().apply(local);
}

Point Clip::globalToLocal(Point stagePoint) const {
    // A clip scaled to zero has no inverse; the origin is returned then.
    const auto inv = concatenatedMatrix().inverted();
    return inv ? inv->apply(stagePoint) : Point{};
}

// No value means that nothing is drawn, which unite ignores; a box of zero size would still count.
std::optional<Rect> Clip::ownBounds(const Matrix& m) const {
    std::optional<Rect> box;
    if (timeline_) {
        for (const auto& layer : timeline_->layers) {
            if (layer.frames.contains(frame_)) {
                for (const detail::ShapeGeometry& g : layer.shapes) {
                    box = unite(box, detail::boundsUnder(g, m));
                }
            }
        }
    }
    if (!graphics_.empty()) {
        box = unite(box, detail::boundsUnder(graphics_, m));
    }
    if (text_) {
        box = unite(box, m.mapRect(text_->box));
    }
    return box;
}

// Here m leads from this clip's coordinates to the wanted space. A hidden child is left out with
// everything below it, but this clip's own visibility is not consulted.
std::optional<Rect> Clip::subtreeBounds(const Matrix& m) const {
    std::optional<Rect> box = ownBounds(m);
    for (const ClipPtr& child : children_) {
        if (child->visible_) {
            box = unite(box, child->subtreeBounds(m * child->matrix_));
        }
    }
    return box;
}

bool Clip::ownDrawingHits(Point local) const {
    if (timeline_) {
        for (const auto& layer : timeline_->layers) {
            if (layer.frames.contains(frame_)) {
                for (const detail::ShapeGeometry& g : layer.shapes) {
                    if (detail::hitsLocal(g, local)) {
                        return true;
                    }
                }
            }
        }
    }
    if (text_ && text_->box.contains(local)) {
        return true;
    }
    return !graphics_.empty() && graphics_.hits(local);
}

bool Clip::subtreeHits(Point stagePoint, const Matrix& m) const {
    if (const auto inv = m.inverted(); inv && ownDrawingHits(inv->apply(stagePoint))) {
        return true;
    }
    for (const ClipPtr& child : children_) {
        if (child->visible_ && child->subtreeHits(stagePoint, m * child->matrix_)) {
            return true;
        }
    }
    return false;
}

// Gives the box in the coordinates of space, or in those of the tree's root when space is null.
std::optional<Rect> Clip::bounds(const Clip* space) const {
    Matrix m = concatenatedMatrix();
    if (space) {
        const auto inv = space->concatenatedMatrix().inverted();
        if (!inv) {
            return std::nullopt;
        }
        m = *inv * m;
    }
    return subtreeBounds(m);
}

bool Clip::hitTestPoint(double stageX, double stageY, bool shapeFlag) const {
    const Point p{stageX, stageY};
    // With shapeFlag the drawn outlines decide. Without it the box does, so a point in the empty
    // corner around a circle counts as a hit.
    if (shapeFlag) {
        return subtreeHits(p, concatenatedMatrix());
    }
    const auto box = bounds();
    return box && box->contains(p);
}

// Compares upright boxes, not outlines; boxes that merely touch count as a hit.
bool Clip::hitTestObject(const Clip& other) const {
    const auto a = bounds();
    const auto b = other.bounds();
    return a && b && a->intersects(*b);
}

Point Clip::mousePosition() const {
    Runtime* r = runtime();
    return r ? globalToLocal(r->pointer()) : Point{};
}

// --- drag ---------------------------------------------------------------------------------------

void Clip::startDrag(bool lockCenter, std::optional<Rect> bounds) {
    // The runtime keeps the drag, so a clip that reaches none ignores the call.
    if (Runtime* r = runtime()) {
        r->impl_->startDrag(*this, lockCenter, bounds);
    }
}

void Clip::stopDrag() {
    // Ends the drag whichever clip it moves: code written for one drag at a time calls it on
    // the screen as well as on the piece.
    if (Runtime* r = runtime()) {
        r->impl_->drag = {};
    }
}

}  // namespace rt
