#include "game/player_sprite.h"

namespace zel {

void TPlayerSprite::Collided(platform::TSprite* /*Sprite*/, bool& /*Done*/) {}

void TPlayerSprite::Advance(int MoveCount) { TImageSprite::Advance(MoveCount); }

}  // namespace zel
