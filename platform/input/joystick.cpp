/*
 * Reads a joystick device once per Update into scaled axes and a button set, then maps them onto
 * the input states; the joystick plays its own effect tree.
 */
#include "platform/input/joystick.h"

#include "platform/input/axis_scale.h"

namespace platform {

TJoystick::TJoystick(std::unique_ptr<JoystickDevice> device)
    : Effects("Effects", *this), device_(std::move(device)) {}

void TJoystick::Update(bool active) {
    JoystickReading reading;
    if (active && device_) reading = device_->Read();
    // A reading that reports no device present is discarded for the default one.
    if (!reading.present) reading = JoystickReading{};
    x_ = ScaleAxis(reading.axes[0], RangeX, DeadZoneX);
    y_ = ScaleAxis(reading.axes[1], RangeY, DeadZoneY);
    z_ = ScaleAxis(reading.axes[2], RangeZ, DeadZoneZ);
    buttons_ = reading.buttons;
}

void TJoystick::AddHeldStates(TDXInputStates& states) const {
    // Negative y means up, and any value past the dead zone counts as held.
    if (y_ < 0) states.Include(InputUp);
    if (y_ > 0) states.Include(InputDown);
    if (x_ < 0) states.Include(InputLeft);
    if (x_ > 0) states.Include(InputRight);
    for (int k = 1; k <= 32; ++k) {
        if (buttons_.test(static_cast<std::size_t>(k - 1))) states.Include(InputButton(k));
    }
}

void TJoystick::PlayEffect(const TForceFeedbackEffect& effect) {
    if (ForceFeedback && device_) device_->PlayEffect(effect);
}

}  // namespace platform
