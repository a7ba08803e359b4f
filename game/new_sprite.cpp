/*
 * TNewSprite's move adds nothing to its base image sprite's own move.
 */
#include "game/new_sprite.h"

namespace zel {

void TNewSprite::Advance(int MoveCount) { TImageSprite::Advance(MoveCount); }

}  // namespace zel
