#include "game/armo_sprite.h"

#include "game/mono_sprite.h"

namespace zel {

// Acts only on TMonoSprite; the spent shot and the scored hit come with the player's rules.
void TArmoSprite::Collided(platform::TSprite* Sprite, bool& Done) {
    if (dynamic_cast<TMonoSprite*>(Sprite) == nullptr) return;
    TImageSprite::Collided(Sprite, Done);
}

void TArmoSprite::Advance(int MoveCount) { TImageSprite::Advance(MoveCount); }

}  // namespace zel
