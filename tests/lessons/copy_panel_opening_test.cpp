// The copy-panel screens on opening. Configuring the panel writes the reset line twice (the inner
// mechanic's configuration ends with its restart, the panel's with its own, which runs the inner
// one), and every panel screen runs the panel's restart once more right after configuring.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "LessonPlay.h"

namespace lessontest {
namespace {

TEST(CopyPanelOpening, EveryPanelScreenRunsThePanelRestartOnceMore) {
    const int lessons[] = {1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 16, 17, 18, 20, 22, 25, 27, 28};
    for (const int lesson : lessons) {
        SCOPED_TRACE("lesson " + std::to_string(lesson));
        LessonPlay play(lesson);
        ASSERT_TRUE(play.Open("tanmi2"));
        ASSERT_TRUE(play.Clip("panelHost"));
        const auto& lines = play.Since();
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "trace: restart Drag_Free_Copy"), 3);
        EXPECT_FALSE(play.Clip("panelHost")->visible());
    }
}

}  // namespace
}  // namespace lessontest
