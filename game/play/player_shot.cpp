#include "game/play/player_shot.h"

#include <cmath>

#include "game/global_game_state.h"
#include "game/play/enemy.h"
#include "game/play/enemy_hit.h"

namespace zel {

namespace {

constexpr std::int32_t kPiercingShot = 201;
constexpr std::int32_t kHomingShot = 202;
constexpr std::int32_t kShotProofEnemy = 6;  // player shots pass through this kind
constexpr double kFlightPerMillisecond = 0.5;
constexpr double kRightEdge = 800;

// The homing shot closes on TargetY by the flight step, plus a sine swing of
// up to 10 pixels a frame taken from the X before this frame's flight.
void SteerHomingShot(TArmoSprite& shot, double step) {
    const double swing = 10 * std::sin(shot.X / 50);
    if (shot.Y < TargetY) shot.Y = shot.Y + step + swing;
    if (shot.Y > TargetY) shot.Y = shot.Y - step + swing;
}

}  // namespace

void ShotSpent(TArmoSprite* shot) {
    if (shot->ShotKind != kPiercingShot) shot->MarkDead();
}

// A shot marked dead by its hit still meets the rest of the walk under way,
// so it scores every enemy it overlaps in that frame.
void TArmoSprite::Collided(platform::TSprite* Sprite, bool&) {
    auto* enemy = dynamic_cast<TMonoSprite*>(Sprite);
    if (enemy == nullptr || enemy->EnemyKind == kShotProofEnemy) return;
    ShotSpent(this);
    EnemyHit(enemy);
}

// Shots vanish on the main menu and the level-done screen, and wait where
// they are in every other state but play.
void TArmoSprite::Advance(int MoveCount) {
    if (GameState == gsMenu || GameState == gsLevelDone) MarkDead();
    if (GameState != gsPlaying) return;
    TImageSprite::Advance(MoveCount);
    PixelCollision = true;
    const double step = MoveCount * kFlightPerMillisecond;
    if (ShotKind == kHomingShot) SteerHomingShot(*this, step);
    X = X + step;
    if (X > kRightEdge) MarkDead();
    CheckCollisions();
}

}  // namespace zel
