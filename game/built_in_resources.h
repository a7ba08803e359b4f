#pragma once

#include "platform/pictures/picture_collection.h"
#include "platform/sound/wave_list.h"

namespace zel {

// Gives the pictures carried inside the program their items: the credits
// picture "Au1" (JPEG) and enemy kind 8 with its shot, "bos1" to "bos3" and
// "pula7" (bitmaps). A picture that fails to decode raises, as a bad picture
// file would.
void LoadBuiltInPictures(platform::TPictureCollection& items);

// Fills the wave list with the five sound effects carried inside the program:
// "snd", "Shoot", "Menu", "shoot1", "shoot2".
void LoadBuiltInWaves(platform::TDXWaveList& waves);

}  // namespace zel
