#pragma once

#include <array>
#include <bitset>

namespace platform {

class TForceFeedbackEffect;

// What one look at the joystick sees.
struct JoystickReading {
    bool present = false;
    std::array<int, 3> axes{};  // X, Y, Z, raw: -32768 to 32767, 0 at rest
    std::bitset<32> buttons;    // button k held at bit k - 1
};

// The joystick as the input component reaches it: SDL's first joystick in the
// program, a scripted one in tests.
class JoystickDevice {
  public:
    virtual ~JoystickDevice() = default;
    virtual JoystickReading Read() = 0;
    // Best effort; a device without force feedback ignores it.
    virtual void PlayEffect(const TForceFeedbackEffect& effect) = 0;
};

}  // namespace platform
