/*
 * Sets up the input component for play. Each of seven input states gets up to three keys, and the
 * joystick gets its axis ranges and dead zones. Force feedback is switched on with one periodic
 * effect named "eff1", which PlaySound starts. BindInput is the one entry point, and the helpers
 * run only through it.
 */
#include "game/input_bindings.h"

#include "platform/input/force_feedback_effect.h"

namespace zel {

namespace {

// Windows virtual-key codes of the bound keys.
constexpr int vkTab = 9, vkShift = 16, vkSpace = 32, vkLeft = 37, vkUp = 38, vkRight = 39,
              vkDown = 40;
constexpr int vkNumpad2 = 98, vkNumpad4 = 100, vkNumpad6 = 102, vkNumpad8 = 104, vkMultiply = 106;

void BindKeys(platform::TKeyboard& keyboard) {
    keyboard.Assigns[platform::InputUp] = {'W', vkUp, vkNumpad8};
    keyboard.Assigns[platform::InputDown] = {'S', vkDown, vkNumpad2};
    keyboard.Assigns[platform::InputLeft] = {'A', vkLeft, vkNumpad4};
    keyboard.Assigns[platform::InputRight] = {'D', vkRight, vkNumpad6};
    keyboard.Assigns[platform::InputButton1] = {'Z', vkSpace, vkMultiply};  // basic shot
    keyboard.Assigns[platform::InputButton2] = {'X', vkShift, 0};           // special weapon
    keyboard.Assigns[platform::InputButton3] = {vkTab, 0, 0};               // weapon switch
}

// A short jolt on every sound effect.
void AddShotJolt(platform::TForceFeedbackEffect& effects) {
    // The name must match the "eff1" that PlaySound finds on every sound effect.
    platform::TForceFeedbackEffect& jolt = effects.Add("eff1");
    jolt.EffectType = platform::etPeriodic;
    jolt.ConstantX = 10000;
    jolt.ConstantY = -10000;
    jolt.Period = 30;
    jolt.Power = 10000;
    jolt.Time = 50;
    jolt.StartDelayTime = 0;
}

}  // namespace

void BindInput(platform::TDXInput& input) {
    input.ActiveOnly = true;
    BindKeys(input.Keyboard);

    platform::TJoystick& joystick = input.Joystick;
    // The player's move divides each axis reading by 1000 per millisecond, so a reading of 300
    // moves 0.3 pixels per millisecond.
    joystick.RangeX = joystick.RangeY = joystick.RangeZ = 300;
    joystick.DeadZoneX = joystick.DeadZoneY = joystick.DeadZoneZ = 50;
    joystick.ForceFeedback = true;
    AddShotJolt(joystick.Effects);
}

}  // namespace zel
