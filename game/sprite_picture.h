#pragma once

#include <string_view>

#include "platform/sprites/image_sprite.h"

namespace zel {

// The main form's picture of that name (case ignored). Raises
// EPictureCollectionError "Image '<name>' not found" for a name the list
// does not hold.
const platform::TPictureCollectionItem* PictureByName(std::string_view name);

// Sets the sprite's picture by name; its size stays what it was.
void ShowPicture(platform::TImageSprite& sprite, std::string_view name);

// Copies the size of the sprite's current picture into its bounds, as the
// game does once, when it creates the sprite.
void TakePictureSize(platform::TImageSprite& sprite);

}  // namespace zel
