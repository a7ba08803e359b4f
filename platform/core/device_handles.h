/*
 * Gives each joystick, game controller, haptic device, mixer chunk and mixer music a unique_ptr
 * type whose deleter calls the matching SDL close or free function, so the object is released when
 * its owner goes; unique_ptr never calls a deleter for a null pointer.
 */
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <memory>

namespace platform {

// Owning handles for the joystick, haptic and mixer objects of the input and
// sound components.
struct JoystickDeleter {
    void operator()(SDL_Joystick* j) const { SDL_JoystickClose(j); }
};
struct GameControllerDeleter {
    void operator()(SDL_GameController* c) const { SDL_GameControllerClose(c); }
};
struct HapticDeleter {
    void operator()(SDL_Haptic* h) const { SDL_HapticClose(h); }
};
struct ChunkDeleter {
    void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
};
struct MusicDeleter {
    void operator()(Mix_Music* m) const { Mix_FreeMusic(m); }
};

using JoystickPtr = std::unique_ptr<SDL_Joystick, JoystickDeleter>;
using GameControllerPtr = std::unique_ptr<SDL_GameController, GameControllerDeleter>;
using HapticPtr = std::unique_ptr<SDL_Haptic, HapticDeleter>;
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;
using MusicPtr = std::unique_ptr<Mix_Music, MusicDeleter>;

}  // namespace platform
