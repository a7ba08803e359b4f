#include "platform/sprites/sprite.h"

#include "platform/sprites/sprite_engine.h"
#include "platform/sprites/sprite_rect.h"

namespace platform {

void TSprite::SetZ(int z) {
    engine_->Reorder(*this, z);
}

void TSprite::MarkDead() {
    if (deaded_) return;
    deaded_ = true;
    engine_->dead_.push_back(this);
}

SDL_Rect TSprite::CollisionRect() const {
    const SDL_Rect bounds = BoundsRect();
    if (!ShowsNoPicture()) return bounds;
    return {bounds.x + bounds.w / 2, bounds.y + bounds.h / 2, 0, 0};
}

// The collision rectangle is the bounds or a point inside them, so a
// candidate whose bounds miss the caller's collision rectangle cannot
// collide. That test reads no picture and rules out nearly every sprite of a
// wave at once; it is written without branches so that the one branch on its
// result is the only one the walk takes for such a sprite.
bool TSprite::MayOverlap(const SDL_Rect& mine) const {
    const int x = static_cast<int>(X), y = static_cast<int>(Y);
    const bool negative_size = (Width | Height) < 0;
    const bool overlap = (mine.x < x + Width) & (x < mine.x + mine.w) & (mine.y < y + Height) &
                         (y < mine.y + mine.h);
    return negative_size | overlap;
}

int TSprite::CheckCollisions() {
    if (deaded_ || !CanCollide) return 0;
    const SDL_Rect mine = CollisionRect();
    int hits = 0;
    // A dead candidate is still met: it stays a child until the purge.
    const std::size_t count = engine_->children_.size();
    for (std::size_t i = 0; i < count; ++i) {
        TSprite* other = engine_->children_[i].get();
        if (!other->MayOverlap(mine)) continue;
        if (other == this || !other->CanCollide) continue;
        if (!StrictlyOverlap(mine, other->CollisionRect())) continue;
        if (!TestCollision(*other) || !other->TestCollision(*this)) continue;
        ++hits;
        bool done = false;
        Collided(other, done);
    }
    return hits;
}

void TSprite::Advance(int) {}

void TSprite::Collided(TSprite*, bool&) {}

bool TSprite::ShowsNoPicture() const {
    return false;
}

bool TSprite::TestCollision(const TSprite&) const {
    return true;
}

void TSprite::ListDrawing(std::vector<TDrawnPicture>&) const {}

}  // namespace platform
