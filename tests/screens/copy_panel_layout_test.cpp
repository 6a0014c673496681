// The copy panels of the placeholder tree, opened: each fits its window (so it has nothing to
// scroll under its header and stays above the button bar), the copy host lies above it (a copy
// dragged out of the panel stays in sight), and the Cards button shows it open or shut.

#include <gtest/gtest.h>

#include <string>

#include "LessonPlay.h"

namespace {

using lessontest::LessonPlay;

class CopyPanelLayout : public lessontest::OnTree<::testing::TestWithParam<int>> {};

TEST_P(CopyPanelLayout, FitsItsWindowBelowTheCopies) {
    LessonPlay play(GetParam());
    ASSERT_TRUE(play.Open("tanmi2"));
    const rt::ClipPtr panel = play.Clip("panelHost");
    const rt::ClipPtr window = play.Clip("mcCover");
    const rt::ClipPtr host = play.Clip("host");
    ASSERT_TRUE(panel && window && host);
    play.Run("click screen/btnMenu");
    ASSERT_TRUE(panel->visible());
    const auto shown = panel->bounds();
    const auto frame = window->bounds();
    ASSERT_TRUE(shown && frame);
    EXPECT_LE(shown->height, frame->height) << "a taller panel scrolls under its header";
    EXPECT_GE(shown->y, frame->y);
    EXPECT_LE(shown->y + shown->height, frame->y + frame->height);
    EXPECT_LE(shown->y + shown->height, 690) << "the button bar starts at 690";
    const rt::ClipPtr screen = play.Screen();
    EXPECT_GT(screen->childIndex(*host), screen->childIndex(*panel))
        << "copies lie above the panel";
}

TEST_P(CopyPanelLayout, CardsButtonShowsThePanelOpenOrShut) {
    LessonPlay play(GetParam());
    ASSERT_TRUE(play.Open("tanmi2"));
    const rt::ClipPtr cards = play.Clip("btnMenu");
    const rt::ClipPtr panel = play.Clip("panelHost");
    ASSERT_TRUE(cards && panel);
    ASSERT_EQ(cards->totalFrames(), 2);
    EXPECT_EQ(cards->currentFrame(), 1);
    play.Run("click screen/btnMenu");
    EXPECT_TRUE(panel->visible());
    EXPECT_EQ(cards->currentFrame(), 2);
    play.Run("click screen/btnMenu");
    EXPECT_FALSE(panel->visible());
    EXPECT_EQ(cards->currentFrame(), 1);
    play.Run("click screen/btnMenu");
    play.Restart();
    EXPECT_FALSE(panel->visible());
    EXPECT_EQ(cards->currentFrame(), 1) << "Restart shuts the panel";
}

// Every lesson whose tanmi2 is a copy panel.
INSTANTIATE_TEST_SUITE_P(Lessons, CopyPanelLayout,
                         ::testing::Values(1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 18,
                                           20, 22, 25, 26, 27, 28),
                         [](const auto& p) { return "lesson" + std::to_string(p.param); });

}  // namespace
