#include "game/player_sprite.h"

#include "game/mono_sprite.h"

namespace zel {

// Acts only on TMonoSprite; contact damage and the scored hit come with the player's rules.
void TPlayerSprite::Collided(platform::TSprite* Sprite, bool& Done) {
    if (dynamic_cast<TMonoSprite*>(Sprite) == nullptr) return;
    TImageSprite::Collided(Sprite, Done);
}

void TPlayerSprite::Advance(int MoveCount) { TImageSprite::Advance(MoveCount); }

}  // namespace zel
