#include "game/v_sprite.h"

#include "game/player_sprite.h"

namespace zel {

// Acts only on TPlayerSprite; the burst and its damage come with the enemies' rules.
void TVSprite::Collided(platform::TSprite* Sprite, bool& Done) {
    if (dynamic_cast<TPlayerSprite*>(Sprite) == nullptr) return;
    TImageSprite::Collided(Sprite, Done);
}

void TVSprite::Advance(int MoveCount) { TImageSprite::Advance(MoveCount); }

}  // namespace zel
