#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Korvane/Base.h"
#include "runtime/runtime.h"

namespace Korvane {

// The skeleton every screen class follows. A screen gives its table row (label, title flag,
// which standard buttons it wires, Prev and Next targets) and its own mechanics:
//
//     class game2 : public Korvane::Screen {
//     public:
//         game2() : Screen({.label = "Game2", .prev = "Game1", .next = "Game3", .check = true}) {}
//     private:
//         void InitGame() override { /* configure the mechanics with Root() */ }
//         void Restart() override { game.Restart(); }
//         bool Verdict() override { return game.Check(); }
//         Games::Drag_FillNum game;
//     };
class Screen : public Base {
  public:
    struct Setup {
        std::string label = {};  // crtLes
        bool title = false;
        // Prev and Next: not wired when absent; wired without a target when empty.
        std::optional<std::string> prev = std::nullopt;
        std::optional<std::string> next = std::nullopt;
        bool intro = true;
        bool ret = true;
        bool restart = true;
        bool check = false;
    };

    explicit Screen(Setup setup);

    // Construction: the screen's frame scripts, then init now when on the stage, else once it
    // is added to the stage.
    void constructed() override;
    // Runs once: label, standard wiring, title, mechanics. A missing placed clip stops it at
    // that step with a trace line naming the screen and the clip, also reported once.
    void init(rt::Event* e = nullptr);

    const Setup& setup() const { return setup_; }

    // Verdict compositions.
    // Both mechanics: the second is asked only when the first passed.
    static bool Both(const std::function<bool()>& first, const std::function<bool()>& second);
    // Alternative keys: the check with the stored key (no key given), then with each
    // alternative key in order, stopping at the first that passes.
    template <class Key, class CheckFn>
    static bool AlternativeKeys(CheckFn&& check, const std::vector<Key>& alternatives) {
        if (check(std::optional<Key>{})) {
            return true;
        }
        for (const Key& key : alternatives) {
            if (check(std::optional<Key>{key})) {
                return true;
            }
        }
        return false;
    }
    // For a mechanic that stores no key: the check with each key in order, first pass wins.
    template <class Key, class CheckFn>
    static bool AnyKey(CheckFn&& check, const std::vector<Key>& keys) {
        for (const Key& key : keys) {
            if (check(key)) {
                return true;
            }
        }
        return false;
    }

  protected:
    // Frame scripts the screen puts on its own root before init is scheduled.
    virtual void OnConstruct() {}
    // Create and configure the mechanics, then wire the screen's own clips.
    virtual void InitGame() {}
    // Restart forwarding (after the click sound of btnRestart).
    virtual void Restart() {}
    // btnCheck: one verdict to ShowCheer per press.
    virtual void Check() { ShowCheer(Verdict()); }
    virtual bool Verdict() { return false; }

    // The screen root, as mechanics take it.
    rt::ClipPtr Root() { return shared_from_this(); }
    // A placed clip of the screen root; throws MissingClip when the module lacks it, which
    // stops init at that step.
    rt::ClipPtr Need(std::string_view name) { return Base::Need(Root(), name); }
    using Base::Need;
    // A callable that runs `fn` on this screen while it lives (for handlers on its clips); a
    // missing clip that `fn` needs is traced, not thrown into the runtime.
    std::function<void()> Bind(std::function<void(Screen&)> fn);

  private:
    void InitEvents();

    Setup setup_;
    rt::ListenerId addedListener_ = 0;
};

// The factory of a screen class, for the class registry ("lesson14.game1").
template <class T>
void RegisterScreen(rt::ClassRegistry& registry, std::string className) {
    registry.add(std::move(className), [] { return std::make_shared<T>(); });
}

}  // namespace Korvane
