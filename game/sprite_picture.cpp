/*
 * Helpers that fetch pictures from the main form's image list by name and give them to sprites.
 */
#include "game/sprite_picture.h"

#include "game/main_form.h"

namespace zel {

const platform::TPictureCollectionItem* PictureByName(std::string_view name) {
    return MainForm->ImageList.Items.Find(name);
}

void ShowPicture(platform::TImageSprite& sprite, std::string_view name) {
    sprite.ImageItem = PictureByName(name);
}

void TakePictureSize(platform::TImageSprite& sprite) {
    // ImageItem must already be set, because it is dereferenced without a check.
    sprite.Width = sprite.ImageItem->Width();
    sprite.Height = sprite.ImageItem->Height();
}

}  // namespace zel
