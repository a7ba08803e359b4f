#include "game/play/bonus.h"

#include <cmath>
#include <string>

#include "game/global_game_state.h"
#include "game/play/player_sprite.h"
#include "game/sprite_picture.h"
#include "rtl/random.h"

namespace zel {

namespace {

constexpr long double kDriftPerMillisecond = 0.02L * 5;  // the pace of the fastest stars
constexpr double kParkedX = 100000.0;

void ApplyBonus(std::int32_t kind) {
    switch (kind) {
        case 1:
            Health = Health + 20.0;
            break;
        case 2:
            Ammo[1] = Ammo[1] + 10;
            break;
        case 3:
            Ammo[2] = Ammo[2] + 20;
            break;
        case 4:
            Ammo[3] = Ammo[3] + 1;
            break;
        default:
            break;
    }
}

bool RemovesBonuses(TGameState state) {
    return state == gsMenu || state == gsRecords || state == gsLevelDone;
}

}  // namespace

// A bonus that passes the left edge is parked far to the right rather than
// freed: the wave keeps its bonuses for the whole level. The wobble is taken
// once per frame, whatever its length.
void TBonSprite::Advance(int MoveCount) {
    if (GameState == gsPlaying) {
        TImageSprite::Advance(MoveCount);
        X = static_cast<double>(X - MoveCount * kDriftPerMillisecond);
        if (X < 0) X = kParkedX;
        Y = Y + std::sin(X / 50) * 2;
        ShowPicture(*this, "Bon" + std::to_string(BonusKind) + std::to_string(AnimFrame));
    }
    if (RemovesBonuses(GameState)) MarkDead();
    // Also while paused: a bonus over the player is collected then too.
    CheckCollisions();
}

// A pick-up sends the bonus back off screen to the right as a new kind.
void TBonSprite::Collided(platform::TSprite* Sprite, bool&) {
    if (dynamic_cast<TPlayerSprite*>(Sprite) == nullptr) return;
    ApplyBonus(BonusKind);
    X = rtl::Random(10000) + Level * 1000;
    BonusKind = rtl::Random(4) + 1;
}

}  // namespace zel
