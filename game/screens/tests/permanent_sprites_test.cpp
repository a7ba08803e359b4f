/*
 * Checks what Button2Click creates through the fixture's CreatePermanentSprites: 301 stars, 13
 * panels at their hidden starts, and the player last. Expected star places are recomputed from a
 * fresh generator that makes the same four draws per star in the same order as CreateStars. Any
 * change in the number or order of draws therefore shifts every later star.
 */
#include <algorithm>
#include <vector>

#include "game/play/player_sprite.h"
#include "game/screens/tests/screens_fixture.h"

namespace zel::testing {
namespace {

using PermanentSprites = ScreensTest;

struct StarPlace {
    double x;
    double y;
    int speed;
    // The defaulted == compares all three fields, so whole fields can be compared as vectors.
    bool operator==(const StarPlace&) const = default;
};

// Reads the first 301 engine items as stars, the order in which they were created. A dynamic_cast
// to a reference throws std::bad_cast if an item is not a TNewSprite.
std::vector<StarPlace> StarField(platform::TDXSpriteEngine& engine) {
    std::vector<StarPlace> field;
    for (int i = 0; i < 301; ++i) {
        const auto& star = dynamic_cast<const zel::TNewSprite&>(*engine.Items(i));
        field.push_back({star.X, star.Y, star.Speed});
    }
    return field;
}

TEST_F(PermanentSprites, StarsComeFourDrawsEachFromTheFixedStartSeed) {
    CreatePermanentSprites();
    rtl::LinearCongruentialGenerator fresh;  // the program's start state
    std::vector<StarPlace> expected;
    for (int i = 0; i < 301; ++i) {
        // The order of the two X draws does not matter, since their sum is the same either way.
        const int x = fresh.Random(400) + fresh.Random(400);
        const int y = fresh.Random(600);
        expected.push_back({static_cast<double>(x), static_cast<double>(y), fresh.Random(10)});
    }
    EXPECT_EQ(StarField(Form().DXSpriteEngine), expected);
    for (int i = 0; i < 301; ++i) {
        const auto& star = Star(i);
        EXPECT_EQ(star.Z(), -2);
        EXPECT_EQ(star.Width, kStarSize);
        EXPECT_EQ(star.ImageItem, Form().ImageList.Items.Find("Star"));
    }
}

TEST_F(PermanentSprites, TwoStartsShowTheSameStarField) {
    CreatePermanentSprites();
    const auto first = StarField(Form().DXSpriteEngine);
    auto& engine = Form().DXSpriteEngine;
    // Every sprite is marked dead and removed, so StarField reads the second creation's stars from
    // index 0.
    for (int i = 0; i < engine.Count(); ++i) engine.Items(i)->MarkDead();
    engine.Dead();
    rtl::ReplaceRandomGenerator(nullptr);  // the next start's generator
    CreatePermanentSprites();
    EXPECT_EQ(StarField(engine), first);
}

struct PanelStartCase {
    int kind;
    double x, y;
    int z;
    int width, height;
};

TEST_F(PermanentSprites, PanelsStartHiddenSizedByTheirCreationPicture) {
    CreatePermanentSprites();
    const int screen = kScreenWidth, full = kScreenHeight;
    // Sizes come from each kind's start picture: panel1 for 1, 7 and 12; full-screen q1 for 2, 3,
    // 8, 9 and 10; rb1, lvl1, rm1 and rb4 for the rest.
    const PanelStartCase cases[] = {
        {1, 0, 810, 3, kPanelWidth, kPanelHeight},
        {2, -400, 0, 3, screen, full},
        {3, 800, 0, 3, screen, full},
        {4, 800, 0, 3, screen, kRb1Height},
        {5, -400, 0, 3, screen, kLvl1Height},
        {6, 800, 0, 3, screen, kRm1Height},
        {7, 0, 810, 3, kPanelWidth, kPanelHeight},
        {8, 800, 0, 5, screen, full},
        {9, 800, 0, 5, screen, full},
        {10, -400, 0, 5, screen, full},
        {11, 800, 0, 5, screen, kRb4Height},
        {12, 0, 810, 3, kPanelWidth, kPanelHeight},
        {13, 800, 0, 5, screen, kRb1Height},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const auto& panel = Panel(c.kind);
        EXPECT_EQ(panel.PanelKind, c.kind);
        EXPECT_EQ(panel.X, c.x);
        EXPECT_EQ(panel.Y, c.y);
        EXPECT_EQ(panel.Z(), c.z);
        EXPECT_EQ(panel.Width, c.width);
        EXPECT_EQ(panel.Height, c.height);
    }
}

// Among panels of one depth the lower kind is drawn on top, so the HUD panel
// passes over the menus and the credits over the other screens.
TEST_F(PermanentSprites, LowerKindDrawnOverHigherKindOfTheSameDepth) {
    CreatePermanentSprites();
    const auto& order = Form().DXSpriteEngine.DrawList();
    // A sprite's index in the draw list. A later index is drawn later, over the earlier ones.
    auto position = [&](const platform::TSprite* sprite) {
        return std::find(order.begin(), order.end(), sprite) - order.begin();
    };
    EXPECT_GT(position(&Panel(1)), position(&Panel(3)));
    EXPECT_GT(position(&Panel(8)), position(&Panel(13)));
    // Panel 13 has depth 5 and panel 3 depth 3, so this pair is ordered by depth, not by kind.
    EXPECT_GT(position(&Panel(13)), position(&Panel(3)));  // screens over the menu
}

TEST_F(PermanentSprites, PlayerComesLastAndIsKept) {
    CreatePermanentSprites();
    auto& engine = Form().DXSpriteEngine;
    // 301 stars plus 13 panels plus the player make 315 sprites, with the player last at index
    // 314.
    ASSERT_EQ(engine.Count(), 301 + 13 + 1);
    ASSERT_NE(zel::PlayerSprite, nullptr);
    EXPECT_EQ(engine.Items(314), zel::PlayerSprite);
    // CreatePlayer never sets X, so the player keeps its initial X of 0.
    EXPECT_EQ(zel::PlayerSprite->X, 0);
    EXPECT_EQ(zel::PlayerSprite->Y, 280);
    EXPECT_EQ(zel::PlayerSprite->Z(), 1);
    EXPECT_EQ(zel::PlayerSprite->Width, kPlayerWidth);
    EXPECT_EQ(zel::PlayerSprite->Height, kPlayerHeight);
    EXPECT_EQ(zel::PlayerSprite->ImageItem, Form().ImageList.Items.Find("player2"));
}

}  // namespace
}  // namespace zel::testing
