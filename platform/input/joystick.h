#pragma once

#include <memory>

#include "platform/input/force_feedback_effect.h"
#include "platform/input/input_states.h"
#include "platform/input/joystick_device.h"

namespace platform {

// The joystick side of the input states: the first joystick, its axes scaled
// to -Range..Range with a dead zone, the stick driving the four directions and
// button k driving button state k, and its tree of force-feedback effects.
class TJoystick : public ForceFeedbackPlayer {
  public:
    explicit TJoystick(std::unique_ptr<JoystickDevice> device);

    int RangeX = 1000, RangeY = 1000, RangeZ = 1000;
    int DeadZoneX = 50, DeadZoneY = 50, DeadZoneZ = 50;  // per cent of the travel
    bool ForceFeedback = true;                           // effects may play

    // The root of the effect tree, named "Effects".
    TForceFeedbackEffect Effects;

    // The axes as the last Update left them; 0 without a joystick.
    int X() const { return x_; }
    int Y() const { return y_; }
    int Z() const { return z_; }

    // Reads the device; `active` false reads everything released and centred.
    void Update(bool active);
    void AddHeldStates(TDXInputStates& states) const;

    void PlayEffect(const TForceFeedbackEffect& effect) override;

  private:
    std::unique_ptr<JoystickDevice> device_;
    int x_ = 0, y_ = 0, z_ = 0;
    std::bitset<32> buttons_;
};

}  // namespace platform
