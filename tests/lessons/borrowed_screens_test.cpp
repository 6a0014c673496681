// The borrowed screens, one row each: a screen module of one lesson that runs another lesson's
// screen class opens as that class and does what that class does on its own lesson's tree.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "LessonPlay.h"
#include "lessons/lesson01/tanmi1.h"
#include "lessons/lesson07/lesson07.h"
#include "lessons/lesson10/lesson10.h"
#include "lessons/lesson14/qingjing.h"
#include "lessons/lesson18/lesson18.h"

namespace lessontest {
namespace {

// What the borrowed class does, played on the borrowing lesson's module.
using Activity = std::function<void(LessonPlay&)>;

// Only its art: nothing of its own to play.
void Nothing(LessonPlay&) {}

// Lesson 1's free shapes with the toggle reveal of `mc`.
void ToggleReveal(LessonPlay& play) {
    play.Run("click screen/btnA1");
    EXPECT_EQ(play.Clip("mc")->currentFrame(), 3);
}

// Lesson 14's scene: `mc` runs by itself and stops at its last frame; Restart plays it again
// from frame 1.
void SceneRunsByItself(LessonPlay& play) {
    const rt::ClipPtr mc = play.Clip("mc");
    ASSERT_TRUE(mc);
    play.Run("tick 10");
    EXPECT_GT(mc->currentFrame(), 5) << "the scene plays by itself";
    play.Run("tick 300");
    EXPECT_EQ(mc->currentFrame(), mc->totalFrames()) << "and stops at its end";
    play.Restart();
    EXPECT_EQ(mc->currentFrame(), 1);
    play.Run("tick 2");
    EXPECT_EQ(mc->currentFrame(), 3) << "restart plays it again from frame 1";
}

// A copy panel: hidden until btnMenu shows it with its menu; a copy dragged out of it lies in
// the copy host, and Restart takes the copies away and hides the panel.
void CopyPanel(LessonPlay& play) {
    EXPECT_FALSE(play.Clip("panelHost")->visible());
    play.Run("click screen/btnMenu");
    EXPECT_TRUE(play.Clip("panelHost")->visible());
    EXPECT_TRUE(play.Clip("menu")->visible());
    play.Do(Off(5, 300, 300));
    EXPECT_EQ(play.Clip("host")->numChildren(), 1u);
    play.Restart();
    EXPECT_EQ(play.Clip("host")->numChildren(), 0u);
    EXPECT_FALSE(play.Clip("panelHost")->visible());
}

template <class ScreenClass>
bool Runs(const rt::ClipPtr& screen) {
    return dynamic_cast<const ScreenClass*>(screen.get()) != nullptr;
}

struct Borrowed {
    int lesson;
    const char* module;
    const char* runs;  // the class's module class name
    bool (*isThatClass)(const rt::ClipPtr& screen);
    Activity activity;
};

void PrintTo(const Borrowed& row, std::ostream* os) {
    *os << "lesson " << row.lesson << " " << row.module << " runs " << row.runs;
}

const Borrowed kBorrowed[] = {
    {2, "tanmi1", "lesson01.tanmi1", Runs<lessons::lesson01::tanmi1>, ToggleReveal},
    {3, "qingjing", "lesson10.qingjing", Runs<lessons::lesson10::qingjing>, Nothing},
    {4, "qingjing", "lesson10.qingjing", Runs<lessons::lesson10::qingjing>, Nothing},
    {5, "qingjing", "lesson10.qingjing", Runs<lessons::lesson10::qingjing>, Nothing},
    {6, "qingjing", "lesson10.qingjing", Runs<lessons::lesson10::qingjing>, Nothing},
    {6, "game3", "lesson07.game3", Runs<lessons::lesson07::game3>, Nothing},
    {7, "qingjing", "lesson10.qingjing", Runs<lessons::lesson10::qingjing>, Nothing},
    {8, "qingjing", "lesson10.qingjing", Runs<lessons::lesson10::qingjing>, Nothing},
    {11, "qingjing", "lesson10.qingjing", Runs<lessons::lesson10::qingjing>, Nothing},
    {12, "qingjing", "lesson14.qingjing", Runs<lessons::lesson14::qingjing>, SceneRunsByItself},
    {13, "qingjing", "lesson10.qingjing", Runs<lessons::lesson10::qingjing>, Nothing},
    {14, "tanmi2", "lesson10.tanmi2", Runs<lessons::lesson10::tanmi2>, CopyPanel},
    {15, "qingjing", "lesson14.qingjing", Runs<lessons::lesson14::qingjing>, SceneRunsByItself},
    {16, "qingjing", "lesson14.qingjing", Runs<lessons::lesson14::qingjing>, SceneRunsByItself},
    {17, "qingjing", "lesson14.qingjing", Runs<lessons::lesson14::qingjing>, SceneRunsByItself},
    {18, "qingjing", "lesson10.qingjing", Runs<lessons::lesson10::qingjing>, Nothing},
    {19, "qingjing", "lesson10.qingjing", Runs<lessons::lesson10::qingjing>, Nothing},
    {19, "tanmi2", "lesson18.tanmi2", Runs<lessons::lesson18::tanmi2>, CopyPanel},
    {20, "qingjing", "lesson10.qingjing", Runs<lessons::lesson10::qingjing>, Nothing},
    {21, "qingjing", "lesson10.qingjing", Runs<lessons::lesson10::qingjing>, Nothing},
    {21, "tanmi2", "lesson10.tanmi2", Runs<lessons::lesson10::tanmi2>, CopyPanel},
    {23, "tanmi2", "lesson10.tanmi2", Runs<lessons::lesson10::tanmi2>, CopyPanel},
    {24, "qingjing", "lesson14.qingjing", Runs<lessons::lesson14::qingjing>, SceneRunsByItself},
    {24, "tanmi2", "lesson10.tanmi2", Runs<lessons::lesson10::tanmi2>, CopyPanel},
    {25, "qingjing", "lesson14.qingjing", Runs<lessons::lesson14::qingjing>, SceneRunsByItself},
    {26, "tanmi2", "lesson10.tanmi2", Runs<lessons::lesson10::tanmi2>, CopyPanel},
    {27, "qingjing", "lesson14.qingjing", Runs<lessons::lesson14::qingjing>, SceneRunsByItself},
    {28, "qingjing", "lesson14.qingjing", Runs<lessons::lesson14::qingjing>, SceneRunsByItself},
};

class BorrowedScreens : public OnTree<::testing::TestWithParam<Borrowed>> {};

TEST_P(BorrowedScreens, RunTheClassOfTheirLesson) {
    const Borrowed& row = GetParam();
    LessonPlay play(row.lesson);
    ASSERT_TRUE(play.Open(row.module));
    EXPECT_TRUE(row.isThatClass(play.Screen())) << "runs " << row.runs;
    row.activity(play);
}

INSTANTIATE_TEST_SUITE_P(Lessons, BorrowedScreens, ::testing::ValuesIn(kBorrowed),
                         [](const auto& p) {
                             return "lesson" + std::to_string(p.param.lesson) + "_" +
                                    p.param.module;
                         });

}  // namespace
}  // namespace lessontest
