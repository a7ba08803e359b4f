#pragma once

namespace zel {

class TMonoSprite;
class TVSprite;

// An enemy has been hit, by the player's contact or by a player shot: points
// by its kind, its explosion, the level-up test and the hit sound.
void EnemyHit(TMonoSprite* enemy);

// An enemy shot has hit the player: it bursts and collides no more.
void EnemyShotBurst(TVSprite* shot);

}  // namespace zel
