#include "platform/pictures/picture_collection.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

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
    // items are independent, so the machine's cores share them. The first
    // error met is raised once all have finished.
    if (items_.empty()) return;
    std::atomic<std::size_t> next{0};
    std::exception_ptr error;
    std::mutex error_mutex;
    const auto work = [&] {
        for (std::size_t i = next++; i < items_.size(); i = next++) {
            try {
                items_[i]->BuildDisplaySurface(display_format);
            } catch (...) {
                const std::lock_guard<std::mutex> lock(error_mutex);
                if (!error) error = std::current_exception();
            }
        }
    };
    const std::size_t helpers =
        std::min<std::size_t>(
            {std::max(1u, std::thread::hardware_concurrency()), items_.size(), 8}) -
        1;
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < helpers; ++i)
        threads.emplace_back([&work] {
            work();
            // SDL keeps an error text per thread; a thread it did not start
            // frees it only when told.
            SDL_TLSCleanup();
        });
    work();
    for (std::thread& thread : threads) thread.join();
    if (error) std::rethrow_exception(error);
}

}  // namespace platform
