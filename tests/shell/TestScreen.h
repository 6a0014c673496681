#pragma once

#include <string>

#include "Korvane/Screen.h"
#include "runtime/runtime.h"

namespace shelltest {

// Stands in for a lesson's screen class. Counts on its root's fields what the skeleton made
// it do: "inits", "restarts", "checks", and "ticks" (its own frame listener). The verdict is
// the root's field "verdict" (true when unset).
class TestScreen : public Korvane::Screen {
  public:
    explicit TestScreen(Setup setup) : Screen(std::move(setup)) {}

    // "test.<module>" for the modules of the fixture's lesson 12: qingjing, tanmi1, tanmi2,
    // game1 to game3 (game2 with its title, as lesson 12 has it; game3 wires Next without a
    // target), baobao.
    static void Register(rt::ClassRegistry& registry);

    static int Count(const rt::Clip& clip, const std::string& field) {
        const int* n = clip.fields().get<int>(field);
        return n ? *n : 0;
    }

  protected:
    void InitGame() override;
    void Restart() override { Bump("restarts"); }
    bool Verdict() override;

  private:
    void Bump(const std::string& field) { fields().set(field, Count(*this, field) + 1); }
};

}  // namespace shelltest
