/*
 * Tests that each registered hook receives every dispatched event until its handle is removed, and
 * that a hook may remove itself during a dispatch.
 */
#include "platform/core/event_hooks.h"

#include <gtest/gtest.h>

namespace {

TEST(EventHooks, EveryHookSeesEveryEventUntilRemoved) {
    int seen_a = 0, seen_b = 0;
    const int a = platform::AddEventHook([&](const SDL_Event&) { ++seen_a; });
    const int b = platform::AddEventHook([&](const SDL_Event&) { ++seen_b; });
    SDL_Event event{};
    event.type = SDL_USEREVENT;
    platform::DispatchEventHooks(event);
    platform::RemoveEventHook(a);
    platform::DispatchEventHooks(event);
    platform::RemoveEventHook(b);
    // Hook a saw only the first dispatch, hook b both.
    EXPECT_EQ(seen_a, 1);
    EXPECT_EQ(seen_b, 2);
}

TEST(EventHooks, HookMayRemoveItselfWhileDispatching) {
    int seen = 0;
    int handle = 0;
    handle = platform::AddEventHook([&](const SDL_Event&) {
        ++seen;
        platform::RemoveEventHook(handle);
    });
    SDL_Event event{};
    platform::DispatchEventHooks(event);
    // This dispatch finds the hook gone, so seen stays at 1.
    platform::DispatchEventHooks(event);
    EXPECT_EQ(seen, 1);
}

}  // namespace
