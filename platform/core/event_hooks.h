#pragma once

#include <SDL.h>

#include <functional>

namespace platform {

// Components that need to see SDL events without owning the event loop (the
// music player's end-of-play notification, joystick hot-plugging, ...)
// register a hook here. The application's event loop passes every event it
// polls to DispatchEventHooks before handling the event itself.
using EventHook = std::function<void(const SDL_Event&)>;

// Returns a handle for RemoveEventHook.
int AddEventHook(EventHook hook);
void RemoveEventHook(int handle);
void DispatchEventHooks(const SDL_Event& event);

}  // namespace platform
