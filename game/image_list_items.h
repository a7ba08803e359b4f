#pragma once

#include "platform/pictures/picture_collection.h"

namespace zel {

// Appends the image list's 99 named items, in list order, each with its
// transparency and key colour and without a picture yet.
void AddImageListItems(platform::TPictureCollection& items);

}  // namespace zel
