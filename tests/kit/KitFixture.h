#pragma once

// Small fixture modules for the kit's tests, built in code (the shared ModuleBuilder), written
// as module files into a temporary asset root and loaded through the runtime like any screen
// module.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/recording_sound.h"
#include "runtime/runtime.h"
#include "support/ModuleBuilder.h"
#include "support/RecordingHost.h"
#include "support/TempAssetRoot.h"

namespace kittest {

using testsupport::ModuleBuilder;

// A runtime with a temporary asset root, tracing on, and pointer helpers on the stage.
class KitWorld {
  public:
    KitWorld();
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
    testsupport::TempAssetRoot root_{"kit"};
    testsupport::RecordingHost host_;
    rt::RecordingSoundBackend sound_;
    std::unique_ptr<rt::Runtime> runtime_;
    int modules_ = 0;
};

}  // namespace kittest
