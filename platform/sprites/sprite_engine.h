#pragma once

// platform/sprites: the sprite engine, its sprites and image sprites. Uses
// pictures and core.

#include <SDL.h>

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/sprites/sprite.h"

namespace platform {

// Owns the sprites, moves them in creation order, frees the dead ones and
// draws them by depth onto an 800 x 600 target surface.
class TDXSpriteEngine {
  public:
    static constexpr int kAreaWidth = 800;
    static constexpr int kAreaHeight = 600;

    TDXSpriteEngine() = default;
    TDXSpriteEngine(const TDXSpriteEngine&) = delete;
    TDXSpriteEngine& operator=(const TDXSpriteEngine&) = delete;

    // Creates a sprite with the engine as its parent: last in creation order,
    // at X = Y = 0, Z = 0, CanCollide on. The engine keeps ownership.
    template <class T, class... Args>
    T* Create(Args&&... args) {
        static_assert(std::is_base_of_v<TSprite, T>, "the engine holds sprites only");
        auto sprite = std::make_unique<T>(std::forward<Args>(args)...);
        T* created = sprite.get();
        Adopt(std::move(sprite));
        return created;
    }

    // The move pass: Advance(MoveCount) on every sprite that exists when the
    // pass starts, in creation order. Sprites created during the pass first
    // move in the next one.
    void Move(int MoveCount);
    // The purge: frees every sprite marked dead. Run it after the move pass.
    void Dead();
    // Adds to `drawn` the pictures of the sprites in ascending Z, of each
    // sprite only if its bounds overlap the engine's 800 x 600 area. The
    // list says all a frame draws, so a frame can be compared with the one
    // before it before anything is drawn.
    void ListDrawing(std::vector<TDrawnPicture>& drawn) const;
    // Draws a list that ListDrawing made onto the target, in its order.
    void Draw(const std::vector<TDrawnPicture>& drawn, SDL_Surface* target) const;

    // The sprites in creation order.
    int Count() const { return static_cast<int>(children_.size()); }
    TSprite* Items(int index) const { return children_.at(static_cast<std::size_t>(index)).get(); }
    // The sprites in drawing order.
    const std::vector<TSprite*>& DrawList() const { return draw_list_; }

  private:
    friend class TSprite;
    void Adopt(std::unique_ptr<TSprite> sprite);
    void Reorder(TSprite& sprite, int z);
    void InsertByZ(TSprite& sprite);

    std::vector<std::unique_ptr<TSprite>> children_;
    std::vector<TSprite*> draw_list_;
    std::vector<TSprite*> dead_;
};

}  // namespace platform
