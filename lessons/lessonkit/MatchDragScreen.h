#pragma once

#include <optional>
#include <vector>

#include "Korvane/Games/DragGesture.h"
#include "Korvane/Screen.h"
#include "runtime/clip.h"

namespace lessons {

// Pictures a1..aN dragged onto hidden places b1..bM, with no mechanic of the kit. A piece and
// a place belong together when their library classes give the same kind number ("mc3": 3).
// Set-up runs from a frame script on frame 1 of the screen root: the places turn transparent
// (they still take part in overlap tests) and each piece keeps its home position.
class MatchDragScreen : public Korvane::Screen {
  public:
    struct Board {
        int pieces = 0;   // a1..a<pieces>
        int targets = 0;  // b1..b<targets>
    };

    MatchDragScreen(Setup setup, Board board);

    // The number a library class name gives from its third character on; nullopt when none.
    static std::optional<int> KindNumber(const rt::Clip& clip);

  protected:
    void OnConstruct() override;
    void Restart() override;
    bool Verdict() override;

  private:
    void SetUp();
    void Drop(rt::Clip& piece);
    // Right when at least one piece overlaps a place and every overlapping pair matches.
    bool panduan() const;

    Board board_;
    bool ready_ = false;
    std::vector<rt::ClipPtr> pieces_;
    std::vector<rt::ClipPtr> targets_;
    Korvane::Games::DragGesture gesture_;
};

}  // namespace lessons
