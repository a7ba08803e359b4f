/*
 * TNSprite's move adds nothing to its base image sprite's own move.
 */
#include "game/n_sprite.h"

namespace zel {

void TNSprite::Advance(int MoveCount) { TImageSprite::Advance(MoveCount); }

}  // namespace zel
