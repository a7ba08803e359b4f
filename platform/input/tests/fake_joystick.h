#pragma once

#include <memory>
#include <vector>

#include "platform/input/force_feedback_effect.h"
#include "platform/input/joystick_device.h"

namespace platform::testing {

// What a scripted joystick was told to play.
struct PlayedEffect {
    std::string name;
    platform::TForceFeedbackEffectType type;
    int constant_x, constant_y, period, power, time, start_delay;
};

// A joystick whose reading the test sets and which records the effects played
// on it. The test keeps pointers to the shared state, since the input
// component owns the device.
struct FakeJoystickState {
    platform::JoystickReading reading;
    std::vector<PlayedEffect> played;
};

class FakeJoystick : public platform::JoystickDevice {
  public:
    explicit FakeJoystick(std::shared_ptr<FakeJoystickState> state) : state_(std::move(state)) {}
    platform::JoystickReading Read() override { return state_->reading; }
    void PlayEffect(const platform::TForceFeedbackEffect& e) override {
        state_->played.push_back({e.Name, e.EffectType, e.ConstantX, e.ConstantY, e.Period, e.Power,
                                  e.Time, e.StartDelayTime});
    }

  private:
    std::shared_ptr<FakeJoystickState> state_;
};

}  // namespace platform::testing
