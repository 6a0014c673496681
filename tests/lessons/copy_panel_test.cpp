// The copy-panel screens on opening. Configuring the panel writes the reset line twice (the inner
// mechanic's configuration ends with its restart, the panel's with its own, which runs the inner
// one); only the screens whose description asks for it run the panel's restart once more.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "LessonPlay.h"

namespace lessontest {
namespace {

struct PanelOpening {
    int lesson;
    long restarts;  // "restart Drag_Free_Copy" lines on opening tanmi2
};

TEST(CopyPanelOpening, RunsThePanelRestartAgainOnlyWhereTheScreenAsks) {
    const PanelOpening rows[] = {
        {1, 2},  {2, 2},  {4, 3},  {5, 3},  {6, 3},  {7, 3},  {8, 3},  {9, 2},  {10, 2}, {11, 2},
        {12, 2}, {13, 2}, {16, 2}, {17, 2}, {18, 2}, {20, 2}, {22, 2}, {25, 2}, {27, 3}, {28, 2},
    };
    for (const PanelOpening& row : rows) {
        SCOPED_TRACE("lesson " + std::to_string(row.lesson));
        LessonPlay play(row.lesson);
        ASSERT_TRUE(play.Open("tanmi2"));
        ASSERT_TRUE(play.Clip("panelHost"));
        const auto& lines = play.Since();
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "trace: restart Drag_Free_Copy"),
                  row.restarts);
        EXPECT_FALSE(play.Clip("panelHost")->visible());
    }
}

}  // namespace
}  // namespace lessontest
