#pragma once

#include "platform/core/device_handles.h"
#include "platform/core/sdl_subsystem.h"
#include "platform/input/joystick_device.h"

namespace platform {

// The first joystick SDL sees, opened when it is plugged in and dropped when it
// is pulled out. A device with a game-controller mapping is read through it,
// so common pads give the same axes and buttons whatever their make: the left
// stick, and the buttons in the order A, B, X, Y, left and right shoulder,
// back, start, left and right stick, guide, then the rest. Effects go to the
// haptic interface when the device has a periodic one (force-feedback sticks),
// otherwise to the rumble motors (ordinary pads).
class SdlJoystickDevice : public JoystickDevice {
  public:
    SdlJoystickDevice();
    ~SdlJoystickDevice() override;
    SdlJoystickDevice(const SdlJoystickDevice&) = delete;
    SdlJoystickDevice& operator=(const SdlJoystickDevice&) = delete;

    JoystickReading Read() override;
    void PlayEffect(const TForceFeedbackEffect& effect) override;

  private:
    void Rescan();
    void OpenFirst();
    void CloseDevice();
    SDL_Joystick* Joystick() const;
    void PlayHaptic(const TForceFeedbackEffect& effect);
    void PlayRumble(const TForceFeedbackEffect& effect);

    SdlSubsystem controllers_{SDL_INIT_GAMECONTROLLER};
    SdlSubsystem haptics_{SDL_INIT_HAPTIC};
    int hook_ = 0;
    bool rescan_ = true;
    GameControllerPtr controller_;
    JoystickPtr joystick_;
    HapticPtr haptic_;
    int haptic_effect_ = -1;
};

}  // namespace platform
