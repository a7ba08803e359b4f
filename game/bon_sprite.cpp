#include "game/bon_sprite.h"

#include "game/player_sprite.h"

namespace zel {

// Acts only on TPlayerSprite; the pick-up comes with the bonus rules.
void TBonSprite::Collided(platform::TSprite* Sprite, bool& Done) {
    if (dynamic_cast<TPlayerSprite*>(Sprite) == nullptr) return;
    TImageSprite::Collided(Sprite, Done);
}

void TBonSprite::Advance(int MoveCount) { TImageSprite::Advance(MoveCount); }

}  // namespace zel
