// Common, Base, the skeleton's compositions and the library class `wrong`, on a bare runtime.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Fixture.h"
#include "Korvane/Base.h"
#include "Korvane/Common.h"
#include "Korvane/MsgEvent.h"
#include "Korvane/Screen.h"
#include "Korvane/registry.h"
#include "runtime/loader.h"
#include "runtime/recording_sound.h"
#include "runtime/runtime.h"
#include "support/RecordingHost.h"

namespace shelltest {
namespace {

class Bare : public ::testing::Test {
  protected:
    Bare() : runtime(fx.root(), log, sound) {
        runtime.setTracing(true);
        Korvane::registerClasses(runtime.classes());
        common = Korvane::Common::getInstance(runtime);
        common->mainDir = "Volume8/lession12/";
        common->contentDir = "Volume8/";
    }
    // What the code under test started since the last call: trace lines, sounds started and
    // stopped, loads started (not the runtime's completions and unloads that follow them).
    std::vector<std::string> Take() {
        std::vector<std::string> lines = std::exchange(log.lines, {});
        std::erase_if(lines, [](const std::string& line) {
            return line.starts_with("loaded: ") || line.starts_with("unload: ") ||
                   line.starts_with("sound-end: ");
        });
        return lines;
    }
    rt::ClipPtr OnStage() {
        auto clip = std::make_shared<rt::Clip>();
        runtime.stage().addChild(clip);
        return clip;
    }

    Fixture fx;
    testsupport::RecordingHost log;
    rt::RecordingSoundBackend sound;
    rt::Runtime runtime;
    std::shared_ptr<Korvane::Common> common;
};

TEST_F(Bare, CommonIsOnePerRuntime) {
    EXPECT_EQ(Korvane::Common::getInstance(runtime), common);
    try {
        Korvane::Common second(runtime);
        FAIL() << "a second Common was made";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "can only be instantiated once");
    }
    testsupport::RecordingHost otherLog;
    rt::NullSoundBackend quiet;
    rt::Runtime other(fx.root(), otherLog, quiet);
    auto fresh = Korvane::Common::getInstance(other);
    EXPECT_NE(fresh, common);
    EXPECT_EQ(fresh->mainDir, "");
}

TEST_F(Bare, NarrationRequestsStopTheChannelFirst) {
    const std::string intro = "Volume8/lession12/Sounds/TanMi1_Intro.mp3";
    const struct {
        const char* what;
        std::function<void(Korvane::Common&)> request;
        std::vector<std::string> lines;
    } cases[] = {
        {"step sound off",
         [](Korvane::Common& c) { c.PlayGameSd(false); },
         {"sound-stop: " + intro}},
        {"title without a label",
         [](Korvane::Common& c) { c.PlayTitle(true, ""); },
         {"sound-stop: " + intro}},
        {"step sound",
         [](Korvane::Common& c) { c.PlayGameSd(true, "TanMi1", 1); },
         {"sound-stop: " + intro, "trace: Volume8/lession12/Sounds/TanMi1_Sd1.mp3",
          "sound: Volume8/lession12/Sounds/TanMi1_Sd1.mp3"}},
        {"explicit title",
         [](Korvane::Common& c) { c.PlayTitle(true, "Game3"); },
         {"sound-stop: " + intro, "trace: Volume8/lession12/../Shared/Sounds/Game3_Title.mp3",
          "sound: Volume8/lession12/../Shared/Sounds/Game3_Title.mp3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        common->PlayIntro(true, "TanMi1");
        Take();
        c.request(*common);
        EXPECT_EQ(Take(), c.lines);
        runtime.stopAllSounds();
    }
}

TEST(TitleGroup, MapsExplorationAndGameLabels) {
    const std::pair<const char*, const char*> cases[] = {
        {"TanMi1", "TanMi"},  {"TanMi2", "TanMi"},  {"Game1", "Game"},        {"Game7", "Game"},
        {"Game10", "Game"},   {"Baobao", "Baobao"}, {"Qingjing", "Qingjing"}, {"Caidan", "Caidan"},
        {"Game11", "Game11"}, {"game1", "game1"},   {"TanMi", "TanMi"}};
    for (const auto& [label, group] : cases) {
        EXPECT_EQ(Korvane::Base::TitleGroupLabel(label), group) << label;
    }
}

TEST_F(Bare, AddBtnEventTakesOnlyTheSixStandardButtons) {
    auto screen = std::make_shared<Korvane::Base>();
    runtime.stage().addChild(screen);
    for (const char* name :
         {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnNext", "btnPrev"}) {
        auto btn = std::make_shared<rt::Clip>();
        btn->setName(name);
        EXPECT_NO_THROW(screen->AddBtnEvent(btn)) << name;
    }
    for (const char* name : {"btnintro", "btnOk", "btn0", ""}) {
        auto btn = std::make_shared<rt::Clip>();
        btn->setName(name);
        EXPECT_THROW(screen->AddBtnEvent(btn), std::invalid_argument) << name;
    }
    EXPECT_THROW(screen->AddBtnEvent(nullptr), std::invalid_argument);
}

TEST_F(Bare, NextSendsTheLowerCasedTarget) {
    auto screen = std::make_shared<Korvane::Base>();
    auto btn = std::make_shared<rt::Clip>();
    btn->setName("btnNext");
    screen->addChild(btn);
    runtime.stage().addChild(screen);
    std::vector<std::string> urls;
    runtime.stage().addListener("LoadSwf", [&urls](rt::Event& e) {
        urls.push_back(dynamic_cast<Korvane::MsgEvent&>(e).param().url);
    });
    screen->AddBtnEvent(btn, {}, "TanMi2");
    rt::Event click(rt::events::kClick);
    btn->dispatch(click);
    EXPECT_EQ(urls, std::vector<std::string>{"tanmi2"});
}

TEST_F(Bare, FeedbackWithoutCheckButtonStillPlays) {
    auto screen = OnStage();
    common->ShowCheer(true, screen, nullptr);
    const auto lines = Take();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "trace: mc in setmcenable is null");
    EXPECT_EQ(lines[1].rfind("trace: Volume8/Shared/Swfs/dui", 0), 0u) << lines[1];
    for (int i = 0; i < Fixture::kFeedbackFrames + 1; ++i) {
        runtime.tick();
    }
    EXPECT_EQ(screen->numChildren(), 0u);
    EXPECT_EQ(Take(), std::vector<std::string>{"trace: mc in setmcenable is null"});
}

TEST_F(Bare, SingleFrameFeedbackEndsAtTheFirstTick) {
    for (int k = 1; k <= 4; ++k) {
        fx.write("Volume8/Shared/Swfs/dui" + std::to_string(k) + ".json",
                 Fixture::Feedback(1, false));
    }
    auto screen = OnStage();
    auto btn = std::make_shared<rt::Clip>();
    screen->addChild(btn);
    common->ShowCheer(true, screen, btn);
    EXPECT_FALSE(btn->mouseEnabled());
    EXPECT_EQ(screen->numChildren(), 2u);
    runtime.tick();
    EXPECT_EQ(screen->numChildren(), 1u);
    EXPECT_TRUE(btn->mouseEnabled());
    EXPECT_TRUE(btn->mouseChildren());
}

TEST_F(Bare, FeedbackPathKeepsItsPrefixWithoutAVolumeFolder) {
    common->contentDir = "";
    runtime.setRandomSource([] { return 0.0; });
    auto screen = OnStage();
    common->ShowCheer(false, screen, nullptr);
    const auto lines = Take();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[1], "trace: ../Shared/Swfs/cuo1.json");
}

TEST_F(Bare, CopyItemGoesUnderTheFormerTopChild) {
    auto module = runtime.loadModuleNow("Volume8/Shared/Swfs/cuo1.json");
    ASSERT_TRUE(module);
    auto original = module->childByName("cross");
    ASSERT_TRUE(original);
    original->setX(12.5);
    original->setY(-3);
    original->gotoAndStop(7);

    auto empty = std::make_shared<rt::Clip>();
    auto first = common->CopyItem(original, "copy0", empty);
    ASSERT_TRUE(first);
    EXPECT_EQ(empty->childIndex(*first), 0);
    EXPECT_EQ(first->name(), "copy0");
    EXPECT_EQ(first->x(), 12.5);
    EXPECT_EQ(first->y(), -3);
    EXPECT_EQ(first->currentFrame(), 1);  // the new instance's own frame
    EXPECT_EQ(first->symbolName(), original->symbolName());

    auto top = std::make_shared<rt::Clip>();
    empty->addChild(top);
    auto second = common->CopyItem(original, "copy1", empty);
    EXPECT_EQ(empty->childIndex(*second), 1);
    EXPECT_EQ(empty->childIndex(*top), 2);

    auto plain = std::make_shared<rt::Clip>();
    EXPECT_EQ(common->CopyItem(plain, "copy2", empty), nullptr);  // no library class
}

TEST_F(Bare, ClipHelpers) {
    auto parent = std::make_shared<rt::Clip>();
    std::vector<rt::ClipPtr> items;
    for (int i = 0; i < 3; ++i) {
        items.push_back(std::make_shared<rt::Clip>());
        parent->addChild(items.back());
        items.back()->fields().set("pos", rt::Point{10.0 * i, 5.5});
        items.back()->setPosition({99, 99});
    }
    common->SetTop(items[0]);
    EXPECT_EQ(parent->childIndex(*items[0]), 2);
    common->ResetBtnPos(items);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(items[static_cast<std::size_t>(i)]->x(), 10.0 * i);
        EXPECT_EQ(items[static_cast<std::size_t>(i)]->y(), 5.5);
    }
    Take();
    common->ClearMcChildren(parent);
    EXPECT_EQ(parent->numChildren(), 0u);
    EXPECT_EQ(items[0]->parent(), nullptr);
    // Nothing to clear, or no clip: nothing happens and nothing is reported.
    common->ClearMcChildren(parent);
    common->ClearMcChildren(nullptr);
    EXPECT_EQ(parent->numChildren(), 0u);
    EXPECT_EQ(Take(), std::vector<std::string>{});
    common->SetMcEnable(nullptr, true);
    EXPECT_EQ(Take(), std::vector<std::string>{"trace: mc in setmcenable is null"});
}

TEST_F(Bare, WrongStopsAtFrame82AndTakesItselfOff) {
    rt::ModuleData m;
    m.root = "Root";
    rt::SymbolData cross;
    cross.name = "Cross";
    cross.className = "wrong";
    cross.frameCount = 90;
    rt::SymbolData root;
    root.name = "Root";
    rt::Placement p;
    p.name = "cross";
    p.symbol = "Cross";
    root.children.push_back(p);
    m.symbols = {{"Cross", cross}, {"Root", root}};
    fx.write("wrong.json", m);
    auto module = runtime.loadModuleNow("wrong.json");
    ASSERT_TRUE(module);
    runtime.stage().addChild(module);
    auto clip = module->childByName("cross");
    ASSERT_TRUE(clip);
    while (clip->currentFrame() < 81 && runtime.tickCount() < 200) {
        runtime.tick();
    }
    EXPECT_TRUE(module->isChild(*clip));
    runtime.tick();
    EXPECT_EQ(clip->currentFrame(), 82);
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_FALSE(module->isChild(*clip));
}

TEST(Compositions, AlternativesStopAtTheFirstPassAndBothAsksTheSecondOnlyAfterAPass) {
    std::vector<int> asked;
    const auto check = [&asked](int id, bool result) {
        return [&asked, id, result] {
            asked.push_back(id);
            return result;
        };
    };
    using Korvane::Screen;
    const struct {
        bool first;
        bool second;
        bool verdict;
        std::vector<int> asked;
    } both[] = {{true, true, true, {1, 2}},
                {true, false, false, {1, 2}},
                {false, true, false, {1}},
                {false, false, false, {1}}};
    for (const auto& c : both) {
        asked.clear();
        EXPECT_EQ(Screen::Both(check(1, c.first), check(2, c.second)), c.verdict);
        EXPECT_EQ(asked, c.asked);
    }

    // Alternative keys: the stored key first (no key given), then each alternative in order.
    std::vector<std::string> keys;
    const auto keyCheck = [&keys](const std::optional<std::string>& key) {
        keys.push_back(key.value_or("stored"));
        return key == "k2";
    };
    EXPECT_TRUE(Screen::AlternativeKeys(keyCheck, std::vector<std::string>{"k1", "k2", "k3"}));
    EXPECT_EQ(keys, (std::vector<std::string>{"stored", "k1", "k2"}));
    keys.clear();
    const auto firstKey = [&keys](const std::string& key) {
        keys.push_back(key);
        return key == "k1";
    };
    EXPECT_TRUE(Screen::AnyKey(firstKey, std::vector<std::string>{"k1", "k2"}));
    EXPECT_EQ(keys, (std::vector<std::string>{"k1"}));
    // Both together: the alternatives of the first, then the second.
    asked.clear();
    keys.clear();
    EXPECT_TRUE(Screen::Both(
        [&] {
            return Screen::AlternativeKeys(keyCheck, std::vector<std::string>{"k1", "k2"});
        },
        check(2, true)));
    EXPECT_EQ(keys, (std::vector<std::string>{"stored", "k1", "k2"}));
    EXPECT_EQ(asked, std::vector<int>{2});
}

}  // namespace
}  // namespace shelltest
