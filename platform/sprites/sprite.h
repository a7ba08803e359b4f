#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace platform {

class TDXSpriteEngine;

// One picture a sprite puts on the target: which one (its display serial),
// where its top-left corner goes, and the surface that is drawn there. The
// serial names the surface for good, so entries are compared by serial and
// place: a record kept from an earlier frame may name a surface freed since.
struct TDrawnPicture {
    std::uint64_t Serial = 0;
    int X = 0;
    int Y = 0;
    SDL_Surface* Picture = nullptr;
    bool operator==(const TDrawnPicture& other) const {
        return Serial == other.Serial && X == other.X && Y == other.Y;
    }
};

// A sprite of the engine: created by TDXSpriteEngine::Create, owned by the
// engine, freed by the purge after it has been marked dead.
class TSprite {
  public:
    TSprite() = default;
    TSprite(const TSprite&) = delete;
    TSprite& operator=(const TSprite&) = delete;
    virtual ~TSprite() = default;

    // Top-left corner of the bounds, in pixels.
    double X = 0.0;
    double Y = 0.0;
    // Size of the bounds, set by the game when it creates the sprite.
    int Width = 0;
    int Height = 0;
    bool CanCollide = true;

    // Depth: lower Z is drawn first. Setting it moves the sprite in the draw
    // order before every sprite whose Z is equal or greater.
    int Z() const { return z_; }
    void SetZ(int z);

    TDXSpriteEngine& Engine() const { return *engine_; }

    // Puts the sprite on the engine's dead list; the purge after the move
    // pass frees it. A second call does nothing.
    void MarkDead();
    bool Deaded() const { return deaded_; }

    // Walks the engine's sprites in creation order and calls Collided for
    // each one that collides with this sprite; returns how many did.
    int CheckCollisions();

    // X and Y truncated, with Width and Height.
    SDL_Rect BoundsRect() const {
        return {static_cast<int>(X), static_cast<int>(Y), Width, Height};
    }
    // The rectangle the collision walk compares: the bounds, or for a sprite
    // that shows no picture one point, the centre of its bounds.
    SDL_Rect CollisionRect() const;

    // The move of one frame, MoveCount milliseconds long.
    virtual void Advance(int MoveCount);
    // Called by this sprite's own CheckCollisions for each sprite it hits.
    // Sprites have no children of their own, so done stops nothing.
    virtual void Collided(TSprite* other, bool& done);

  protected:
    // Whether the sprite collides as a point; a plain sprite never does.
    virtual bool ShowsNoPicture() const;
    // This sprite's side of the collision test, after the bounds overlap.
    virtual bool TestCollision(const TSprite& other) const;
    // Adds the pictures this sprite puts on the target to `drawn`; the
    // engine draws them from there. A plain sprite draws nothing.
    virtual void ListDrawing(std::vector<TDrawnPicture>& drawn) const;

  private:
    friend class TDXSpriteEngine;
    bool MayOverlap(const SDL_Rect& mine) const;
    TDXSpriteEngine* engine_ = nullptr;
    int z_ = 0;
    bool deaded_ = false;
};

}  // namespace platform
