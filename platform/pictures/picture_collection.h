#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/pictures/picture_collection_item.h"

namespace platform {

// The image list's named pictures, in list order. Names are found without
// regard to case; where two items share a name the first one is found.
class TPictureCollection {
  public:
    // Appends an item without a picture. Items never move, so the pointers
    // that Find returns stay valid for the life of the collection.
    TPictureCollectionItem& Add(std::string name, bool transparent = true,
                                TColor transparent_color = 0);

    // Raises EPictureCollectionError "Image '<name>' not found".
    TPictureCollectionItem* Find(std::string_view name) const;

    int Count() const { return static_cast<int>(items_.size()); }
    TPictureCollectionItem& operator[](int index) const {
        return *items_.at(static_cast<std::size_t>(index));
    }

    // Builds every item's display surface in the display's pixel format.
    void BuildDisplaySurfaces(std::uint32_t display_format);

  private:
    std::vector<std::unique_ptr<TPictureCollectionItem>> items_;
    std::unordered_map<std::string, TPictureCollectionItem*> by_lower_name_;
};

}  // namespace platform
