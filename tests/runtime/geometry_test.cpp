/*
 * Checks colour transforms, matrices, rectangles, and a clip's named fields and text by feeding in
 * values and comparing results, with no stage or pointer involved. The colour rules run from a
 * table of inputs with their expected colour and alpha, while the rest are direct assertions.
 * Clips come from World::plain() inside the test that needs them, so the tests share no state.
 */
#include <gtest/gtest.h>

#include "RuntimeFixture.h"

namespace {

using rt::ColorTransform;
using runtimetest::World;

TEST(Geometry, TintAndColourTransforms) {
    struct Case {
        const char* what;
        ColorTransform t;
        rt::Rgb in;
        double alphaIn;
        rt::Rgb out;
        double alphaOut;
    };
    ColorTransform half;
    half.redMultiplier = half.greenMultiplier = half.blueMultiplier = 0.5;
    half.alphaMultiplier = 0.5;
    ColorTransform offsets;
    offsets.redOffset = 300;  // clamped to the channel
    // The input blue 0x10 minus 20 would be -4, so it stops at 0, just as red 0x80 plus 300 stops
    // at 0xff.
    offsets.blueOffset = -20;
    // a.concat(b) applies b first and then a. In tint.concat(half) the tint overwrites the halved
    // colour and just the alpha of 0.5 remains; in half.concat(tint) the green 0xff is halved to
    // 127.5, which rounds up to 0x80.
    const Case cases[] = {
        {"identity", {}, 0x123456, 1, 0x123456, 1},
        {"tint: every colour becomes the tint, alpha kept", ColorTransform::tint(0xff8000),
         0x123456, 0.4, 0xff8000, 0.4},
        {"tint of black", ColorTransform::tint(0x000000), 0xffffff, 1, 0x000000, 1},
        {"multipliers", half, 0x804020, 1, 0x402010, 0.5},
        {"offsets clamp", offsets, 0x808010, 1, 0xff8000, 1},
        {"tint after a half (parent outside)", ColorTransform::tint(0x00ff00).concat(half),
         0x804020, 1, 0x00ff00, 0.5},
        {"half after a tint", half.concat(ColorTransform::tint(0x00ff00)), 0x804020, 1, 0x008000,
         0.5},
    };
    for (const Case& c : cases) {
        // apply() returns the colour but changes the alpha through its second argument, so it gets
        // a local copy of the row's value.
        double alpha = c.alphaIn;
        EXPECT_EQ(c.t.apply(c.in, alpha), c.out) << c.what;
        EXPECT_DOUBLE_EQ(alpha, c.alphaOut) << c.what;
    }
    EXPECT_TRUE(ColorTransform{}.isIdentity());
    EXPECT_FALSE(ColorTransform::tint(0xffffff).isIdentity());

    auto clip = World::plain();
    clip->setColorTransform(ColorTransform::tint(0x3366cc));
    EXPECT_EQ(clip->colorTransform(), ColorTransform::tint(0x3366cc));
}

TEST(Geometry, MatrixAndRect) {
    // Scale comes first, then rotation, then translation: (1,1) scales to (2,3), turns to (-3,2)
    // and lands on (7,22).
    const rt::Matrix m = rt::Matrix::compose(10, 20, 90, 2, 3);
    EXPECT_EQ(m.apply({1, 1}), (rt::Point{7, 22}));
    const auto inv = m.inverted();
    ASSERT_TRUE(inv);
    EXPECT_EQ(inv->apply({7, 22}), (rt::Point{1, 1}));
    EXPECT_EQ((*inv * m).apply({5, -4}), (rt::Point{5, -4}));
    // With a zero linear part the matrix maps the plane to one point, so there is no inverse and
    // the result is empty.
    EXPECT_FALSE((rt::Matrix{0, 0, 0, 0, 1, 1}).inverted());
    // The result is the upright box round the mapped corners: x runs from 10 - 3 to 10, y from 20
    // to 20 + 2.
    EXPECT_EQ(m.mapRect({0, 0, 1, 1}), (rt::Rect{7, 20, 3, 2}));

    const rt::Rect a{0, 0, 10, 10};
    EXPECT_TRUE(a.contains({10, 10}));
    EXPECT_FALSE(a.contains({10.001, 5}));
    EXPECT_TRUE(a.intersects({10, 10, 5, 5}));
    EXPECT_FALSE(a.intersects({11, 0, 5, 5}));
    EXPECT_EQ(a.united({20, -5, 1, 1}), (rt::Rect{0, -5, 21, 15}));
    EXPECT_EQ(rt::unite(std::nullopt, a), a);
    EXPECT_EQ(rt::unite(std::nullopt, std::nullopt), std::nullopt);
}

TEST(Geometry, NamedFieldsAndText) {
    auto clip = World::plain();
    clip->fields().set("pos", rt::Point{3, 4});
    clip->fields().set("index", 7);
    clip->fields().set("link", std::vector<int>{1, 2});
    auto other = World::plain("partner");
    clip->fields().set("line", std::weak_ptr<rt::Clip>(other));
    // Stops the test on a null pointer, since the next line dereferences what get() returns.
    ASSERT_TRUE(clip->fields().get<rt::Point>("pos"));
    EXPECT_EQ(*clip->fields().get<rt::Point>("pos"), (rt::Point{3, 4}));
    EXPECT_EQ(clip->fields().get<double>("index"), nullptr);  // wrong type
    EXPECT_EQ(*clip->fields().get<int>("index"), 7);
    EXPECT_EQ(clip->fields().get<std::weak_ptr<rt::Clip>>("line")->lock(), other);
    clip->fields().erase("index");
    EXPECT_FALSE(clip->fields().has("index"));
    EXPECT_EQ(clip->fields().find("nothing"), nullptr);

    EXPECT_EQ(clip->text(), "");
    clip->setText("ignored");
    EXPECT_FALSE(clip->isTextField());
    EXPECT_EQ(clip->text(), "") << "a clip without a field takes no text";
    clip->makeTextField({"٣ + ٤", 30, 0xff0000, rt::TextAlign::Right, true, {0, 0, 80, 40}});
    EXPECT_EQ(clip->text(), "٣ + ٤");
    clip->setText("三 + 四 = 七");
    EXPECT_EQ(clip->text(), "三 + 四 = 七");
    // A new text keeps the field's format.
    const rt::TextField& field = *clip->textField();
    EXPECT_EQ(field.size, 30);
    EXPECT_EQ(field.color, 0xff0000u);
    EXPECT_EQ(field.align, rt::TextAlign::Right);
    EXPECT_TRUE(field.bold);
    EXPECT_EQ(field.box, (rt::Rect{0, 0, 80, 40}));
}

}  // namespace
