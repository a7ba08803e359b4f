/*
 * TDXSpriteEngine owns its sprites in children_, in creation order, and keeps draw_list_,
 * non-owning pointers sorted by Z. Move advances every child, Dead removes the sprites marked dead
 * from both lists, ListDrawing collects the pictures of the sprites inside the play area in draw
 * order, and Draw blits a collected list onto a surface.
 */
#include "platform/sprites/sprite_engine.h"

#include <algorithm>

#include "platform/sprites/sprite_rect.h"

namespace platform {

void TDXSpriteEngine::Adopt(std::unique_ptr<TSprite> sprite) {
    sprite->engine_ = this;
    // The sprite goes into the draw order before ownership moves into children_.
    InsertByZ(*sprite);
    children_.push_back(std::move(sprite));
}

void TDXSpriteEngine::InsertByZ(TSprite& sprite) {
    // lower_bound finds the first sprite with Z equal or greater, so the new sprite goes before
    // its equals: with Zs 1, 3, 3, 5, inserting a 3 puts it at index 1.
    const auto before = std::lower_bound(draw_list_.begin(), draw_list_.end(), sprite.z_,
                                         [](const TSprite* s, int z) { return s->z_ < z; });
    draw_list_.insert(before, &sprite);
}

void TDXSpriteEngine::Reorder(TSprite& sprite, int z) {
    // Assumes the sprite is in the draw list, as Adopt puts it there.
    draw_list_.erase(std::find(draw_list_.begin(), draw_list_.end(), &sprite));
    sprite.z_ = z;
    InsertByZ(sprite);
}

void TDXSpriteEngine::Move(int MoveCount) {
    // The count is fixed first, so sprites created during Advance do not move until the next
    // frame.
    const std::size_t count = children_.size();
    for (std::size_t i = 0; i < count; ++i) children_[i]->Advance(MoveCount);
}

void TDXSpriteEngine::Dead() {
    if (dead_.empty()) return;
    dead_.clear();
    // The draw list is filtered before children_ frees the sprites, because it reads deaded_
    // through raw pointers.
    std::erase_if(draw_list_, [](const TSprite* s) { return s->deaded_; });
    std::erase_if(children_, [](const std::unique_ptr<TSprite>& s) { return s->deaded_; });
}

namespace {
constexpr SDL_Rect kArea{0, 0, TDXSpriteEngine::kAreaWidth, TDXSpriteEngine::kAreaHeight};
}

void TDXSpriteEngine::ListDrawing(std::vector<TDrawnPicture>& drawn) const {
    for (const TSprite* sprite : draw_list_)
        if (StrictlyOverlap(sprite->BoundsRect(), kArea)) sprite->ListDrawing(drawn);
}

void TDXSpriteEngine::Draw(const std::vector<TDrawnPicture>& drawn, SDL_Surface* target) const {
    for (const TDrawnPicture& picture : drawn) {
        // The blit clips `where` to the target, so each picture gets its own.
        SDL_Rect where{picture.X, picture.Y, picture.Picture->w, picture.Picture->h};
        // A null source rectangle draws the whole picture.
        SDL_BlitSurface(picture.Picture, nullptr, target, &where);
    }
}

}  // namespace platform
