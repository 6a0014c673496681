// A seeded monkey on every screen the menus and the Next chains reach: random presses, moves and
// releases, clicks and drags on the screen's named clips, ticks, sound completions, Check,
// Restart, Prev and Next. Nothing may throw, and the shell must still answer afterwards. A
// failure names its seed; VOLUME8_MONKEY_SEED=<seed> replays it (or tries other seeds).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "LessonPlay.h"

namespace lessontest {
namespace {

constexpr int kLessons = 28;
constexpr int kEventsPerScreen = 300;
constexpr std::uint64_t kDefaultSeed = 20270101;

std::uint64_t BaseSeed() {
    const char* given = std::getenv("VOLUME8_MONKEY_SEED");
    return given ? std::strtoull(given, nullptr, 10) : kDefaultSeed;
}

// One screen's own seed, so that a screen replays alike whatever other screens did.
std::uint64_t ScreenSeed(std::uint64_t base, int lesson, const std::string& module) {
    std::uint64_t seed = base ^ (static_cast<std::uint64_t>(lesson) << 32);
    for (const char c : module) {
        seed = seed * 1099511628211ULL + static_cast<unsigned char>(c);
    }
    return seed;
}

// Lesson 25's folder holds three modules that no menu entry, button or label opens.
bool OpenedByNothing(int lesson, const std::string& module) {
    return lesson == 25 && (module == "game1a" || module == "game4a" || module == "game8");
}

// The modules a child reaches from the lesson menu: each section's first screen and the
// screens its Next chain leads to, in that order.
std::vector<std::string> Reachable(int lesson) {
    std::vector<std::string> modules;
    for (const char* section : {"a1", "a2", "a3", "a4"}) {
        LessonPlay play(lesson);
        std::vector<std::string> lines = play.Run(std::string("click menu/") + section + "\ntick");
        for (int hops = 0; hops < 12; ++hops) {
            const std::string module = LastLoaded(lines, play.Folder());
            if (module.empty() || !play.Screen() ||
                std::find(modules.begin(), modules.end(), module) != modules.end()) {
                break;
            }
            modules.push_back(module);
            if (!play.Clip("btnNext")) {
                break;
            }
            lines = play.Run("click screen/btnNext\ntick");
        }
    }
    return modules;
}

void CollectNamed(const rt::ClipPtr& clip, std::vector<rt::ClipPtr>& out) {
    for (const rt::ClipPtr& child : clip->children()) {
        if (!child->name().empty() && child->bounds()) {
            out.push_back(child);
        }
        CollectNamed(child, out);
    }
}

class Monkey {
  public:
    Monkey(LessonPlay& play, std::uint64_t seed) : play_(play), random_(seed) {}

    // One random event as a player script; "" when the screen gave nothing to act on.
    std::string Next() {
        const int roll = Uniform(0, 99);
        if (roll < 30) {
            return Pointer();
        }
        if (roll < 55) {
            return OnNamed(false);
        }
        if (roll < 65) {
            return OnNamed(true);
        }
        if (roll < 80) {
            return "tick " + std::to_string(Uniform(1, 6));
        }
        if (roll < 88) {
            return "sounds-end";
        }
        if (roll < 94) {
            return Button("btnCheck");
        }
        return Button("btnRestart");
    }

  private:
    int Uniform(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random_);
    }

    // A point on the stage, away from the shell's exit button (leaving the program is no fault).
    rt::Point AnyPoint() {
        const rt::StageInfo& stage = play_.Player().runtime().stageInfo();
        const rt::ClipPtr exit = play_.Player().find("shell/btnExit");
        const auto exitBox = exit ? exit->bounds() : std::nullopt;
        for (;;) {
            const rt::Point p{static_cast<double>(Uniform(0, stage.width - 1)),
                              static_cast<double>(Uniform(0, stage.height - 1))};
            if (!exitBox || p.x < exitBox->x || p.x > exitBox->x + exitBox->width ||
                p.y < exitBox->y || p.y > exitBox->y + exitBox->height) {
                return p;
            }
        }
    }

    std::string Pointer() {
        std::string script = "press " + At(AnyPoint()) + "\n";
        for (int moves = Uniform(0, 3); moves > 0; --moves) {
            script += "move " + At(AnyPoint()) + "\n";
        }
        return script + "release " + At(AnyPoint());
    }

    // A click on a named clip of the screen, or with `drag` a press on one dropped on another
    // (or anywhere); Return, Prev and Next are left for the end of the screen's run.
    std::string OnNamed(bool drag) {
        std::vector<rt::ClipPtr> named;
        if (const rt::ClipPtr screen = play_.Screen()) {
            CollectNamed(screen, named);
        }
        std::erase_if(named, [](const rt::ClipPtr& c) {
            return c->name() == "btnReturn" || c->name() == "btnNext" || c->name() == "btnPrev";
        });
        if (named.empty()) {
            return Pointer();
        }
        const auto pick = [&] {
            return named[static_cast<std::size_t>(Uniform(0, static_cast<int>(named.size()) - 1))];
        };
        const std::string from = At(play_.Centre(pick()));
        if (!drag) {
            return "press " + from + "\nrelease " + from;
        }
        const std::string to = At(Uniform(0, 1) ? play_.Centre(pick()) : AnyPoint());
        return "press " + from + "\nmove " + to + "\nrelease " + to;
    }

    std::string Button(const char* name) {
        const rt::ClipPtr button = play_.Clip(name);
        return button && button->bounds()
                   ? "press " + At(play_.Centre(button)) + "\nrelease " + At(play_.Centre(button))
                   : "tick";
    }

    LessonPlay& play_;
    std::mt19937_64 random_;
};

class MonkeySeeds : public OnTree<::testing::TestWithParam<int>> {};

TEST_P(MonkeySeeds, EveryReachableScreenSurvivesAndTheShellAnswers) {
    const int lesson = GetParam();
    const std::uint64_t base = BaseSeed();
    const std::vector<std::string> modules = Reachable(lesson);
    // Every screen module of the lesson's folder is among them (caidan is the menu itself).
    for (const auto& file :
         std::filesystem::directory_iterator(std::filesystem::path(LessonPlay::AssetDir()) /
                                             ("Volume8/lession" + std::to_string(lesson)))) {
        const std::string stem = file.path().stem().string();
        if (file.path().extension() == ".json" && stem != "caidan" &&
            !OpenedByNothing(lesson, stem)) {
            EXPECT_NE(std::find(modules.begin(), modules.end(), stem), modules.end())
                << stem << " is not reached";
        }
    }

    for (const std::string& module : modules) {
        const std::uint64_t seed = ScreenSeed(base, lesson, module);
        SCOPED_TRACE("lesson " + std::to_string(lesson) + " " + module + ", replay with " +
                     "VOLUME8_MONKEY_SEED=" + std::to_string(base));
        // Said before the run, so that a sanitizer's abort still leaves the seed to replay.
        std::cerr << "monkey: lesson " << lesson << " " << module << ", base seed " << base << "\n";
        LessonPlay play(lesson);
        ASSERT_TRUE(play.Open(module));
        Monkey monkey(play, seed);
        for (int event = 0; event < kEventsPerScreen; ++event) {
            const std::string script = monkey.Next();
            const auto result = play.Player().run(script);
            ASSERT_EQ(result.status, volume8::Player::kOk)
                << "event " << event << " of seed " << seed << ":\n"
                << script << "\n"
                << Join(result.lines);
        }

        // Let the feedback end, then leave by Prev and Next where the screen has them.
        play.Run("tick 300\nsounds-end");
        for (const char* leave : {"btnPrev", "btnNext"}) {
            if (play.Clip(leave)) {
                play.Run(std::string("click screen/") + leave + "\ntick\nsounds-end");
            }
        }

        // The shell still answers: Return leads to the lesson menu, which opens a screen again.
        if (play.Clip("btnReturn")) {
            play.Run("click screen/btnReturn\ntick");
        }
        ASSERT_TRUE(play.Player().menu()) << "seed " << seed << ": no lesson menu";
        EXPECT_FALSE(play.Player().quitRequested());
        const auto lines = play.Run("click menu/a3\ntick");
        EXPECT_TRUE(play.Screen() && Has(lines, "loaded: " + play.Folder() + "game1.json"))
            << "seed " << seed << ":\n"
            << Join(lines);
    }
}

INSTANTIATE_TEST_SUITE_P(Lessons, MonkeySeeds, ::testing::Range(1, kLessons + 1),
                         [](const auto& p) { return "lesson" + std::to_string(p.param); });

}  // namespace
}  // namespace lessontest
