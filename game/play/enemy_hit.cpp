#include "game/play/enemy_hit.h"

#include <array>

#include "game/global_game_state.h"
#include "game/main_form.h"
#include "game/play/enemy.h"
#include "game/play/enemy_shot.h"

namespace zel {

namespace {

constexpr int kLastLevel = 9;
constexpr std::int32_t kPointsPerLevel = 1000;

// Points for a hit, by enemy kind; the last three kinds cost points.
constexpr std::array<std::int32_t, 9> kHitPoints = {1, 2, 5, 10, 15, 10, -15, -15, -15};

// The special weapons' charges a new level starts with, by new level 2..9;
// they replace what was left.
constexpr std::array<std::array<std::int32_t, 3>, 8> kLevelUpAmmo = {{
    {10, 0, 0},
    {25, 5, 0},
    {50, 10, 0},
    {75, 15, 0},
    {100, 25, 0},
    {200, 35, 5},
    {250, 50, 10},
    {500, 100, 25},
}};

void LevelUp() {
    Level = Level + 1;
    Points = 0;
    const auto& ammo = kLevelUpAmmo.at(static_cast<std::size_t>(Level - 2));
    Ammo[1] = ammo[0];
    Ammo[2] = ammo[1];
    Ammo[3] = ammo[2];
    GameState = gsLevelDone;
}

}  // namespace

// Every call explodes and sounds, even while the enemy is already exploding:
// a running explosion goes on from where it is. Every call scores too, except
// once the game is over: the player's collision walk still runs in the frame
// that ended the game, after its final score was taken, and a hit there must
// neither change the points nor lift the dead player into the next level. A
// level is won only in play.
void EnemyHit(TMonoSprite* enemy) {
    const bool game_over = GameState == gsRecords;
    if (!game_over) Points = Points + kHitPoints.at(static_cast<std::size_t>(enemy->EnemyKind));
    enemy->Exploding = true;
    if (GameState == gsPlaying && Points >= Level * kPointsPerLevel && Level < kLastLevel)
        LevelUp();
    PlaySound("snd");
}

void EnemyShotBurst(TVSprite* shot) {
    shot->HitStage = 1;
    shot->CanCollide = false;
    PlaySound("snd");
}

}  // namespace zel
