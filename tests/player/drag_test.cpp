#include <gtest/gtest.h>

#include <string>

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
};

TEST(PlayerDrag, RegistrationPointLandsOnTheTargetCentre) {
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
