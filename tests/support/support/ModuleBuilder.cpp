/*
 * Builds module data in memory for tests. Each call looks up the symbol it names, creates it if it
 * is new, and appends shapes, placements or text fields to it. Placements take their frame span
 * from the parent's frame count at the time of the call, so a parent needs its frames set before
 * things are placed in it.
 */
#include "support/ModuleBuilder.h"

#include <utility>

namespace testsupport {

rt::Shape RectShape(double x, double y, double w, double h, rt::Rgb fill) {
    rt::Shape s;
    s.kind = rt::Shape::Kind::Rectangle;
    s.box = {x, y, w, h};
    s.fill = fill;
    return s;
}

rt::Placement Instance(std::string name, std::string symbol, int first, int last, double x,
                       double y) {
    rt::Placement p;
    p.name = std::move(name);
    p.symbol = std::move(symbol);
    p.frames = {first, last};
    p.matrix = rt::Matrix::translation(x, y);
    return p;
}

ModuleBuilder::ModuleBuilder(std::string root) {
    module_->root = std::move(root);
    // Creates the root symbol at once, so the data has an entry under its root name even when
    // nothing is placed.
    Symbol(module_->root);
}

rt::SymbolData& ModuleBuilder::Symbol(const std::string& name) {
    // An existing symbol comes back untouched, so repeated calls keep adding to the same one.
    auto [it, added] = module_->symbols.try_emplace(name);
    if (added) {
        it->second.name = name;
    }
    return it->second;
}

rt::SymbolData& ModuleBuilder::Symbol(const std::string& name, int frames) {
    rt::SymbolData& s = Symbol(name);
    // Overwrites the count of an existing symbol too, but spans already stored in it keep their
    // old last frame.
    s.frameCount = frames;
    return s;
}

rt::SymbolData& ModuleBuilder::Box(const std::string& name, double w, double h, int frames,
                                   rt::Rgb fill) {
    rt::SymbolData& s = Symbol(name, frames);
    // The shape is appended, so a second call with the same name lays another rectangle over the
    // first.
    s.shapes.push_back({{1, frames}, {RectShape(0, 0, w, h, fill)}});
    return s;
}

ModuleBuilder& ModuleBuilder::Item(const std::string& symbol, rt::Rect box, bool withTxt,
                                   int frames) {
    rt::SymbolData& s = Symbol(symbol, frames);
    // The stops are rebuilt rather than added to, so a repeated call leaves no duplicates; 3
    // frames give 1, 2, 3.
    s.stops.clear();
    for (int f = 1; f <= frames; ++f) {
        s.stops.push_back(f);
    }
    s.shapes.push_back(
        {rt::FrameSpan{1, frames}, {RectShape(box.x, box.y, box.width, box.height, 0xCCCCCC)}});
    if (withTxt) {
        // Comes after the frame count is set, because the text takes its span from it.
        Text(symbol, "txt", box);
    }
    return *this;
}

ModuleBuilder& ModuleBuilder::Place(const std::string& parent, const std::string& name,
                                    const std::string& symbol, double x, double y, double rotation,
                                    double scaleX, double scaleY) {
    return PlaceMatrix(parent, name, symbol, rt::Matrix::compose(x, y, rotation, scaleX, scaleY));
}

ModuleBuilder& ModuleBuilder::PlaceMatrix(const std::string& parent, const std::string& name,
                                          const std::string& symbol, const rt::Matrix& m) {
    rt::SymbolData& p = Symbol(parent);
    rt::Placement placement;
    placement.name = name;
    // Stores just the name; the placed symbol is not created here.
    placement.symbol = symbol;
    placement.frames = {1, p.frameCount};
    placement.matrix = m;
    p.children.push_back(placement);
    return *this;
}

ModuleBuilder& ModuleBuilder::Text(const std::string& parent, const std::string& name, rt::Rect box,
                                   std::string text) {
    rt::SymbolData& p = Symbol(parent);
    rt::Placement placement;
    placement.name = name;
    rt::TextField field;
    field.text = std::move(text);
    field.box = box;
    field.size = 12;
    placement.text = field;
    placement.frames = {1, p.frameCount};
    p.children.push_back(placement);
    return *this;
}

}  // namespace testsupport
