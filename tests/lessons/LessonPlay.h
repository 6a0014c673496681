#pragma once

// A child's play of one lesson on the placeholder tree: the lesson menu open, screens reached
// by their section button and the Next chain, tiles and palette items found by the number they
// show, and what the check and restart buttons did.

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "player/Player.h"
#include "runtime/clip.h"

namespace lessontest {

enum class Feedback { None, Praise, TryAgain };
const char* Name(Feedback feedback);

// One step of an activity, as a table row writes it.
struct Step {
    enum class Kind { Put, Tile, Off, Hidden, Shown };
    Kind kind;
    int a = 0;
    int b = 0;
    int c = 0;
};
// Drag the tile (or palette item) showing `label` onto area `area`. On a tile screen each Put
// takes a tile not moved yet, the lowest index first.
inline Step Put(int label, int area) {
    return {Step::Kind::Put, label, area};
}
// Drag tile btn<index> onto area `area`.
inline Step Tile(int index, int area) {
    return {Step::Kind::Tile, index, area};
}
// Drag the tile (or a copy of the palette item) showing `label` to the free point (x, y).
inline Step Off(int label, int x, int y) {
    return {Step::Kind::Off, label, x, y};
}
// The palette item showing `label` is hidden (its copies are used up) / shown.
inline Step Hidden(int label) {
    return {Step::Kind::Hidden, label};
}
inline Step Shown(int label) {
    return {Step::Kind::Shown, label};
}
// Each entry of `key` put onto its area, in area order, leaving out area `leaveOut`.
inline std::vector<Step> Answer(const std::vector<int>& key, int leaveOut = -1) {
    std::vector<Step> steps;
    for (int area = 0; area < static_cast<int>(key.size()); ++area) {
        if (area != leaveOut) {
            steps.push_back(Put(key[static_cast<std::size_t>(area)], area));
        }
    }
    return steps;
}
// Each number put on its area in turn (a tile not used yet showing it); -1 leaves it empty.
inline std::vector<Step> Numbers(const std::vector<int>& numbers) {
    std::vector<Step> steps;
    for (std::size_t area = 0; area < numbers.size(); ++area) {
        if (numbers[area] >= 0) {
            steps.push_back(Put(numbers[area], static_cast<int>(area)));
        }
    }
    return steps;
}
// `items`, then `more` (steps of a play, rows of a table).
template <typename T>
std::vector<T> Then(std::vector<T> items, const std::vector<T>& more) {
    items.insert(items.end(), more.begin(), more.end());
    return items;
}

// A screen's state as the child sees it: its placed clips' places, turns, visibility and
// frames, and how many copies its copy host holds.
struct Snapshot {
    std::vector<std::string> clips;
    int copies = -1;
    friend bool operator==(const Snapshot&, const Snapshot&) = default;
};
std::string Describe(const Snapshot& snapshot);

class LessonPlay {
  public:
    static std::string AssetDir();
    static bool HaveTree();

    // The shell up, its opening panel closed, the lesson's menu open.
    explicit LessonPlay(int lesson);

    const std::string& Folder() const { return folder_; }
    volume8::Player& Player() { return *player_; }

    // Runs player commands; a failing command fails the test.
    std::vector<std::string> Run(const std::string& script);

    // From now on the commands are played as a child's hand plays them (see HandPlay.cpp):
    // every drag is let go off its target's centre and every click on the screen is pressed
    // and released at two different points of the item's drawing; a piece, tile or copy let go
    // on a target must lie snapped on it, unless `loose` holds the prefix of its family (the
    // mechanics that leave pieces where they are let go).
    void PlayByHand(std::vector<std::string> loose = {});
    // The output since the last Open.
    const std::vector<std::string>& Since() const { return since_; }

    // Reaches `module` as a child does: its section's button on the lesson menu, then Next.
    // False when the chain does not lead there.
    bool Open(const std::string& module);
    rt::ClipPtr Screen() const;
    // A placed clip of the screen ("btn3", "panelHost/btn20"), or nullptr.
    rt::ClipPtr Clip(const std::string& path) const;

    void Do(const Step& step);
    void Do(const std::vector<Step>& steps);
    // Presses btnCheck and lets the feedback play out; what it showed.
    Feedback Check();
    // Presses btnRestart; the output it caused.
    std::vector<std::string> Restart();
    Snapshot State() const;

    // btn<i> of the screen (or of its panelHost) showing `label`; -1 when none. `skipUsed`
    // passes over tiles that a Put already moved.
    int ItemLabelled(int label, bool skipUsed) const;
    // "btn<index>", inside panelHost on a copy-panel screen.
    std::string ItemPath(int index) const;
    rt::Point Centre(const rt::ClipPtr& clip) const;

  private:
    std::vector<std::string> RunByHand(const std::string& line);
    std::string HandClick(const std::string& path);
    std::vector<std::string> HandDrag(const std::string& from, const std::string& to);

    std::unique_ptr<volume8::Player> player_;
    bool hand_ = false;
    std::vector<std::string> loose_;
    int drops_ = 0;
    int clicks_ = 0;
    std::string folder_;
    std::vector<std::string> since_;
    std::vector<int> used_;
};

// One play of a screen: the steps, then the check (unless `expected` is None), then restart,
// which must bring the screen back to the state it opened in, then the steps played again.
struct Scenario {
    const char* module;
    const char* what;
    std::vector<Step> steps;
    Feedback expected;
};
void Play(int lesson, const Scenario& scenario);
// The play once more on a screen just opened, by a child's hand (LessonPlay::PlayByHand):
// the same verdict. `tickFirst`: one tick once the screen is reached.
void PlayByHand(int lesson, const char* module, const std::vector<Step>& steps,
                const std::string& script, Feedback expected, bool tickFirst = false);
// A tile or palette play once more after its Restart: the tiles are home and free, the copies
// gone and every item gives its whole limit again, so the same steps give the same verdict
// (and the same items hide at the same copy). Plays without tile steps are not repeated.
void ReplayAfterRestart(LessonPlay& play, const std::vector<Step>& steps, const std::string& script,
                        Feedback expected);
inline void PrintTo(const Scenario& scenario, std::ostream* out) {
    *out << scenario.module << ": " << scenario.what;
}
// A test name made of a scenario's module and words.
std::string TestName(const Scenario& scenario);

// A fixture whose tests skip when the build generated no placeholder tree.
template <typename Base = ::testing::Test>
class OnTree : public Base {
  protected:
    void SetUp() override {
        if (!LessonPlay::HaveTree()) {
            GTEST_SKIP() << "no placeholder tree at " << LessonPlay::AssetDir();
        }
    }
};

bool Has(const std::vector<std::string>& lines, const std::string& line);
// "x y", a stage point as the player's press, move and release take it.
std::string At(rt::Point p);
// The module named by the last "loaded: <folder><module>.json" line, or "".
std::string LastLoaded(const std::vector<std::string>& lines, const std::string& folder);
std::string Join(const std::vector<std::string>& lines);

// A clip of a module and the library class it is made of.
struct ClassRow {
    const char* module;
    const char* clip;
    const char* symbol;
};
// Each row's clip is of its class; a palette item btn0 also stamps a copy of that class.
void CheckClasses(int lesson, const std::vector<ClassRow>& rows);

}  // namespace lessontest
