#include "platform/sound/wave_list.h"

#include <SDL_mixer.h>

#include "rtl/same_text.h"

namespace platform {

TWaveCollectionItem::TWaveCollectionItem(std::string name, std::vector<std::uint8_t> wave,
                                         std::shared_ptr<AudioDevice> device)
    : name_(std::move(name)), wave_(std::move(wave)), device_(std::move(device)) {}

bool TWaveCollectionItem::Prepare() {
    if (chunk_) return true;
    if (unplayable_ || !device_->IsOpen()) return false;
    SDL_RWops* bytes = SDL_RWFromConstMem(wave_.data(), static_cast<int>(wave_.size()));
    if (bytes != nullptr) chunk_.reset(Mix_LoadWAV_RW(bytes, 1));
    // A wave the mixer cannot read stays silent for good rather than being
    // parsed again at every play.
    unplayable_ = !chunk_;
    return !unplayable_;
}

void TWaveCollectionItem::Play() {
    if (!Prepare()) return;
    if (Mix_PlayChannel(-1, chunk_.get(), 0) >= 0) return;
    // Every channel is busy with a sound still playing: add channels rather
    // than cut one of them off.
    const int channels = Mix_AllocateChannels(-1);
    if (Mix_AllocateChannels(channels > 0 ? channels * 2 : 8) <= channels) return;
    Mix_PlayChannel(-1, chunk_.get(), 0);
}

TDXWaveList::TDXWaveList(TDXSound& sound) : device_(sound.Device()) {}

TWaveCollectionItem& TDXWaveList::Add(std::string name, std::vector<std::uint8_t> wave) {
    items_.push_back(
        std::make_unique<TWaveCollectionItem>(std::move(name), std::move(wave), device_));
    return *items_.back();
}

TWaveCollectionItem& TDXWaveList::Find(std::string_view name) {
    for (const auto& item : items_) {
        if (rtl::SameText(item->Name(), name)) return *item;
    }
    throw EWaveCollectionError("Wave '" + std::string(name) + "' not found");
}

}  // namespace platform
