#pragma once

// game/screens: the sliding screen panels, the background stars, and the keys
// that drive the menus and screens. Uses play, records, the game's root
// folder, platform and rtl.

#include <cstdint>

#include "platform/sprites/image_sprite.h"

namespace zel {

// A screen panel (HUD, title, menus, level-done halves, the information screens): slides in and out
// by the game state.
class TNSprite : public platform::TImageSprite {
  public:
    std::int32_t PanelKind = 0;  // the panel's role 1..13, set once at creation

    void Advance(int MoveCount) override;
};

}  // namespace zel
