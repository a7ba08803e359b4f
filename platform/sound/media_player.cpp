#include "platform/sound/media_player.h"

#include <SDL_mixer.h>
#include <fcntl.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/core/event_hooks.h"
#include "rtl/dos_path.h"
#include "rtl/regular_file.h"
#include "rtl/same_text.h"
#include "rtl/unique_fd.h"

namespace platform {
namespace {

enum MusicEventCode : Sint32 {
    kMusicEnded,    // from the audio thread; data1 carries the play command
    kNotification,  // from a play, a stop or a close; data1 the player, data2 the value
};

// Every play command gets a number of its own, so an end reported late by the
// audio thread is matched with the play it belongs to, or ignored.
std::atomic<unsigned> next_play_command{1};
std::atomic<unsigned> sounding_play_command{0};
std::uintptr_t next_player_id = 1;

Uint32 MusicEventType() {
    static const Uint32 type = SDL_RegisterEvents(1);
    return type;
}

void PushMusicEvent(Sint32 code, void* data1, void* data2) {
    if (MusicEventType() == static_cast<Uint32>(-1)) return;
    SDL_Event event{};
    event.type = MusicEventType();
    event.user.code = code;
    event.user.data1 = data1;
    event.user.data2 = data2;
    SDL_PushEvent(&event);
}

// Runs on the audio thread, or inside a halt: only posts an event.
void SDLCALL MusicFinished() {
    const auto command = static_cast<std::uintptr_t>(sounding_play_command.load());
    PushMusicEvent(kMusicEnded, reinterpret_cast<void*>(command), nullptr);
}

std::string CannotOpen(const std::string& file_name, const std::string& why) {
    return "Cannot open the music file '" + file_name + "': " + why;
}

// The file's type by its extension, as SDL_mixer guesses it for a file
// named ".mp3"; any other is told by its content.
Mix_MusicType MusicTypeOf(const std::filesystem::path& path) {
    return rtl::SameText(path.extension().string(), ".mp3") ? MUS_MP3 : MUS_NONE;
}

// SDL's stream over the open file, which it then owns and closes; null when
// it cannot be made, which SDL_mixer reports as its own error.
SDL_RWops* MusicSource(rtl::UniqueFd file) {
    std::FILE* stream = ::fdopen(file.get(), "rb");
    if (stream == nullptr) return nullptr;
    file.release();
    SDL_RWops* source = SDL_RWFromFP(stream, SDL_TRUE);
    if (source == nullptr) std::fclose(stream);
    return source;
}

}  // namespace

TMediaPlayer::TMediaPlayer() : device_(AudioDevice::Acquire()), id_(next_player_id++) {
    MusicEventType();
    hook_ = AddEventHook([this](const SDL_Event& event) { HandleEvent(event); });
}

TMediaPlayer::~TMediaPlayer() {
    RemoveEventHook(hook_);
    Close();
}

void TMediaPlayer::Open() {
    Close();
    // The music is read from the very file that was checked: only a regular
    // file is opened, and its open never waits.
    const std::filesystem::path path = rtl::MapPath(FileName);
    rtl::UniqueFd file(rtl::OpenRegularFile(path, O_RDONLY));
    if (!file) throw EMCIDeviceError(CannotOpen(FileName, "the file cannot be found or read"));
    if (device_->IsOpen()) {
        music_.reset(Mix_LoadMUSType_RW(MusicSource(std::move(file)), MusicTypeOf(path), 1));
        if (!music_) throw EMCIDeviceError(CannotOpen(FileName, Mix_GetError()));
        Mix_HookMusicFinished(MusicFinished);
    }
    open_ = true;
}

void TMediaPlayer::Close() {
    if (!open_) return;
    if (play_command_ != 0) PostNotification(nvAborted);
    play_command_ = 0;
    sounding_play_command = 0;
    if (music_) {
        Mix_HookMusicFinished(nullptr);
        Mix_HaltMusic();
        music_.reset();
    }
    open_ = paused_ = at_end_ = false;
}

void TMediaPlayer::RequireOpen() const {
    if (!open_) throw EMCIDeviceError("No MCI device open");
}

void TMediaPlayer::BeginPlayCommand() {
    play_command_ = next_play_command++;
    if (play_command_ == 0) play_command_ = next_play_command++;
    sounding_play_command = play_command_;
}

void TMediaPlayer::Play() {
    RequireOpen();
    if (play_command_ != 0) {
        if (!music_ || Mix_PlayingMusic() != 0) {
            // Replaced: the music goes on under the new play.
            PostNotification(nvSuperseded);
            BeginPlayCommand();
            return;
        }
        // It reached its end just now and the audio thread's report is still
        // on its way; it is reported here instead, and the music starts over.
        PostNotification(nvSuccessful);
        at_end_ = true;
    }
    BeginPlayCommand();
    if (!music_) return;
    if (paused_) {
        Mix_ResumeMusic();
    } else {
        Mix_PlayMusic(music_.get(), 0);
    }
    paused_ = at_end_ = false;
}

void TMediaPlayer::Stop() {
    RequireOpen();
    if (play_command_ == 0) return;
    PostNotification(nvAborted);
    play_command_ = 0;
    sounding_play_command = 0;
    if (!music_) return;
    if (Mix_PlayingMusic() != 0) {
        Mix_PauseMusic();
        paused_ = true;
    } else {
        at_end_ = true;
    }
}

void TMediaPlayer::PostNotification(TMPNotifyValues value) {
    PushMusicEvent(kNotification, reinterpret_cast<void*>(id_),
                   reinterpret_cast<void*>(static_cast<std::uintptr_t>(value)));
}

void TMediaPlayer::HandleEvent(const SDL_Event& event) {
    if (event.type != MusicEventType()) return;
    if (event.user.code == kNotification &&
        reinterpret_cast<std::uintptr_t>(event.user.data1) == id_) {
        Deliver(static_cast<TMPNotifyValues>(reinterpret_cast<std::uintptr_t>(event.user.data2)));
    } else if (event.user.code == kMusicEnded && play_command_ != 0 &&
               reinterpret_cast<std::uintptr_t>(event.user.data1) == play_command_) {
        play_command_ = 0;
        paused_ = false;
        at_end_ = true;
        Deliver(nvSuccessful);
    }
}

void TMediaPlayer::Deliver(TMPNotifyValues value) {
    notify_value_ = value;
    if (OnNotify) OnNotify(*this);
}

int TMediaPlayer::Length() const {
    if (!music_) return 0;
    const double seconds = Mix_MusicDuration(music_.get());
    return seconds > 0 ? static_cast<int>(seconds * 1000) : 0;
}

int TMediaPlayer::Position() const {
    if (!music_) return 0;
    if (at_end_) return Length();
    if (!paused_ && play_command_ == 0) return 0;  // never played
    const double seconds = Mix_GetMusicPosition(music_.get());
    return seconds > 0 ? static_cast<int>(seconds * 1000) : 0;
}

}  // namespace platform
