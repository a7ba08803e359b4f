/*
 * Both hit handlers do nothing with the sprite they receive.
 */
#include "game/enemy_hit.h"

namespace zel {

void EnemyHit(TMonoSprite*) {}

void EnemyShotBurst(TVSprite*) {}

}  // namespace zel
