/*
 * Opens SDL's audio and the mixer once for all users: Acquire hands out the same device while any
 * holder lives, and the last release closes it, so a later Acquire opens a fresh one.
 */
#include "platform/sound/audio_device.h"

#include <SDL_mixer.h>

namespace platform {

std::shared_ptr<AudioDevice> AudioDevice::Acquire() {
    static std::weak_ptr<AudioDevice> shared;
    std::shared_ptr<AudioDevice> device = shared.lock();
    if (!device) {
        device = std::make_shared<AudioDevice>();
        shared = device;
    }
    return device;
}

AudioDevice::AudioDevice() {
    // Without a started audio subsystem nothing is opened and open_ stays false.
    if (!audio_.Started()) return;
    Mix_Init(MIX_INIT_MP3);
    open_ = Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
}

AudioDevice::~AudioDevice() {
    if (open_) Mix_CloseAudio();
    if (audio_.Started()) Mix_Quit();
}

}  // namespace platform
