#pragma once

#include <memory>
#include <string>

#include "runtime/module.h"

namespace testsupport {

// A filled rectangle shape.
rt::Shape RectShape(double x, double y, double w, double h, rt::Rgb fill = 0x808080);
// An instance of `symbol` named `name`, on frames first..last, at (x, y).
rt::Placement Instance(std::string name, std::string symbol, int first, int last, double x = 0,
                       double y = 0);

// Module data made in code. A symbol is created, empty with one frame, when first named.
class ModuleBuilder {
  public:
    // `root` names the root symbol.
    explicit ModuleBuilder(std::string root = "Root");

    const std::string& Root() const { return module_->root; }
    rt::SymbolData& Symbol(const std::string& name);
    // The symbol with `frames` frames.
    rt::SymbolData& Symbol(const std::string& name, int frames);
    // A symbol that draws the rectangle (0, 0, w, h) on all its frames; its timeline plays.
    rt::SymbolData& Box(const std::string& name, double w, double h, int frames = 1,
                        rt::Rgb fill = 0x808080);
    // An item of a mechanic: a symbol that draws the rectangle `box` (local coordinates) and
    // stops on each of its frames; with `withTxt` the text field txt lies over the same box.
    ModuleBuilder& Item(const std::string& symbol, rt::Rect box, bool withTxt = false,
                        int frames = 1);
    // An instance of `symbol` in `parent` on all the parent's frames, on top of its children.
    ModuleBuilder& Place(const std::string& parent, const std::string& name,
                         const std::string& symbol, double x, double y, double rotation = 0,
                         double scaleX = 1, double scaleY = 1);
    ModuleBuilder& PlaceMatrix(const std::string& parent, const std::string& name,
                               const std::string& symbol, const rt::Matrix& m);
    // A text field in `parent` on all the parent's frames.
    ModuleBuilder& Text(const std::string& parent, const std::string& name, rt::Rect box,
                        std::string text = "");

    const rt::ModuleData& Data() const { return *module_; }
    rt::ModuleData& Data() { return *module_; }
    // The data as the runtime instantiates it.
    std::shared_ptr<const rt::ModuleData> Shared() const { return module_; }

  private:
    std::shared_ptr<rt::ModuleData> module_ = std::make_shared<rt::ModuleData>();
};

}  // namespace testsupport
