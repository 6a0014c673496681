// The placeholder art's buttons with a text label: a press and a release anywhere on a button
// make its click, also when one lands on the label and the other on the button's background.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "player/Player.h"

namespace shelltest {
namespace {

const std::filesystem::path kTree = VOLUME8_ASSET_TREE;

std::string at(const char* command, rt::Point p) {
    std::ostringstream s;
    s << command << " " << p.x << " " << p.y << "\n";
    return s.str();
}

class ButtonLabel : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!std::filesystem::exists(kTree / "index.json")) {
            GTEST_SKIP() << "no placeholder tree at " << kTree;
        }
        volume8::Player::Options options;
        options.assets = kTree;
        player = std::make_unique<volume8::Player>(options);
        player->start();
        // Lesson 1, the games section: its first screen has Check and Next with labels.
        ASSERT_EQ(player
                      ->run("click shell/mcIntro2/btn\nclick shell/btn0\ntick\nclick menu/a3\n"
                            "tick 2\n")
                      .status,
                  0);
        ASSERT_TRUE(player->find("screen/btnCheck"));
    }

    // The stage centre of the button's text label, and a point on its background beside it.
    std::pair<rt::Point, rt::Point> LabelAndBackground(const std::string& button) {
        const rt::ClipPtr btn = player->find("screen/" + button);
        const auto& children = btn->children();
        const auto label = std::find_if(children.begin(), children.end(),
                                        [](const rt::ClipPtr& c) { return c->isTextField(); });
        EXPECT_NE(label, children.end()) << button << " has no label";
        const auto box = (*label)->bounds();
        const rt::Point onLabel{box->x + box->width / 2, box->y + box->height / 2};
        const rt::Point onBackground = btn->localToGlobal({0, -23});  // above every label
        EXPECT_EQ(player->runtime().clipUnder(onBackground), btn.get());
        EXPECT_FALSE(box->contains(onBackground));
        return {onLabel, onBackground};
    }

    std::vector<std::string> PressRelease(rt::Point press, rt::Point release) {
        return player->run(at("press", press) + at("release", release) + "tick 2\n").lines;
    }

    static bool Loads(const std::vector<std::string>& lines, const std::string& fragment) {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.starts_with("load: ") && l.find(fragment) != std::string::npos;
        });
    }

    std::unique_ptr<volume8::Player> player;
};

TEST_F(ButtonLabel, PressOnTheLabelReleaseOnTheBackgroundIsTheClick) {
    const auto [label, background] = LabelAndBackground("btnCheck");
    EXPECT_EQ(player->runtime().clipUnder(label), player->find("screen/btnCheck").get());
    // Check shows a praise or try-again animation from the volume folder.
    EXPECT_TRUE(Loads(PressRelease(label, background), "Volume8/"));
}

TEST_F(ButtonLabel, PressOnTheBackgroundReleaseOnTheLabelIsTheClick) {
    const auto [label, background] = LabelAndBackground("btnNext");
    EXPECT_TRUE(Loads(PressRelease(background, label), "lession1/game2"));
}

TEST_F(ButtonLabel, APressThatLeavesTheButtonIsNoClick) {
    const auto [label, background] = LabelAndBackground("btnNext");
    (void)background;
    const rt::Point outside = player->find("screen/btnNext")->localToGlobal({0, -120});
    EXPECT_FALSE(Loads(PressRelease(label, outside), "game2"));
    EXPECT_FALSE(Loads(PressRelease(outside, label), "game2"));
}

}  // namespace
}  // namespace shelltest
