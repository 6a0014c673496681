#pragma once

// The runtime tests' world: a runtime with the shared recording host and a recording sound
// backend.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/recording_sound.h"
#include "runtime/runtime.h"
#include "support/ModuleBuilder.h"
#include "support/RecordingHost.h"

namespace runtimetest {

// A runtime over an asset root with a recording host and sound backend.
struct World {
    explicit World(std::filesystem::path root = std::filesystem::temp_directory_path())
        : runtime(std::move(root), host, sound) {
        runtime.setTracing(true);
    }
    testsupport::RecordingHost host;
    rt::RecordingSoundBackend sound;
    rt::Runtime runtime;

    rt::ClipPtr make(const testsupport::ModuleBuilder& b, const std::string& symbol) {
        return runtime.instantiate(b.Shared(), symbol);
    }
    static rt::ClipPtr plain(std::string name = "") {
        auto c = std::make_shared<rt::Clip>();
        c->setName(std::move(name));
        return c;
    }
};

}  // namespace runtimetest
