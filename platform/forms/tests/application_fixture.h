/*
 * Gives each test a fresh application built by MakeHeadlessApplication on a stepped clock, with
 * its message boxes sent to a recorder, plus helpers that push synthetic SDL events for later
 * RunPass calls to deliver. The constructor empties SDL's event queue first, so events left from
 * an earlier test cannot reach this one.
 */
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/clock.h"
#include "platform/forms/application.h"
#include "platform/forms/message_boxes.h"
#include "platform/forms/tests/headless_application.h"

namespace platform::testing {

// An application on SDL's dummy driver with a clock the test steps and the
// message boxes recorded instead of shown.
class ApplicationTest : public ::testing::Test {
  protected:
    ApplicationTest() : app(MakeHeadlessApplication(clock)) {
        app->SetMessageBoxes(&boxes);
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }

    void Push(const SDL_Event& event) {
        // SDL_PushEvent takes a non-const pointer, so the const event is copied first.
        SDL_Event copy = event;
        SDL_PushEvent(&copy);
    }

    void PushKey(SDL_Scancode scancode, Uint32 window_id, const char* text = nullptr,
                 Uint16 modifiers = KMOD_NONE) {
        SDL_Event down{};
        down.type = SDL_KEYDOWN;
        down.key.windowID = window_id;
        down.key.state = SDL_PRESSED;
        down.key.keysym.scancode = scancode;
        down.key.keysym.mod = modifiers;
        Push(down);
        if (!text) return;
        SDL_Event typed{};
        typed.type = SDL_TEXTINPUT;
        typed.text.windowID = window_id;
        SDL_strlcpy(typed.text.text, text, sizeof typed.text.text);
        Push(typed);
    }

    void PushWindowEvent(Uint32 window_id, Uint8 which) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.windowID = window_id;
        event.window.event = which;
        Push(event);
    }

    // clock and boxes are declared before app, so they are built before it and outlive it.
    platform::SteppedClock clock;
    platform::MessageBoxRecorder boxes;
    std::unique_ptr<platform::TApplication> app;
};

}  // namespace platform::testing
