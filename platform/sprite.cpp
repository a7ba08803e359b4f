/*
 * The base TSprite: SetZ hands the new depth to the engine's reorder, MarkDead queues the sprite
 * once on the engine's dead list, and CheckCollisions walks the engine's children looking for
 * overlaps. A collision counts only when the collision rectangles overlap strictly and both
 * sprites' TestCollision agree.
 */
#include "platform/sprite.h"

#include "platform/sprite_engine.h"
#include "platform/sprite_rect.h"

namespace platform {

void TSprite::SetZ(int z) { engine_->Reorder(*this, z); }

void TSprite::MarkDead() {
    if (deaded_) return;
    deaded_ = true;
    // The flag set just above keeps the sprite from being listed twice; the engine's purge frees
    // it.
    engine_->dead_.push_back(this);
}

int TSprite::CheckCollisions() {
    if (deaded_ || !CanCollide) return 0;
    const SDL_Rect mine = CollisionRect();
    int hits = 0;
    // A dead candidate is still met: it stays a child until the purge.
    const std::size_t count = engine_->children_.size();
    for (std::size_t i = 0; i < count; ++i) {
        TSprite* other = engine_->children_[i].get();
        if (other == this || !other->CanCollide) continue;
        if (!StrictlyOverlap(mine, other->CollisionRect())) continue;
        // Both sides must accept, so either sprite can veto the hit.
        if (!TestCollision(*other) || !other->TestCollision(*this)) continue;
        ++hits;
        // The value Collided sets in done is not read.
        bool done = false;
        Collided(other, done);
    }
    return hits;
}

void TSprite::Advance(int) {}

void TSprite::Collided(TSprite*, bool&) {}

bool TSprite::TestCollision(const TSprite&) const { return true; }

void TSprite::DoDraw(SDL_Surface*) const {}

}  // namespace platform
