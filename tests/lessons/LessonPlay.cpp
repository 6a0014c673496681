/*
 * Drives the lesson player through text commands and reads the results back from its output lines
 * and its clip tree. Constructing a play starts a player and opens the lesson's menu; Open must
 * then reach a module before steps, Check, Restart or State make sense. Run carries the commands,
 * and its direct mode gathers output in since_, which Open searches for the loaded module and
 * Check searches for the verdict. The record of moved tiles, used_, lets repeated labels resolve
 * to different tiles until Open or Restart clears it. The free functions at the end chain these
 * calls into whole test scenarios.
 */
#include "LessonPlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <sstream>

namespace lessontest {

namespace {

// The section button that opens the first screen of `module`'s section.
std::string SectionOf(const std::string& module) {
    if (module == "qingjing") {
        return "a1";
    }
    // With position 0, rfind tests for a prefix, so tanmi1 and tanmi2 both give a2.
    if (module.rfind("tanmi", 0) == 0) {
        return "a2";
    }
    if (module.rfind("game", 0) == 0) {
        return "a3";
    }
    return "a4";
}

// Stream formatting keeps six significant digits and drops trailing zeros: 300.0 becomes "300" and
// 12.5 stays "12.5". Snapshots use it too, so smaller differences in position do not show up in a
// comparison.
std::string Number(double v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

}  // namespace

const char* Name(Feedback feedback) {
    switch (feedback) {
        case Feedback::Praise:
            return "praise";
        case Feedback::TryAgain:
            return "try-again";
        case Feedback::None:
            break;
    }
    return "nothing";
}

// Searches from the end so that the latest load wins. With folder "Volume8/lession3/", the line
// "loaded: Volume8/lession3/tanmi2.json" gives "tanmi2"; a name without a dot is returned whole.
std::string LastLoaded(const std::vector<std::string>& lines, const std::string& folder) {
    const std::string prefix = "loaded: " + folder;
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        if (it->rfind(prefix, 0) == 0) {
            std::string name = it->substr(prefix.size());
            return name.substr(0, name.find('.'));
        }
    }
    return "";
}

std::string At(rt::Point p) {
    return Number(p.x) + " " + Number(p.y);
}

bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

std::string Join(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& line : lines) {
        all += line + "\n";
    }
    return all;
}

std::string Describe(const Snapshot& snapshot) {
    return Join(snapshot.clips) + "copies in host: " + std::to_string(snapshot.copies);
}

std::string LessonPlay::AssetDir() {
    return VOLUME8_ASSET_DIR;
}

bool LessonPlay::HaveTree() {
    return std::filesystem::exists(std::filesystem::path(AssetDir()) / "index.json");
}

LessonPlay::LessonPlay(int lesson) : folder_("Volume8/lession" + std::to_string(lesson) + "/") {
    volume8::Player::Options options;
    options.assets = AssetDir();
    options.seed = 8;
    player_ = std::make_unique<volume8::Player>(options);
    player_->start();
    // Lessons count from 1 while pages and buttons count from 0, with 14 buttons to a page: lesson
    // 14 is page 0, button 13, and lesson 16 is page 1, button 1.
    const int page = (lesson - 1) / 14;
    Run("click shell/mcIntro2/btn\nclick shell/btnPage" + std::to_string(page) +
        "\nclick shell/btn" + std::to_string((lesson - 1) % 14) + "\ntick");
    // A constructor cannot use the ASSERT macros, which return from the function, so a missing
    // menu is recorded as a failure and construction carries on.
    EXPECT_TRUE(player_->menu()) << "lesson " << lesson << " has no menu";
}

// In hand mode the script is split and played line by line through RunByHand; otherwise the player
// takes it whole and its output is also appended to since_.
std::vector<std::string> LessonPlay::Run(const std::string& script) {
    if (hand_) {
        std::vector<std::string> lines;
        std::istringstream in(script);
        for (std::string line; std::getline(in, line);) {
            for (std::string& out : RunByHand(line)) {
                lines.push_back(std::move(out));
            }
        }
        return lines;
    }
    auto result = player_->run(script);
    EXPECT_EQ(result.status, volume8::Player::kOk) << script << "\n" << Join(result.lines);
    since_.insert(since_.end(), result.lines.begin(), result.lines.end());
    return result.lines;
}

bool LessonPlay::Open(const std::string& module) {
    since_.clear();
    used_.clear();
    Run("click menu/" + SectionOf(module) + "\ntick");
    std::string shown = LastLoaded(since_, folder_);
    // The limit of ten hops ends the search if the Next chain loops or never reaches the module.
    for (int hops = 0; shown != module && hops < 10; ++hops) {
        if (!Clip("btnNext")) {
            return false;
        }
        // Clearing before each hop means a click that loads nothing yields "" instead of the
        // previous screen's name. After Open, since_ therefore starts at the last click that was
        // made.
        since_.clear();
        Run("click screen/btnNext\ntick");
        shown = LastLoaded(since_, folder_);
    }
    return shown == module && Screen();
}

rt::ClipPtr LessonPlay::Screen() const {
    return player_->screen();
}

rt::ClipPtr LessonPlay::Clip(const std::string& path) const {
    return player_->find("screen/" + path);
}

std::string LessonPlay::ItemPath(int index) const {
    return (Clip("panelHost") ? "panelHost/btn" : "btn") + std::to_string(index);
}

// Probes btn0, btn1 and so on until an index is missing, so the items must be numbered without
// gaps. An item with no txt child is passed over. If btn2 and btn5 both show 3, the first Put(3)
// takes btn2 and, with skipUsed, the second takes btn5.
int LessonPlay::ItemLabelled(int label, bool skipUsed) const {
    const std::string text = std::to_string(label);
    for (int i = 0;; ++i) {
        const rt::ClipPtr item = Clip(ItemPath(i));
        if (!item) {
            return -1;
        }
        const rt::ClipPtr txt = item->childByName("txt");
        const bool used = std::find(used_.begin(), used_.end(), i) != used_.end();
        if (txt && txt->text() == text && !(skipUsed && used)) {
            return i;
        }
    }
}

// A missing clip or one without bounds fails the test but still returns a default point, so the
// caller goes on. A box at x 100 with width 40 gives x 120.
rt::Point LessonPlay::Centre(const rt::ClipPtr& clip) const {
    const auto box = clip ? clip->bounds() : std::nullopt;
    EXPECT_TRUE(box) << "nothing drawn to press on";
    return box ? rt::Point{box->x + box->width / 2, box->y + box->height / 2} : rt::Point{};
}

void LessonPlay::Do(const Step& step) {
    // A screen without a copy host has tiles that are used up once moved. With a host, the same
    // palette item may be dragged again, so it is never marked as used for Put or Off.
    const bool tiles = !Clip("host");
    const auto item = [&](int index) { return ItemPath(index); };
    switch (step.kind) {
        case Step::Kind::Put:
        case Step::Kind::Off: {
            const int index = ItemLabelled(step.a, tiles);
            ASSERT_GE(index, 0) << "no item shows " << step.a;
            if (tiles) {
                used_.push_back(index);
            }
            if (step.kind == Step::Kind::Put) {
                Run("drag screen/" + item(index) + " screen/area" + std::to_string(step.b));
                return;
            }
            // The press point is read from the item's current bounds, then press, move and release
            // go out as one script; for Off, b and c hold the target x and y.
            const rt::Point from = Centre(Clip(item(index)));
            const std::string to = Number(step.b) + " " + Number(step.c);
            Run("press " + Number(from.x) + " " + Number(from.y) + "\nmove " + to + "\nrelease " +
                to);
            return;
        }
        case Step::Kind::Tile:
            // Marked even though the index is given directly, so that a later Put by label does
            // not pick this tile again.
            used_.push_back(step.a);
            Run("drag screen/" + item(step.a) + " screen/area" + std::to_string(step.b));
            return;
        case Step::Kind::Hidden:
        case Step::Kind::Shown: {
            const int index = ItemLabelled(step.a, false);
            ASSERT_GE(index, 0) << "no item shows " << step.a;
            EXPECT_EQ(Clip(item(index))->visible(), step.kind == Step::Kind::Shown)
                << "item showing " << step.a;
            return;
        }
    }
}

// A failed ASSERT inside a step returns from that step alone, so the remaining steps still run.
void LessonPlay::Do(const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        Do(step);
    }
}

Feedback LessonPlay::Check() {
    // Remembers where this press begins in since_. A second Check after Restart, with no Open
    // between, would otherwise count the first verdict again.
    const auto before = since_.size();
    Run("click screen/btnCheck");
    const rt::ClipPtr btn = Clip("btnCheck");
    // The check button being disabled marks feedback in progress. Ticks continue until it is
    // enabled again, at most 300; a missing button skips the loop and fails the expectation below.
    for (int tick = 0; tick < 300 && btn && !btn->mouseEnabled(); ++tick) {
        Run("tick");
    }
    EXPECT_TRUE(btn && btn->mouseEnabled()) << "the feedback never ended";
    Feedback shown = Feedback::None;
    for (auto i = before; i < since_.size(); ++i) {
        const std::string& line = since_[i];
        if (line.rfind("load: Volume8/Shared/Swfs/dui", 0) == 0) {
            EXPECT_EQ(shown, Feedback::None) << "two feedbacks for one press";
            shown = Feedback::Praise;
        } else if (line.rfind("load: Volume8/Shared/Swfs/cuo", 0) == 0) {
            EXPECT_EQ(shown, Feedback::None) << "two feedbacks for one press";
            shown = Feedback::TryAgain;
        }
    }
    return shown;
}

std::vector<std::string> LessonPlay::Restart() {
    // Without this, a replay would skip the tiles of the first round and ItemLabelled could return
    // -1.
    used_.clear();  // every tile is home again
    return Run("click screen/btnRestart");
}

// Clips are recorded in child order, so a changed order also makes two snapshots differ. Without a
// host, copies stays -1, which keeps "no host" distinct from an empty host's 0.
Snapshot LessonPlay::State() const {
    Snapshot snapshot;
    const rt::ClipPtr screen = Screen();
    if (!screen) {
        return snapshot;
    }
    for (const rt::ClipPtr& clip : screen->children()) {
        if (clip->name().empty()) {
            continue;
        }
        // A colour gate shows whether it is open, and it stays open over Restart: its frame
        // is not a state that Restart brings back.
        const bool gate = clip->name() == "color0";
        snapshot.clips.push_back(clip->name() + " at " + Number(clip->x()) + "," +
                                 Number(clip->y()) + " turned " + Number(clip->rotation()) +
                                 (clip->visible() ? " shown" : " hidden") +
                                 (gate ? "" : " frame " + std::to_string(clip->currentFrame())));
    }
    if (const rt::ClipPtr host = Clip("host")) {
        snapshot.copies = static_cast<int>(host->numChildren());
    }
    return snapshot;
}

void Play(int lesson, const Scenario& scenario) {
    LessonPlay play(lesson);
    ASSERT_TRUE(play.Open(scenario.module)) << Join(play.Since());
    // Taken before any step, as the reference that the state after Restart must equal.
    const Snapshot start = play.State();
    play.Do(scenario.steps);
    if (scenario.expected != Feedback::None) {
        // Converting one side to std::string compares the words rather than the pointers, and a
        // failure prints them.
        EXPECT_EQ(Name(play.Check()), std::string(Name(scenario.expected))) << Join(play.Since());
    }
    play.Restart();
    const Snapshot after = play.State();
    EXPECT_EQ(after, start) << "after restart:\n"
                            << Describe(after) << "\nat the start:\n"
                            << Describe(start);
    ReplayAfterRestart(play, scenario.steps, "", scenario.expected);
    PlayByHand(lesson, scenario.module, scenario.steps, "", scenario.expected);
}

void ReplayAfterRestart(LessonPlay& play, const std::vector<Step>& steps, const std::string& script,
                        Feedback expected) {
    // Returns on empty steps even when a script is given. The caller must have restarted the
    // screen already.
    if (steps.empty()) {
        return;
    }
    SCOPED_TRACE("played again after Restart");
    play.Do(steps);
    if (!script.empty()) {
        play.Run(script);
    }
    if (expected != Feedback::None) {
        EXPECT_EQ(Name(play.Check()), std::string(Name(expected))) << Join(play.Since());
    }
}

// Drops everything but letters and digits from the words and capitalises the start of each: tanmi1
// with "two tiles-swapped" gives "tanmi1_TwoTilesSwapped". Words differing only in punctuation
// collide, and GoogleTest needs unique names within a suite.
std::string TestName(const Scenario& scenario) {
    std::string name = std::string(scenario.module) + "_";
    bool upper = true;
    for (const char c : std::string(scenario.what)) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
            upper = false;
        } else {
            upper = true;
        }
    }
    return name;
}

void CheckClasses(int lesson, const std::vector<ClassRow>& rows) {
    for (const auto& row : rows) {
        // A fresh player for each row keeps a stamped copy from reaching the next row's count.
        LessonPlay play(lesson);
        ASSERT_TRUE(play.Open(row.module)) << row.module;
        const rt::ClipPtr clip = play.Clip(row.clip);
        ASSERT_TRUE(clip) << row.module << " " << row.clip;
        EXPECT_EQ(clip->symbolName(), row.symbol) << row.module << " " << row.clip;
        if (std::string(row.clip) == "btn0") {
            // Reads the number btn0 shows and drags by that label to a free point; the host must
            // then hold exactly one copy. The label has to be numeric, as std::stoi throws
            // otherwise.
            play.Do(Off(std::stoi(clip->childByName("txt")->text()), 700, 480));
            ASSERT_EQ(play.Clip("host")->numChildren(), 1u) << row.module;
            EXPECT_EQ(play.Clip("host")->children()[0]->symbolName(), row.symbol) << row.module;
        }
    }
}

}  // namespace lessontest
