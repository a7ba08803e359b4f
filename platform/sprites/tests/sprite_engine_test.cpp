/*
 * Tests the sprite engine through sprites made with Create: their starting state and creation
 * order, the move pass, the purge of dead sprites, drawing order by Z, and the collision walk that
 * CheckCollisions runs. LoggingSprite writes each move and each collision it is told of into a
 * vector the test owns, so a test checks order by comparing that vector. The SpriteEngine fixture
 * gives every added sprite 10 x 10 bounds and a 10 x 10 white picture whose pixels all differ from
 * the black key. SetUp fills that picture before any test body runs.
 */
#include "platform/sprites/sprite_engine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/pictures/picture_collection.h"
#include "platform/pictures/tests/test_pictures.h"
#include "platform/sprites/image_sprite.h"

namespace {

using platform::TDXSpriteEngine;
using platform::TImageSprite;
using platform::TSprite;

// Records its moves and collisions into a shared log by name.
class LoggingSprite : public TImageSprite {
  public:
    // The log is held by reference, so every sprite a test makes writes into one vector that the
    // test reads afterwards.
    LoggingSprite(std::string name, std::vector<std::string>& log)
        : name_(std::move(name)), log_(log) {}
    void Advance(int MoveCount) override {
        // The entry names the sprite and the count it was moved by, for example "move a 16", and
        // the tests compare it word for word.
        log_.push_back("move " + name_ + " " + std::to_string(MoveCount));
        // The hook lets a test create or mark sprites from inside the move pass, which is the case
        // the pass-order tests cover.
        if (on_advance) on_advance();
    }
    void Collided(TSprite* other, bool& done) override {
        // The cast takes every met sprite to be a LoggingSprite, and the tests that check
        // collisions put no other kind into an engine. The caller's name comes first, so "a hit b"
        // shows that a's Collided ran.
        log_.push_back(name_ + " hit " + static_cast<LoggingSprite*>(other)->name_);
        if (on_collided) on_collided();
        (void)done;
    }
    std::function<void()> on_advance;
    std::function<void()> on_collided;

  private:
    std::string name_;
    std::vector<std::string>& log_;
};

class SpriteEngine : public ::testing::Test {
  protected:
    // The defaults give a 10 x 10 sprite at the origin, so sprites added without a place overlap
    // one another.
    LoggingSprite* Add(const std::string& name, double x = 0, double y = 0, int w = 10,
                       int h = 10) {
        auto* s = engine_.Create<LoggingSprite>(name, log_);
        s->X = x;
        s->Y = y;
        s->Width = w;
        s->Height = h;
        s->ImageItem = &solid_;
        return s;
    }
    platform::TPictureCollectionItem solid_{"solid", true, 0};
    TDXSpriteEngine engine_;
    std::vector<std::string> log_;
    // SetUp runs after the members are built and before the test body, so solid_ has its picture
    // before any sprite is checked.
    void SetUp() override { solid_.SetPicture(platform::testing::FilledSurface(10, 10, 0xFFFFFF)); }
};

TEST_F(SpriteEngine, NewSpriteStartsAtOriginWithCollisionOnAndIsOwnedInCreationOrder) {
    auto* a = engine_.Create<TImageSprite>();
    auto* b = engine_.Create<TSprite>();
    EXPECT_EQ(a->X, 0.0);
    EXPECT_EQ(a->Y, 0.0);
    EXPECT_EQ(a->Z(), 0);
    EXPECT_TRUE(a->CanCollide);
    // PixelCollision starts off, so collisions go by bounds alone unless a test turns it on.
    EXPECT_FALSE(a->PixelCollision);
    EXPECT_EQ(&a->Engine(), &engine_);
    ASSERT_EQ(engine_.Count(), 2);
    // Items follows creation order: a was created first, so it sits at index 0.
    EXPECT_EQ(engine_.Items(0), a);
    EXPECT_EQ(engine_.Items(1), b);
}

TEST_F(SpriteEngine, MovePassRunsInCreationOrderAndSkipsSpritesCreatedDuringIt) {
    auto* a = Add("a");
    Add("b");
    a->on_advance = [&] {
        // The count guard adds "late" only on the first pass. On the second pass Count is already
        // 3, so no fourth sprite appears.
        if (engine_.Count() == 2) Add("late");
    };
    engine_.Move(16);
    // late was created during this pass at index 2 but is not moved, because the pass walks only
    // the sprites that existed when it began.
    EXPECT_EQ(log_, (std::vector<std::string>{"move a 16", "move b 16"}));
    log_.clear();
    engine_.Move(7);
    EXPECT_EQ(log_, (std::vector<std::string>{"move a 7", "move b 7", "move late 7"}));
}

TEST_F(SpriteEngine, DeadSpriteKeepsMovingUntilThePurgeFreesIt) {
    auto* a = Add("a");
    auto* b = Add("b");
    auto* c = Add("c");
    a->on_advance = [&] {
        // Marking only flags b: it still moves later in the same pass, as the log below shows.
        b->MarkDead();
        b->MarkDead();  // a second call does nothing
    };
    engine_.Move(1);
    EXPECT_EQ(log_, (std::vector<std::string>{"move a 1", "move b 1", "move c 1"}));
    EXPECT_TRUE(b->Deaded());
    // The purge frees b, so c slides from index 2 to 1 and the drawing list drops to 2.
    engine_.Dead();
    ASSERT_EQ(engine_.Count(), 2);
    EXPECT_EQ(engine_.Items(0), a);
    EXPECT_EQ(engine_.Items(1), c);
    EXPECT_EQ(engine_.DrawList().size(), 2u);
}

// All start at Z 0 in drawing order a, b, c, d, and each SetZ takes the sprite out and reinserts
// it before the first sprite whose Z is equal or greater. a to 3 goes to the end (b, c, d, a), b
// to 3 lands before a (c, d, b, a), c to -2 lands before d (c, d, b, a), and d to 5 goes to the
// end (c, b, a, d).
TEST_F(SpriteEngine, SettingZInsertsBeforeTheFirstSpriteOfEqualOrGreaterZ) {
    auto* a = Add("a");
    auto* b = Add("b");
    auto* c = Add("c");
    auto* d = Add("d");
    a->SetZ(3);
    b->SetZ(3);
    c->SetZ(-2);
    d->SetZ(5);
    EXPECT_EQ(engine_.DrawList(), (std::vector<TSprite*>{c, b, a, d}));
    a->SetZ(3);  // set again: now drawn first among the Z 3 sprites
    // Taking a out leaves c, b, d, and the first of these with Z 3 or more is b, so a goes in
    // before it.
    EXPECT_EQ(engine_.DrawList(), (std::vector<TSprite*>{c, a, b, d}));
    EXPECT_EQ(a->Z(), 3);
}

// One caller walking over one candidate, under every rule that decides
// whether the walk counts it.
TEST_F(SpriteEngine, CollisionWalkCountsOnlyStrictOverlapsOfLiveCollidingCallers) {
    struct Case {
        const char* name;
        double x, y;  // the candidate's position; the caller is 10 x 10 at (0, 0)
        bool caller_collides = true, candidate_collides = true;
        bool caller_dead = false, candidate_dead = false;
        // hits is both the count CheckCollisions returns and the number of log entries, one per
        // Collided call on the caller.
        int hits;
    };
    // Bounds run from x to x + width with the far edge outside, so a candidate at 10 spans 10 to
    // 20, the test 10 < 10 fails, and touching counts nothing. Positions lose their fraction
    // toward zero: 9.9 gives 9 to 19 and -9.9 gives -9 to 1, both overlapping 0 to 10, whereas -10
    // would only touch.
    const Case cases[] = {
        {"overlap", 5, 5, true, true, false, false, 1},
        {"inside", 0, 0, true, true, false, false, 1},
        {"touching right edge", 10, 0, true, true, false, false, 0},
        {"touching bottom edge", 0, 10, true, true, false, false, 0},
        {"touching corner", 10, 10, true, true, false, false, 0},
        {"touching left edge", -10, 3, true, true, false, false, 0},
        {"fraction dropped toward zero: 9.9 is 9", 9.9, 0, true, true, false, false, 1},
        {"fraction dropped toward zero: -9.9 is -9", -9.9, 0, true, true, false, false, 1},
        {"candidate with CanCollide off", 5, 5, true, false, false, false, 0},
        {"caller with CanCollide off", 5, 5, false, true, false, false, 0},
        {"dead caller", 5, 5, true, true, true, false, 0},
        {"dead candidate is still met", 5, 5, true, true, false, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TDXSpriteEngine engine;
        std::vector<std::string> log;
        auto* caller = engine.Create<LoggingSprite>("caller", log);
        auto* candidate = engine.Create<LoggingSprite>("candidate", log);
        // Both show solid_ with PixelCollision off, so bounds alone decide.
        for (auto* s : {caller, candidate}) {
            s->Width = s->Height = 10;
            s->ImageItem = &solid_;
        }
        candidate->X = c.x;
        candidate->Y = c.y;
        caller->CanCollide = c.caller_collides;
        candidate->CanCollide = c.candidate_collides;
        // Only the caller's mark stops the walk; a dead candidate is still counted.
        if (c.caller_dead) caller->MarkDead();
        if (c.candidate_dead) candidate->MarkDead();
        EXPECT_EQ(caller->CheckCollisions(), c.hits);
        // Only the caller logs, so the log grows by exactly the number of hits.
        EXPECT_EQ(log.size(), static_cast<std::size_t>(c.hits));
    }
}

// Creation order is b, far, c, a, d. a's walk meets candidates on both sides of itself, skips far
// at (500, 500) by its bounds, and logs its hits in creation order.
TEST_F(SpriteEngine, WalkMeetsEveryCandidateInCreationOrderAndCallsOnlyTheCallersCollided) {
    Add("b", 1, 1);
    Add("far", 500, 500);
    Add("c", 2, 2);
    auto* a = Add("a");
    Add("d", 3, 3);
    // The caller marking itself dead or losing CanCollide in its callback
    // does not end the walk under way.
    a->on_collided = [&] {
        a->MarkDead();
        a->CanCollide = false;
    };
    // All three hits count, although the first callback already marked a dead and turned off
    // CanCollide.
    EXPECT_EQ(a->CheckCollisions(), 3);
    EXPECT_EQ(log_, (std::vector<std::string>{"a hit b", "a hit c", "a hit d"}));
    // a is now dead with CanCollide off, so a fresh walk counts nothing.
    EXPECT_EQ(a->CheckCollisions(), 0);
}

TEST_F(SpriteEngine, WalkTakesTheCallersBoundsOnceAtItsStart) {
    Add("b", 5, 5);
    Add("c", 5, 5);
    auto* a = Add("a");
    // Moving a away after the first hit still lets c count, because every candidate is compared
    // with the bounds a had when the walk began.
    a->on_collided = [&] { a->X = 1000; };
    EXPECT_EQ(a->CheckCollisions(), 2);
}

// A pictureless sprite acts as a point at the centre of its bounds. With 10 x 10 bounds at (20,
// 20) the point is (25, 25). The other sprite spans other_x to other_x + 10 across and 15 to 35
// down, so it counts only for other_x strictly between 15 and 25: 20 and 24 hit, while 25 and 15
// only touch. At size 0 the point is (20, 20), so 19 hits and 20 touches.
TEST_F(SpriteEngine, SpriteShowingNoPictureCollidesAsTheCentreOfItsBounds) {
    platform::TPictureCollectionItem empty{"bos1", true, 0};
    struct Case {
        const char* name;
        int width, height;  // of the pictureless sprite at (20, 20)
        double other_x;     // other sprite: 10 x 20 at (other_x, 15)
        int hits;
    };
    const Case cases[] = {
        {"centre inside", 10, 10, 20, 1},
        {"centre on the left edge", 10, 10, 25, 0},
        {"centre just inside the left edge", 10, 10, 24, 1},
        {"centre on the right edge", 10, 10, 15, 0},
        {"size 0: its position, on the edge", 0, 0, 20, 0},
        {"size 0: its position, inside", 0, 0, 19, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TDXSpriteEngine engine;
        std::vector<std::string> log;
        auto* point = engine.Create<LoggingSprite>("point", log);
        point->X = point->Y = 20;
        point->Width = c.width;
        point->Height = c.height;
        point->ImageItem = &empty;
        point->PixelCollision = true;
        auto* other = engine.Create<LoggingSprite>("other", log);
        other->X = c.other_x;
        other->Y = 15;
        other->Width = 10;
        other->Height = 20;
        other->ImageItem = &solid_;
        other->PixelCollision = true;
        EXPECT_EQ(point->CheckCollisions(), c.hits);
        // The count is the same from either side, so the result does not depend on which sprite
        // walks.
        EXPECT_EQ(other->CheckCollisions(), c.hits);
    }
}

TEST_F(SpriteEngine, TwoPicturelessSpritesNeverCollide) {
    platform::TPictureCollectionItem empty{"pula7", true, 0};
    auto* a = Add("a");
    auto* b = Add("b");
    // Both become points at the centre (5, 5). A point overlaps only by lying strictly inside the
    // other rectangle, and a point has no inside, so even coinciding points count nothing.
    a->ImageItem = b->ImageItem = &empty;
    EXPECT_EQ(a->CheckCollisions(), 0);
}

}  // namespace
