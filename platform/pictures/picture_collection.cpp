#include "platform/pictures/picture_collection.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <vector>

#include "platform/core/worker_pool.h"
#include "platform/pictures/picture_errors.h"

namespace platform {
namespace {

std::string Lower(std::string_view name) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

}  // namespace

TPictureCollectionItem& TPictureCollection::Add(std::string name, bool transparent,
                                                TColor transparent_color) {
    std::string lower = Lower(name);
    items_.push_back(
        std::make_unique<TPictureCollectionItem>(std::move(name), transparent, transparent_color));
    by_lower_name_.emplace(std::move(lower), items_.back().get());
    return *items_.back();
}

TPictureCollectionItem* TPictureCollection::Find(std::string_view name) const {
    const auto found = by_lower_name_.find(Lower(name));
    if (found == by_lower_name_.end())
        throw EPictureCollectionError("Image '" + std::string(name) + "' not found");
    return found->second;
}

void TPictureCollection::BuildDisplaySurfaces(std::uint32_t display_format) {
    // A display of another format than the pictures' converts every one of
    // them while the screen is black between the loading and the menu: the
    // items are independent, so the machine's cores share them. The error of
    // the first item in list order that failed is raised once all are done.
    std::vector<std::exception_ptr> errors(items_.size());
    WorkerPool pool(items_.size(), [&](std::size_t index) {
        try {
            items_[index]->BuildDisplaySurface(display_format);
        } catch (...) {
            errors[index] = std::current_exception();
        }
    });
    pool.RunAll();
    for (const std::exception_ptr& error : errors)
        if (error) std::rethrow_exception(error);
}

}  // namespace platform
