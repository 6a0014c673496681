#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "PlayerFixture.h"

namespace playertest {
namespace {

// Which clip should end up where.
enum class Moved { Piece, Copy, Nothing };

struct DragCase {
    const char* script;
    Moved moved;
    rt::Point expected;  // its registration point on the stage, or the pointer for Nothing
};

// The target's centre: target (400, 300) + the centre of its 60 x 40 box; box/inner at
// (610, 510) likewise. The piece is grabbed 20, 10 from its registration point; the copy is a
// Token whose box is not centred on its registration point, in a tray at (50, 20).
const DragCase kCases[] = {
    {"drag shell/piece shell/target", Moved::Piece, {430, 320}},
    {"drag shell/piece shell/box/inner", Moved::Piece, {640, 530}},
    {"drag shell/item shell/target", Moved::Copy, {430, 320}},
    {"drag shell/target shell/piece", Moved::Nothing, {120, 110}},
    // Released off the centre, as a hand lets go.
    {"drag shell/piece shell/target 7 -5.5", Moved::Piece, {437, 314.5}},
    {"drag shell/item shell/target -4 3", Moved::Copy, {426, 323}},
};

TEST(PlayerDrag, RegistrationPointLandsOnTheTargetCentreOrAtTheOffsetGiven) {
    for (const DragCase& c : kCases) {
        SCOPED_TRACE(c.script);
        auto player = makePlayer();
        auto tray = player->find("shell/tray");
        const rt::Point pieceBefore = registrationOnStage(*player->find("shell/piece"));
        const rt::Point targetBefore = registrationOnStage(*player->find("shell/target"));

        auto result = player->run(c.script);
        ASSERT_EQ(result.status, Player::kOk);
        EXPECT_EQ(player->runtime().dragged(), nullptr);  // released

        const rt::Point piece = registrationOnStage(*player->find("shell/piece"));
        switch (c.moved) {
            case Moved::Piece:
                EXPECT_NEAR(piece.x, c.expected.x, 1e-9);
                EXPECT_NEAR(piece.y, c.expected.y, 1e-9);
                EXPECT_EQ(tray->numChildren(), 0u);
                break;
            case Moved::Copy: {
                ASSERT_EQ(tray->numChildren(), 1u);
                const rt::Point copy = registrationOnStage(*tray->childAt(0));
                EXPECT_NEAR(copy.x, c.expected.x, 1e-9);
                EXPECT_NEAR(copy.y, c.expected.y, 1e-9);
                EXPECT_EQ(registrationOnStage(*player->find("shell/item")), (rt::Point{100, 400}));
                EXPECT_EQ(piece, pieceBefore);
                break;
            }
            case Moved::Nothing:
                EXPECT_EQ(player->runtime().pointer(), c.expected);
                EXPECT_EQ(registrationOnStage(*player->find("shell/target")), targetBefore);
                EXPECT_EQ(piece, pieceBefore);
                break;
        }
    }
}

TEST(PlayerDrag, ClickPressesAndReleasesAtTheBoundsCentre) {
    auto player = makePlayer();
    int clicks = 0;
    rt::Point at;
    player->find("shell/box/inner")->addListener(rt::events::kClick, [&](rt::Event& e) {
        ++clicks;
        at = static_cast<rt::PointerEvent&>(e).stagePoint();
    });
    ASSERT_EQ(player->run("click shell/box/inner").status, Player::kOk);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(at, (rt::Point{640, 530}));
}

// Pressed at one point and released at another: the click is the release's, and only when
// both points hit the same clip.
TEST(PlayerDrag, ClickPressesAndReleasesAtTheOffsetsGiven) {
    struct Case {
        const char* script;
        std::vector<std::string> seen;
    };
    const Case cases[] = {
        {"click shell/box/inner -20 -10 25 15", {"down 620,520", "up 665,545", "click 665,545"}},
        {"click shell/box/inner 0 0 0 0", {"down 640,530", "up 640,530", "click 640,530"}},
        {"click shell/box/inner 0 0 200 0", {"down 640,530"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        auto player = makePlayer();
        std::vector<std::string> seen;
        const auto inner = player->find("shell/box/inner");
        for (const auto& [type, word] :
             {std::pair{rt::events::kMouseDown, "down"}, std::pair{rt::events::kMouseUp, "up"},
              std::pair{rt::events::kClick, "click"}}) {
            inner->addListener(type, [&seen, w = std::string(word)](rt::Event& e) {
                const rt::Point p = static_cast<rt::PointerEvent&>(e).stagePoint();
                seen.push_back(w + " " + std::to_string(static_cast<int>(p.x)) + "," +
                               std::to_string(static_cast<int>(p.y)));
            });
        }
        ASSERT_EQ(player->run(c.script).status, Player::kOk);
        EXPECT_EQ(seen, c.seen);
    }
}

TEST(PlayerDrag, RawPointerCommandsTakeStageCoordinates) {
    auto player = makePlayer();
    ASSERT_EQ(player->run("press 110 105\nmove 200.5 -3\nmove 250 50").status, Player::kOk);
    EXPECT_EQ(player->runtime().dragged(), player->find("shell/piece").get());
    ASSERT_EQ(player->run("release 250 50").status, Player::kOk);
    EXPECT_EQ(player->runtime().dragged(), nullptr);
    EXPECT_EQ(registrationOnStage(*player->find("shell/piece")), (rt::Point{240, 45}));
}

}  // namespace
}  // namespace playertest
