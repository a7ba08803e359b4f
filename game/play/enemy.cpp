#include "game/play/enemy.h"

#include <cmath>
#include <string>

#include "game/global_game_state.h"
#include "game/main_form.h"
#include "game/play/enemy_shot.h"
#include "game/sprite_picture.h"
#include "rtl/random.h"

namespace zel {

namespace {

constexpr int kFireInterval = 50;    // moves in play between two firing chances
constexpr double kTargetLeft = 100;  // an enemy between these steers the homing shots
constexpr double kTargetRight = 800;
constexpr double kFireLeft = 40;  // an enemy fires only between these
constexpr double kFireRight = 900;
constexpr double kLeftExit = -100;  // past this an enemy comes back from the right
constexpr int kBlastMovesPerPicture = 3;
constexpr int kLastBlastFrame = 9;

// Kinds 4, 5, 7 and 8 stop at a line of their own and wait there, firing.
bool StopsAtLine(std::int32_t kind) {
    return kind == 4 || kind == 5 || kind == 7 || kind == 8;
}

double StopLine(std::int32_t kind) {
    return 520 + 50 * (kind - 4);
}

// The shot picture of each kind that fires; nullptr for the kinds that never do.
const char* ShotPicture(std::int32_t kind) {
    switch (kind) {
        case 2:
            return "PULA2";
        case 3:
            return "PULA3";
        case 4:
            return "PULA4";
        case 5:
            return "PULA5";
        case 7:
            return "PULA6";
        case 8:
            return "PULA7";
        default:
            return nullptr;
    }
}

const char* BlastPrefix(std::int32_t kind) {
    return kind <= 3 ? "b" : "bo";
}

// Far to the right, farther for the faster enemies, so a wave never runs out.
void ReenterFromTheRight(TMonoSprite& enemy) {
    const std::int32_t r = rtl::Random(50000);
    enemy.X = r + enemy.Speed * enemy.Speed * 1000;
}

// The last picture is set and the explosion ends in the same move, so it is
// never drawn.
void StepExplosion(TMonoSprite& enemy) {
    enemy.BlastTick = enemy.BlastTick + 1;
    if (enemy.BlastTick == kBlastMovesPerPicture) {
        enemy.BlastTick = 0;
        enemy.BlastFrame = enemy.BlastFrame + 1;
    }
    ShowPicture(enemy, BlastPrefix(enemy.EnemyKind) + std::to_string(enemy.BlastFrame));
    if (enemy.BlastFrame == kLastBlastFrame) {
        enemy.Exploding = false;
        enemy.BlastFrame = 1;
        enemy.BlastTick = 0;
        ReenterFromTheRight(enemy);
    }
}

// The shot is created in the middle of the move pass, so it is drawn where it
// starts in this frame and first moves in the next.
void Fire(const TMonoSprite& enemy, const char* picture) {
    auto* shot = enemy.Engine().Create<TVSprite>();
    shot->PixelCollision = true;
    shot->SetZ(2);
    shot->X = enemy.X + 70;
    shot->Y = enemy.Y + 10;
    shot->HitStage = 0;
    shot->HitTick = 0;
    shot->ShooterKind = enemy.EnemyKind;
    ShowPicture(*shot, picture);
    TakePictureSize(*shot);
    PlaySound("shoot1");
}

void MoveInPlay(TMonoSprite& enemy, int MoveCount) {
    enemy.FireTimer = enemy.FireTimer + 1;

    const double step = MoveCount * 0.2 * enemy.Speed / 1.65;
    if (!StopsAtLine(enemy.EnemyKind) || enemy.X > StopLine(enemy.EnemyKind))
        enemy.X = enemy.X - step;
    enemy.Y = 300 - 200 * std::sin(enemy.Phase / 100 + enemy.PhaseOffset) - 65;
    if (enemy.X > kTargetLeft && enemy.X < kTargetRight) TargetY = enemy.Y;

    if (enemy.FireTimer == kFireInterval) {
        const char* shot_picture = ShotPicture(enemy.EnemyKind);
        if (enemy.X > kFireLeft && enemy.X < kFireRight && shot_picture != nullptr && EnemyFireOn)
            Fire(enemy, shot_picture);
        enemy.FireTimer = 0;
    }

    if (enemy.X < kLeftExit) ReenterFromTheRight(enemy);
    if (!enemy.Exploding && AnimFrame >= 1 && AnimFrame <= 3)
        ShowPicture(enemy, EnemyImages[static_cast<std::size_t>(enemy.EnemyKind)] +
                               std::to_string(AnimFrame));
    if (enemy.Exploding) StepExplosion(enemy);
}

}  // namespace

// An enemy acts on nothing it meets: its hits are scored by the player's
// shots and by the player.
void TMonoSprite::Collided(platform::TSprite* /*Sprite*/, bool& /*Done*/) {}

// The sine path runs on in every state, so after a pause the enemy jumps to
// where its path has come to; everything else moves only in play.
void TMonoSprite::Advance(int MoveCount) {
    TImageSprite::Advance(MoveCount);
    PixelCollision = true;
    Phase = Phase + MoveCount * 0.1;
    if (GameState == gsPlaying) MoveInPlay(*this, MoveCount);
    if (GameState == gsMenu || GameState == gsLevelDone) MarkDead();
}

}  // namespace zel
