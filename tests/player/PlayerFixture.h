#pragma once

// The fixture tree (data/tree) and the few classes with code its modules name.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "player/Player.h"
#include "runtime/loader.h"

namespace playertest {

using volume8::Player;

// The shell's document class: traces its init once it is on the stage and asks for full screen.
class TestShell : public rt::Clip {
  public:
    void constructed() override {
        if (onStage()) {
            init();
            return;
        }
        added_ = addListener(rt::events::kAddedToStage, [this](rt::Event&) {
            removeListener(added_);
            init();
        });
    }

  private:
    void init() {
        runtime()->trace(onStage() ? "shell init on stage" : "shell init off stage");
        runtime()->requestFullScreen();
    }
    rt::ListenerId added_ = 0;
};

// A piece dragged with the offset it was grabbed at.
class KeepPiece : public rt::Clip {
  public:
    void constructed() override {
        addListener(rt::events::kMouseDown, [this](rt::Event&) { startDrag(false); });
        addListener(rt::events::kMouseUp, [this](rt::Event&) { stopDrag(); });
    }
};

// A palette item: a press makes a copy ("Token") in the shell's `tray`, dragged centred on the
// pointer; the item itself stays.
class CopyOnPress : public rt::Clip {
  public:
    void constructed() override {
        addListener(rt::events::kMouseDown, [this](rt::Event&) {
            auto copy = runtime()->instantiate(module(), "Token");
            parent()->childByName("tray")->addChild(copy);
            copy->setPosition({x(), y()});
            rt::Clip* raw = copy.get();
            copy->addListener(rt::events::kMouseUp, [raw](rt::Event&) { raw->stopDrag(); });
            copy->startDrag(true);
        });
    }
};

class ExitButton : public rt::Clip {
  public:
    void constructed() override {
        addListener(rt::events::kClick, [this](rt::Event&) { runtime()->requestQuit(); });
    }
};

inline std::string treeDir() {
    return std::string(VOLUME8_TEST_DATA) + "/tree";
}

// A player on the fixture tree with the test classes registered, started.
inline std::unique_ptr<Player> makePlayer(Player::Options options = {}) {
    if (options.assets.empty()) {
        options.assets = treeDir();
    }
    auto player = std::make_unique<Player>(std::move(options));
    auto& classes = player->runtime().classes();
    classes.add("test.Shell", [] { return std::make_shared<TestShell>(); });
    classes.add("test.KeepPiece", [] { return std::make_shared<KeepPiece>(); });
    classes.add("test.CopyOnPress", [] { return std::make_shared<CopyOnPress>(); });
    classes.add("test.Exit", [] { return std::make_shared<ExitButton>(); });
    player->start();
    return player;
}

// Loads a module into `container` as the shell and the lesson menu do, and completes it.
inline std::shared_ptr<rt::Loader> loadInto(Player& player, rt::Clip& container,
                                            const std::string& url) {
    auto loader = std::make_shared<rt::Loader>(player.runtime());
    container.addChild(loader);
    loader->load(url);
    player.runtime().tick();
    return loader;
}

inline rt::Point registrationOnStage(const rt::Clip& clip) {
    return clip.localToGlobal({0, 0});
}

}  // namespace playertest
