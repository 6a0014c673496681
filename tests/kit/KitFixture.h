#pragma once

// Small fixture modules for the kit's tests, built in code, written as module files into a
// temporary asset root and loaded through the runtime like any screen module.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/module.h"
#include "runtime/recording_sound.h"
#include "runtime/runtime.h"

namespace kit_test {

class ModuleBuilder {
  public:
    explicit ModuleBuilder(std::string root = "game1");

    const std::string& Root() const { return module_.root; }
    // The symbol `name`, created empty when it is new.
    rt::SymbolData& Symbol(const std::string& name);
    // A symbol that draws the rectangle `box` (local coordinates) and, with `withTxt`, has the
    // text field child txt over the same box. `frames`: its frame count (it stops on each).
    ModuleBuilder& Box(const std::string& symbol, rt::Rect box, bool withTxt = false,
                       int frames = 1);
    // A placed instance of `symbol` in `parent`, on top of its earlier children.
    ModuleBuilder& Place(const std::string& parent, const std::string& name,
                         const std::string& symbol, double x, double y, double rotation = 0,
                         double scaleX = 1, double scaleY = 1);
    ModuleBuilder& PlaceMatrix(const std::string& parent, const std::string& name,
                               const std::string& symbol, const rt::Matrix& m);
    ModuleBuilder& Text(const std::string& parent, const std::string& name, rt::Rect box,
                        std::string text = "");
    const rt::ModuleData& Data() const { return module_; }

  private:
    rt::ModuleData module_;
};

class TraceHost : public rt::Host {
  public:
    void trace(std::string_view line) override { lines.emplace_back(line); }
    std::vector<std::string> lines;
};

// A runtime with a temporary asset root, tracing on, and pointer helpers on the stage.
class KitWorld {
  public:
    KitWorld();
    ~KitWorld();
    KitWorld(const KitWorld&) = delete;
    KitWorld& operator=(const KitWorld&) = delete;

    rt::Runtime& Runtime() { return *runtime_; }
    // Writes and loads the module; its root goes onto the stage at the origin.
    rt::ClipPtr Load(const ModuleBuilder& module);

    void Press(rt::Point p) { runtime_->pointerDown(p); }
    void Move(rt::Point p) { runtime_->pointerMove(p); }
    void Release(rt::Point p) { runtime_->pointerUp(p); }
    // Press at `from`, move in a few steps to `to`, release there.
    void Drag(rt::Point from, rt::Point to);
    void Click(rt::Point p) {
        Press(p);
        Release(p);
    }

    // The centre of a clip's stage bounds.
    static rt::Point Centre(const rt::Clip& clip);
    // Trace lines since the last call.
    std::vector<std::string> TakeTrace();

  private:
    std::filesystem::path root_;
    TraceHost host_;
    rt::RecordingSoundBackend sound_;
    std::unique_ptr<rt::Runtime> runtime_;
    int modules_ = 0;
};

}  // namespace kit_test
