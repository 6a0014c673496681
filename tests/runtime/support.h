#pragma once

// Shared helpers of the runtime tests: a host that records what it hears, and module data built
// in code.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/module.h"
#include "runtime/recording_sound.h"
#include "runtime/runtime.h"

namespace testing_rt {

struct RecordingHost : rt::Host {
    std::vector<std::string> traces;
    std::vector<std::string> reports;
    std::vector<std::string> log;  // sound and module notifications, "what url"
    void trace(std::string_view line) override { traces.emplace_back(line); }
    void report(std::string_view line) override { reports.emplace_back(line); }
    void soundStarted(std::string_view url) override { add("soundStarted", url); }
    void soundStopped(std::string_view url) override { add("soundStopped", url); }
    void soundCompleted(std::string_view url) override { add("soundCompleted", url); }
    void loadStarted(std::string_view url) override { add("loadStarted", url); }
    void loadCompleted(std::string_view url) override { add("loadCompleted", url); }
    void unloaded(std::string_view url) override { add("unloaded", url); }
    void add(const char* what, std::string_view url) {
        log.push_back(std::string(what) + " " + std::string(url));
    }
};

inline rt::Shape rect(double x, double y, double w, double h, rt::Rgb fill = 0x808080) {
    rt::Shape s;
    s.kind = rt::Shape::Kind::Rectangle;
    s.box = {x, y, w, h};
    s.fill = fill;
    return s;
}

inline rt::Placement place(std::string name, std::string symbol, int first, int last, double x = 0,
                           double y = 0) {
    rt::Placement p;
    p.name = std::move(name);
    p.symbol = std::move(symbol);
    p.frames = {first, last};
    p.matrix = rt::Matrix::translation(x, y);
    return p;
}

// Module data made in code; `root` names the root symbol.
struct ModuleBuilder {
    std::shared_ptr<rt::ModuleData> data = std::make_shared<rt::ModuleData>();

    explicit ModuleBuilder(std::string root = "Root") { data->root = std::move(root); }

    rt::SymbolData& symbol(const std::string& name, int frames = 1) {
        rt::SymbolData& s = data->symbols[name];
        s.name = name;
        s.frameCount = frames;
        return s;
    }
    // A symbol drawing one rectangle on all its frames.
    rt::SymbolData& box(const std::string& name, double w, double h, int frames = 1) {
        rt::SymbolData& s = symbol(name, frames);
        s.shapes.push_back({{1, frames}, {rect(0, 0, w, h)}});
        return s;
    }
    std::shared_ptr<const rt::ModuleData> get() const { return data; }
};

// A runtime over an asset root with a recording host and sound backend.
struct World {
    explicit World(std::filesystem::path root = std::filesystem::temp_directory_path())
        : runtime(std::move(root), host, sound) {
        runtime.setTracing(true);
    }
    RecordingHost host;
    rt::RecordingSoundBackend sound;
    rt::Runtime runtime;

    rt::ClipPtr make(const ModuleBuilder& b, const std::string& symbol) {
        return runtime.instantiate(b.get(), symbol);
    }
    static rt::ClipPtr plain(std::string name = "") {
        auto c = std::make_shared<rt::Clip>();
        c->setName(std::move(name));
        return c;
    }
};

}  // namespace testing_rt
