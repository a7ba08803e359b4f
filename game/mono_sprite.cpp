#include "game/mono_sprite.h"

namespace zel {

// An enemy acts on nothing it meets: its hits are scored by the player's
// shots and by the player.
void TMonoSprite::Collided(platform::TSprite* /*Sprite*/, bool& /*Done*/) {}

void TMonoSprite::Advance(int MoveCount) { TImageSprite::Advance(MoveCount); }

}  // namespace zel
