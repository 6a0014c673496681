#pragma once

#include "Korvane/Games/KeyEntry.h"
#include "Korvane/Games/Link_Single4.h"
#include "Korvane/Screen.h"

namespace lessons {

// A screen whose activity is one Link_Single4 on the points btn0.. behind the colour gate
// `color0`: entry i of the key is point i's partner (-1 skips it, -2 keeps it unlinked).
class GatedLinkScreen : public Korvane::Screen {
  public:
    GatedLinkScreen(Setup setup, Korvane::Games::Key key);

    const Korvane::Games::Key& key() const { return key_; }
    const Korvane::Games::Link_Single4& links() const { return game; }

  protected:
    void InitGame() override;
    void Restart() override;
    bool Verdict() override;

  private:
    Korvane::Games::Key key_;
    Korvane::Games::Link_Single4 game;
};

}  // namespace lessons
