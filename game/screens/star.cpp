#include "game/screens/star.h"

#include "game/global_game_state.h"
#include "game/sprite_picture.h"

namespace zel {

namespace {
constexpr double kDriftPerMillisecond = 0.02;  // times Speed 0..9
constexpr double kRightEdge = 800;
}  // namespace

// Stars drift left only during play and come back at the right edge in the
// same row; in every other state the field stands still.
void TNewSprite::Advance(int MoveCount) {
    if (GameState != gsPlaying) return;
    TImageSprite::Advance(MoveCount);
    X = X - MoveCount * kDriftPerMillisecond * Speed;
    if (X < 0) X = kRightEdge;
    ShowPicture(*this, "Star");
}

}  // namespace zel
