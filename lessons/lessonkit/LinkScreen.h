#pragma once

#include "Korvane/Games/KeyEntry.h"
#include "Korvane/Games/Link_Single.h"
#include "Korvane/Screen.h"

namespace lessons {

// A screen whose activity is one Link_Single on the points btn0..: entry i of the key is
// point i's partner.
class LinkScreen : public Korvane::Screen {
  public:
    LinkScreen(Setup setup, Korvane::Games::Key key);

    const Korvane::Games::Key& key() const { return key_; }

  protected:
    void InitGame() override;
    void Restart() override;
    bool Verdict() override;

  private:
    Korvane::Games::Key key_;
    Korvane::Games::Link_Single game;
};

}  // namespace lessons
