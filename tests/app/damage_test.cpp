// The pixels a frame draws again: drawings' boxes widened to whole pixels, the pixels an opaque
// rectangle covers whole, and the union of changed rectangles cut to the target, its share of
// the target and its bands of rows.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "app/damage.h"

namespace {

using app::Damage;
using app::PixelRect;

// The pixels the rectangles hold, each counted once.
std::set<std::pair<int, int>> pixelsOf(const std::vector<PixelRect>& rects) {
    std::set<std::pair<int, int>> pixels;
    for (const PixelRect& r : rects) {
        for (int y = r.y; y < r.y + r.height; ++y) {
            for (int x = r.x; x < r.x + r.width; ++x) {
                pixels.emplace(x, y);
            }
        }
    }
    return pixels;
}

// Counts a shared pixel once for each rectangle holding it, unlike pixelsOf, so a sum above the
// number of distinct pixels reveals an overlap.
long long totalArea(const std::vector<PixelRect>& rects) {
    long long sum = 0;
    for (const PixelRect& r : rects) {
        sum += app::area(r);
    }
    return sum;
}

TEST(Damage, ExtentsBecomeThePixelsTheyTouchAndThePixelsTheyCoverWhole) {
    struct Case {
        const char* name;
        rt::Rect extent;
        PixelRect touched;  // widened to whole pixels, then by two for anti-aliasing
        PixelRect inside;
    };
    // In "fractions", x runs from 0.5 to 3.5: it touches pixels 0 to 3, which the margin of two
    // widens to start -2 and width 8, and covers only 1 and 2 whole. An edge off by 1e-9 still
    // adds a touched pixel, but does not cost a covered one. Huge extents are held to a million
    // either way before the margin is added.
    const Case cases[] = {
        {"whole pixels", {2, 3, 4, 5}, {0, 1, 8, 9}, {2, 3, 4, 5}},
        {"fractions", {0.5, 1.25, 3, 4}, {-2, -1, 8, 9}, {1, 2, 2, 3}},
        {"within rounding of an edge", {1 - 1e-9, 2 + 1e-9, 3, 2}, {-2, 0, 8, 7}, {1, 2, 3, 2}},
        {"narrower than a pixel", {1.25, 1, 0.5, 4}, {-1, -1, 5, 8}, {}},
        {"far outside",
         {-1e300, 0, 2e300, 1},
         {-1000002, -2, 2000004, 5},
         {-1000000, 0, 2000000, 1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(app::pixelsTouched(c.extent), c.touched) << c.name;
        EXPECT_EQ(app::pixelsInside(c.extent), c.inside) << c.name;
    }
}

TEST(Damage, HoldsTheUnionOfItsRectanglesCutToTheTarget) {
    struct Case {
        const char* name;
        std::vector<PixelRect> added;
        long long pixels;  // of a 100x50 target
    };
    // Rectangles are half-open, so one starting at x = 100 is already outside. "overlapping" is
    // 400 + 400 less the shared 100; "over the edges" leaves a 10x10 piece in each of two corners.
    const Case cases[] = {
        {"nothing", {}, 0},
        {"empty rectangles", {{5, 5, 0, 10}, {5, 5, 10, -3}}, 0},
        {"one", {{10, 10, 20, 10}}, 200},
        {"overlapping", {{0, 0, 20, 20}, {10, 10, 20, 20}}, 700},
        {"one inside another", {{0, 0, 20, 20}, {5, 5, 5, 5}}, 400},
        {"touching", {{0, 0, 10, 10}, {10, 0, 10, 10}}, 200},
        {"apart", {{0, 0, 10, 10}, {50, 30, 10, 10}}, 200},
        {"over the edges", {{-10, -10, 20, 20}, {90, 40, 20, 20}}, 200},
        {"outside", {{100, 0, 10, 10}, {0, -20, 10, 20}}, 0},
        {"the whole target and more", {{-5, -5, 200, 200}}, 5000},
    };
    for (const Case& c : cases) {
        Damage damage(100, 50);
        damage.add(c.added);
        const std::vector<PixelRect> rects = damage.rects();
        std::vector<PixelRect> cut;
        for (const PixelRect& r : c.added) {
            cut.push_back(app::intersection(r, {0, 0, 100, 50}));
        }
        // Equal sets prove that the right pixels are held, however they are split into rectangles;
        // the area then proves that none is held twice.
        EXPECT_EQ(pixelsOf(rects), pixelsOf(cut)) << c.name;
        EXPECT_EQ(totalArea(rects), c.pixels) << c.name << ": the rectangles overlap";
        EXPECT_DOUBLE_EQ(damage.share(), static_cast<double>(c.pixels) / 5000) << c.name;
        EXPECT_EQ(damage.empty(), c.pixels == 0) << c.name;
    }
}

TEST(Damage, AddsUpOverCallsAndTheWholeTargetIsOneRectangle) {
    Damage damage(100, 50);
    damage.add({{0, 0, 10, 10}});
    damage.add({{5, 0, 10, 10}});
    EXPECT_EQ(pixelsOf(damage.rects()), pixelsOf({{0, 0, 15, 10}}));

    const Damage all = Damage::whole(100, 50);
    EXPECT_EQ(all.rects(), (std::vector<PixelRect>{PixelRect{0, 0, 100, 50}}));
    EXPECT_DOUBLE_EQ(all.share(), 1);
    EXPECT_TRUE(Damage(0, 0).empty());
    // A target without pixels has a share of 0, not the NaN of 0 / 0.
    EXPECT_DOUBLE_EQ(Damage::whole(0, 0).share(), 0);
}

TEST(Damage, AChangeScatteredOverManyRectanglesBecomesTheOneAroundThem) {
    std::vector<PixelRect> few;
    std::vector<PixelRect> many;
    for (int i = 0; i < 100; ++i) {
        // A 10x10 grid of 4x4 dots, 20 apart; `few` gets its first three rows.
        const PixelRect dot{(i % 10) * 20, (i / 10) * 20 + 1, 4, 4};
        (i < 30 ? few : many).push_back(dot);
    }
    Damage kept(400, 400);
    kept.add(few);
    EXPECT_EQ(totalArea(kept.rects()), 30 * 16) << "a few rectangles stay as they are";

    Damage scattered(400, 400);
    scattered.add(few);
    scattered.add(many);
    // The last dot starts at (180, 181) and ends at (184, 185), so the box around them all, from
    // (0, 1), is 184x184. The test leaves open at which count between 30 and 100 the merging sets
    // in.
    EXPECT_EQ(scattered.rects(), (std::vector<PixelRect>{PixelRect{0, 1, 184, 184}}));
}

TEST(Damage, BandsAreRunsOfRowsWithoutAGap) {
    Damage damage(100, 100);
    // An L of two rectangles whose rows touch, and one further down past a gap of a row.
    damage.add({{0, 0, 10, 30}, {0, 30, 40, 10}, {50, 41, 10, 10}});
    // A band's bottom is the row after its last. The first two rectangles meet at row 30 and share
    // a band; row 40 is untouched, so the third, from row 41, gets its own. The limit of 8 plays
    // no part.
    const std::vector<Damage::Band> bands = damage.bands(8);
    ASSERT_EQ(bands.size(), 2u);
    EXPECT_EQ(bands[0].top, 0);
    EXPECT_EQ(bands[0].bottom, 40);
    // Compared as pixels, since the L may be split into rectangles in more than one way.
    EXPECT_EQ(pixelsOf(bands[0].rects), pixelsOf({{0, 0, 10, 30}, {0, 30, 40, 10}}));
    EXPECT_EQ(bands[1].top, 41);
    EXPECT_EQ(bands[1].bottom, 51);
    EXPECT_EQ(bands[1].rects, (std::vector<PixelRect>{PixelRect{50, 41, 10, 10}}));
    EXPECT_TRUE(Damage(100, 100).bands(8).empty());
}

TEST(Damage, BeyondTheMostBandsTheClosestBecomeOne) {
    Damage damage(100, 100);
    // Gaps of 10 rows, then of 3.
    damage.add({{0, 0, 10, 10}, {20, 20, 10, 10}, {40, 33, 10, 7}});
    // Unlimited, the bands would be rows 0-10, 20-30 and 33-40. A limit of 2 joins the pair with
    // the gap of 3; the band then spans that gap, but its rectangles stay as they were.
    const std::vector<Damage::Band> two = damage.bands(2);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0].top, 0);
    EXPECT_EQ(two[0].bottom, 10);
    EXPECT_EQ(two[1].top, 20);
    EXPECT_EQ(two[1].bottom, 40);
    EXPECT_EQ(two[1].rects, (std::vector<PixelRect>{{20, 20, 10, 10}, {40, 33, 10, 7}}));
    const std::vector<Damage::Band> one = damage.bands(1);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].top, 0);
    EXPECT_EQ(one[0].bottom, 40);
    EXPECT_EQ(pixelsOf(one[0].rects), pixelsOf(damage.rects()));
    // A limit equal to the number of bands joins nothing.
    EXPECT_EQ(damage.bands(3).size(), 3u);
}

}  // namespace
