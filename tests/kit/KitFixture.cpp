#include "KitFixture.h"

#include <atomic>
#include <fstream>
#include <stdexcept>

#include <unistd.h>

namespace kit_test {

ModuleBuilder::ModuleBuilder(std::string root) {
    module_.root = root;
    Symbol(root);
}

rt::SymbolData& ModuleBuilder::Symbol(const std::string& name) {
    auto [it, added] = module_.symbols.try_emplace(name);
    if (added) {
        it->second.name = name;
    }
    return it->second;
}

ModuleBuilder& ModuleBuilder::Box(const std::string& symbol, rt::Rect box, bool withTxt,
                                  int frames) {
    rt::SymbolData& s = Symbol(symbol);
    s.frameCount = frames;
    s.stops.clear();
    for (int f = 1; f <= frames; ++f) {
        s.stops.push_back(f);
    }
    rt::Shape shape;
    shape.kind = rt::Shape::Kind::Rectangle;
    shape.box = box;
    shape.fill = 0xCCCCCC;
    s.shapes.push_back({rt::FrameSpan{1, frames}, {shape}});
    if (withTxt) {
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

KitWorld::KitWorld() {
    static std::atomic<int> serial{0};
    root_ = std::filesystem::temp_directory_path() /
            ("kit-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
    std::filesystem::create_directories(root_);
    runtime_ = std::make_unique<rt::Runtime>(root_, host_, sound_);
    runtime_->setTracing(true);
}

KitWorld::~KitWorld() {
    runtime_.reset();
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
}

rt::ClipPtr KitWorld::Load(const ModuleBuilder& module) {
    const std::string url = "m" + std::to_string(++modules_) + std::string(rt::kModuleExtension);
    {
        std::ofstream out(root_ / url);
        out << rt::writeModule(module.Data());
    }
    rt::ClipPtr clip = runtime_->loadModuleNow(url);
    if (!clip) {
        throw std::runtime_error("fixture module did not load: " +
                                 (host_.lines.empty() ? std::string() : host_.lines.back()));
    }
    runtime_->stage().addChild(clip);
    return clip;
}

void KitWorld::Drag(rt::Point from, rt::Point to) {
    Press(from);
    constexpr int kSteps = 4;
    for (int i = 1; i <= kSteps; ++i) {
        Move({from.x + (to.x - from.x) * i / kSteps, from.y + (to.y - from.y) * i / kSteps});
    }
    Release(to);
}

rt::Point KitWorld::Centre(const rt::Clip& clip) {
    const auto b = clip.bounds();
    return b ? rt::Point{b->x + b->width / 2, b->y + b->height / 2} : rt::Point{clip.x(), clip.y()};
}

std::vector<std::string> KitWorld::TakeTrace() {
    std::vector<std::string> lines;
    lines.swap(host_.lines);
    return lines;
}

}  // namespace kit_test
