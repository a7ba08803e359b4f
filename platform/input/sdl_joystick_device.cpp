/*
 * Keeps SDL's first joystick open across plugging and unplugging, and reads it into the layout
 * JoystickReading expects. The event hook only raises rescan_; closing and reopening happen inside
 * Read, which also rescans by itself when the open device reports it is no longer attached.
 * OpenFirst prefers a game-controller handle, so Joystick() returns the controller's underlying
 * joystick when there is one. A haptic handle is kept only when it supports sine effects, and
 * PlayEffect sends effects to it or, without one, to the rumble motors.
 */
#include "platform/input/sdl_joystick_device.h"

#include <algorithm>
#include <array>

#include "platform/core/event_hooks.h"
#include "platform/input/force_feedback_effect.h"

namespace platform {
namespace {

// Pad buttons in the order a DirectInput-era game numbers them.
constexpr std::array<SDL_GameControllerButton, 17> kControllerButtons = {
    SDL_CONTROLLER_BUTTON_A,
    SDL_CONTROLLER_BUTTON_B,
    SDL_CONTROLLER_BUTTON_X,
    SDL_CONTROLLER_BUTTON_Y,
    SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
    SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
    SDL_CONTROLLER_BUTTON_BACK,
    SDL_CONTROLLER_BUTTON_START,
    SDL_CONTROLLER_BUTTON_LEFTSTICK,
    SDL_CONTROLLER_BUTTON_RIGHTSTICK,
    SDL_CONTROLLER_BUTTON_GUIDE,
    SDL_CONTROLLER_BUTTON_MISC1,
    SDL_CONTROLLER_BUTTON_PADDLE1,
    SDL_CONTROLLER_BUTTON_PADDLE2,
    SDL_CONTROLLER_BUTTON_PADDLE3,
    SDL_CONTROLLER_BUTTON_PADDLE4,
    SDL_CONTROLLER_BUTTON_TOUCHPAD,
};

// Maps a power of 0 to 10000 onto 0..full_scale: power 5000 gives 16383 of 32767, or 32767 of
// 65535. For these scales the product stays below 2^31.
Uint16 Magnitude(int power, int full_scale) {
    return static_cast<Uint16>(std::clamp(power, 0, 10000) * full_scale / 10000);
}

// Negative times become 0 instead of wrapping to a huge unsigned length.
Uint32 Milliseconds(int time) {
    return static_cast<Uint32>(std::max(time, 0));
}

}  // namespace

SdlJoystickDevice::SdlJoystickDevice() {
    // The hook only sets the flag, and the next Read does the rescan. rescan_ starts true, so the
    // first Read opens a device.
    hook_ = AddEventHook([this](const SDL_Event& event) {
        if (event.type == SDL_JOYDEVICEADDED || event.type == SDL_JOYDEVICEREMOVED) rescan_ = true;
    });
}

SdlJoystickDevice::~SdlJoystickDevice() {
    // The hook captures this, so it is removed before the device is taken apart.
    RemoveEventHook(hook_);
    CloseDevice();
}

SDL_Joystick* SdlJoystickDevice::Joystick() const {
    if (controller_) return SDL_GameControllerGetJoystick(controller_.get());
    return joystick_.get();
}

void SdlJoystickDevice::CloseDevice() {
    // The haptic handle goes before the controller or joystick it was opened from, and the effect
    // id is forgotten because it belonged to that handle.
    haptic_.reset();
    haptic_effect_ = -1;
    controller_.reset();
    joystick_.reset();
}

void SdlJoystickDevice::OpenFirst() {
    // Nothing opens when the controller subsystem did not start or no joystick is attached; index
    // 0 is the only one ever chosen.
    if (!controllers_.Started() || SDL_NumJoysticks() < 1) return;
    if (SDL_IsGameController(0)) controller_.reset(SDL_GameControllerOpen(0));
    // Devices without a mapping, or whose controller open failed, fall back to the plain joystick
    // interface.
    if (!controller_) joystick_.reset(SDL_JoystickOpen(0));
    SDL_Joystick* joystick = Joystick();
    if (joystick != nullptr && haptics_.Started() && SDL_JoystickIsHaptic(joystick) == SDL_TRUE) {
        haptic_.reset(SDL_HapticOpenFromJoystick(joystick));
        // PlayHaptic builds only sine effects, so a haptic device that cannot play them is dropped
        // and its effects go to rumble instead.
        if (haptic_ && (SDL_HapticQuery(haptic_.get()) & SDL_HAPTIC_SINE) == 0) haptic_.reset();
    }
}

void SdlJoystickDevice::Rescan() {
    rescan_ = false;
    SDL_Joystick* joystick = Joystick();
    // A device that is still attached is kept, so an event about some other joystick does not
    // reset the open one.
    if (joystick != nullptr && SDL_JoystickGetAttached(joystick) == SDL_TRUE) return;
    CloseDevice();
    OpenFirst();
}

JoystickReading SdlJoystickDevice::Read() {
    // A pulled-out device is noticed even when no event announced it.
    SDL_Joystick* current = Joystick();
    if (rescan_ || (current != nullptr && SDL_JoystickGetAttached(current) != SDL_TRUE)) Rescan();

    JoystickReading reading;
    if (controller_) {
        SDL_GameController* pad = controller_.get();
        reading.present = true;
        // The third axis is left trigger minus right trigger, so either trigger alone at full pull
        // reaches about ±32767, and both pulled together cancel.
        reading.axes = {SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX),
                        SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY),
                        SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT) -
                            SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT)};
        // Bit i follows the table's order, so A is button 1 and B is button 2.
        for (std::size_t i = 0; i < kControllerButtons.size(); ++i) {
            if (SDL_GameControllerGetButton(pad, kControllerButtons[i]) != 0)
                reading.buttons.set(i);
        }
    } else if (joystick_) {
        SDL_Joystick* stick = joystick_.get();
        reading.present = true;
        const int axes = SDL_JoystickNumAxes(stick);
        for (int a = 0; a < 3 && a < axes; ++a)
            reading.axes[static_cast<std::size_t>(a)] = SDL_JoystickGetAxis(stick, a);
        // Only the first 32 buttons fit in the reading's bitset.
        const int buttons = std::min(SDL_JoystickNumButtons(stick), 32);
        for (int b = 0; b < buttons; ++b) {
            if (SDL_JoystickGetButton(stick, b) != 0)
                reading.buttons.set(static_cast<std::size_t>(b));
        }
    }
    return reading;
}

void SdlJoystickDevice::PlayHaptic(const TForceFeedbackEffect& effect) {
    SDL_HapticEffect haptic{};
    haptic.type = SDL_HAPTIC_SINE;
    haptic.periodic.direction.type = SDL_HAPTIC_CARTESIAN;
    haptic.periodic.direction.dir[0] = effect.ConstantX;
    haptic.periodic.direction.dir[1] = effect.ConstantY;
    haptic.periodic.period = static_cast<Uint16>(std::clamp(effect.Period, 0, 65535));
    haptic.periodic.magnitude = static_cast<Sint16>(Magnitude(effect.Power, 32767));
    haptic.periodic.length = Milliseconds(effect.Time);
    haptic.periodic.delay = static_cast<Uint16>(std::clamp(effect.StartDelayTime, 0, 65535));
    // An existing effect is updated in place; when there is none yet, or the update fails, a new
    // one is created.
    if (haptic_effect_ < 0 || SDL_HapticUpdateEffect(haptic_.get(), haptic_effect_, &haptic) != 0)
        haptic_effect_ = SDL_HapticNewEffect(haptic_.get(), &haptic);
    // The effect runs once. A failed creation leaves haptic_effect_ negative, and nothing plays.
    if (haptic_effect_ >= 0) SDL_HapticRunEffect(haptic_.get(), haptic_effect_, 1);
}

void SdlJoystickDevice::PlayRumble(const TForceFeedbackEffect& effect) {
    // Rumble motors have no direction or wave form: the effect's strength on
    // both motors for its length. A device without motors refuses, and that
    // is the end of it.
    const Uint16 strength = Magnitude(effect.Power, 0xFFFF);
    SDL_JoystickRumble(Joystick(), strength, strength, Milliseconds(effect.Time));
}

void SdlJoystickDevice::PlayEffect(const TForceFeedbackEffect& effect) {
    // Without an open device the effect is dropped.
    if (Joystick() == nullptr) return;
    if (haptic_)
        PlayHaptic(effect);
    else
        PlayRumble(effect);
}

}  // namespace platform
