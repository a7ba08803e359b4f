#include "platform/core/event_hooks.h"

#include <map>

namespace platform {
namespace {

std::map<int, EventHook>& Hooks() {
    static std::map<int, EventHook> hooks;
    return hooks;
}

int next_handle = 1;

}  // namespace

int AddEventHook(EventHook hook) {
    const int handle = next_handle++;
    Hooks().emplace(handle, std::move(hook));
    return handle;
}

void RemoveEventHook(int handle) {
    Hooks().erase(handle);
}

void DispatchEventHooks(const SDL_Event& event) {
    // Copy first: a hook may add or remove hooks while it runs.
    const auto hooks = Hooks();
    for (const auto& [handle, hook] : hooks) hook(event);
}

}  // namespace platform
