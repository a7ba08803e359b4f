#include "game/play/enemy_shot.h"

#include <string>

#include "game/global_game_state.h"
#include "game/play/enemy_hit.h"
#include "game/play/player_sprite.h"
#include "game/sprite_picture.h"

namespace zel {

namespace {

constexpr int kBurstMovesPerPicture = 5;
constexpr int kBurstDone = 6;

// What a shot takes from the player's health, by the kind of enemy that fired it.
double ShotDamage(std::int32_t shooter_kind) {
    switch (shooter_kind) {
        case 2:
            return 2.5;
        case 3:
            return 5;
        case 4:
            return 10;
        case 5:
            return 15;
        case 7:
            return 25;
        case 8:
            return 50;
        default:
            return 0;
    }
}

}  // namespace

// Only the player counts for an enemy shot. The health may go below zero
// here; the player's own move decides when the game is over.
void TVSprite::Collided(platform::TSprite* Sprite, bool& /*Done*/) {
    if (dynamic_cast<TPlayerSprite*>(Sprite) == nullptr) return;
    EnemyShotBurst(this);
    if (ShieldTicks > 0) return;
    Health = Health - ShotDamage(ShooterKind);
}

// Outside play a shot or its burst stands still, and a new level or the menu
// clears it away.
void TVSprite::Advance(int MoveCount) {
    if (GameState == gsMenu || GameState == gsLevelDone) MarkDead();
    if (GameState != gsPlaying) return;
    TImageSprite::Advance(MoveCount);
    PixelCollision = true;
    if (HitStage == 0) X = X - MoveCount;
    if (HitStage >= 1) {
        HitTick = HitTick + 1;
        if (HitTick >= kBurstMovesPerPicture) {
            HitStage = HitStage + 1;
            HitTick = 0;
        }
        ShowPicture(*this, "bb" + std::to_string(HitStage));
    }
    if (HitStage >= kBurstDone) MarkDead();
    if (X < 0) MarkDead();
    CheckCollisions();
}

}  // namespace zel
