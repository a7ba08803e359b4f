#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/core/device_handles.h"
#include "platform/core/sdl_subsystem.h"
#include "platform/sound/audio_device.h"

namespace platform {

class EMCIDeviceError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// How the play command that a notification reports on ended.
enum TMPNotifyValues { nvSuccessful, nvSuperseded, nvAborted, nvFailure };

// The music player: one music file opened as its device, played and stopped.
// When a play command ends - the music reached its end, or the play was
// stopped or replaced by another play - OnNotify runs, always from the
// application's event loop (as an event passed to DispatchEventHooks), never
// inside the call that ended the play and never on the audio thread.
//
// Without a sound device the player still opens, plays and stops as usual and
// reports stopped and replaced plays, but its silent music never ends.
class TMediaPlayer {
  public:
    TMediaPlayer();
    ~TMediaPlayer();
    TMediaPlayer(const TMediaPlayer&) = delete;
    TMediaPlayer& operator=(const TMediaPlayer&) = delete;

    // A literal as the game writes it ("Data\All_mp3\Music.MP3"), mapped onto
    // the file system without regard to case.
    std::string FileName;
    std::function<void(TMediaPlayer& Sender)> OnNotify;

    // Opens FileName, closing what was open before. Raises EMCIDeviceError
    // when the file is missing, is not a regular file (the open never waits)
    // or cannot be played.
    void Open();
    void Close();

    // Plays from where the music was last stopped, or from its start when it
    // stands at its end or has never played. Raises EMCIDeviceError "No MCI
    // device open" before an open.
    void Play();
    // Stops and keeps the position. Same error as Play.
    void Stop();

    // How the play reported by the latest OnNotify ended.
    TMPNotifyValues NotifyValue() const { return notify_value_; }
    // Playing position and length of the music in milliseconds; 0 without
    // sound.
    int Position() const;
    int Length() const;

  private:
    void RequireOpen() const;
    void BeginPlayCommand();
    void PostNotification(TMPNotifyValues value);
    void HandleEvent(const SDL_Event& event);
    void Deliver(TMPNotifyValues value);

    SdlSubsystem events_{SDL_INIT_EVENTS};
    std::shared_ptr<AudioDevice> device_;
    MusicPtr music_;
    bool open_ = false;
    bool paused_ = false;        // stopped in the middle of the music
    bool at_end_ = false;        // the last play reached the end
    unsigned play_command_ = 0;  // the play under way, 0 for none
    TMPNotifyValues notify_value_ = nvSuccessful;
    std::uintptr_t id_;  // tells this player's notifications from another's
    int hook_ = 0;
};

}  // namespace platform
