/*
 * Drives TDXInput through scripted sources and checks which input states an Update leaves held.
 * The fixture gives the component a keyboard lambda that reads held_, a focus lambda that reads
 * focused_, and a fake joystick that shares joystick_. Each test changes those members and calls
 * Update to see the result. The bindings put keypad digit codes alongside letters and arrows.
 */
#include "platform/input/dx_input.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "fake_joystick.h"
#include "platform/input/virtual_keys.h"

namespace {

using namespace platform;  // the state names read as the game writes them

// The main form's bindings.
void BindGameKeys(TKeyboard& keyboard) {
    // 104, 98, 100 and 102 are the codes VirtualKeyFromScancode gives keypad 8, 2, 4 and 6; for
    // keypad 8 that is 96 + 1 + 7 = 104. The keypad therefore steers whatever NumLock says.
    keyboard.Assigns[InputUp] = {'W', vk::Up, 104};
    keyboard.Assigns[InputDown] = {'S', vk::Down, 98};
    keyboard.Assigns[InputLeft] = {'A', vk::Left, 100};
    keyboard.Assigns[InputRight] = {'D', vk::Right, 102};
    keyboard.Assigns[InputButton1] = {'Z', vk::Space, vk::Multiply};
    // The 0 slot is empty, so only X and the two Shift keys give button 2.
    keyboard.Assigns[InputButton2] = {'X', vk::Shift, 0};
    keyboard.Assigns[InputButton3] = {vk::Tab, 0, 0};
}

class InputTest : public ::testing::Test {
  protected:
    // input_ is declared after held_, focused_ and joystick_, so those exist before MakeSources
    // copies joystick_ into the fake. Declaring input_ earlier would hand the fake a null state.
    InputTest() : input_(MakeSources()) { BindGameKeys(input_.Keyboard); }

    InputSources MakeSources() {
        InputSources sources;
        sources.keyboard = [this](SDL_Scancode sc) { return held_.count(sc) != 0; };
        sources.has_focus = [this] { return focused_; };
        sources.joystick = std::make_unique<platform::testing::FakeJoystick>(joystick_);
        return sources;
    }

    // Lists the held states in TDXInputState order, which is the order the expected vectors are
    // written in.
    std::vector<TDXInputState> HeldAfterUpdate() {
        input_.Update();
        std::vector<TDXInputState> held;
        for (int s = 0; s < InputStateCount; ++s) {
            if (input_.InputStates().Contains(static_cast<TDXInputState>(s)))
                held.push_back(static_cast<TDXInputState>(s));
        }
        return held;
    }

    std::set<SDL_Scancode> held_;
    bool focused_ = true;
    std::shared_ptr<platform::testing::FakeJoystickState> joystick_ =
        std::make_shared<platform::testing::FakeJoystickState>();
    TDXInput input_;
};

TEST_F(InputTest, EveryBoundKeyGivesItsStateAlone) {
    const struct {
        SDL_Scancode key;
        TDXInputState state;
    } cases[] = {
        {SDL_SCANCODE_W, InputUp},
        {SDL_SCANCODE_UP, InputUp},
        {SDL_SCANCODE_KP_8, InputUp},
        {SDL_SCANCODE_S, InputDown},
        {SDL_SCANCODE_DOWN, InputDown},
        {SDL_SCANCODE_KP_2, InputDown},
        {SDL_SCANCODE_A, InputLeft},
        {SDL_SCANCODE_LEFT, InputLeft},
        {SDL_SCANCODE_KP_4, InputLeft},
        {SDL_SCANCODE_D, InputRight},
        {SDL_SCANCODE_RIGHT, InputRight},
        {SDL_SCANCODE_KP_6, InputRight},
        {SDL_SCANCODE_Z, InputButton1},
        {SDL_SCANCODE_SPACE, InputButton1},
        {SDL_SCANCODE_KP_MULTIPLY, InputButton1},
        {SDL_SCANCODE_X, InputButton2},
        {SDL_SCANCODE_LSHIFT, InputButton2},
        {SDL_SCANCODE_RSHIFT, InputButton2},
        {SDL_SCANCODE_TAB, InputButton3},
    };
    for (const auto& c : cases) {
        // Each case replaces the whole set, so a key left over from the previous case cannot add a
        // state.
        held_ = {c.key};
        EXPECT_EQ(HeldAfterUpdate(), std::vector<TDXInputState>{c.state})
            << SDL_GetScancodeName(c.key);
    }
}

TEST_F(InputTest, UnboundKeysGiveNoState) {
    // Keypad 5 and Enter lie between and beside the bound keys; Ctrl beside Shift.
    for (SDL_Scancode key : {SDL_SCANCODE_Q, SDL_SCANCODE_KP_5, SDL_SCANCODE_RETURN,
                             SDL_SCANCODE_LCTRL, SDL_SCANCODE_1, SDL_SCANCODE_ESCAPE}) {
        held_ = {key};
        EXPECT_TRUE(HeldAfterUpdate().empty()) << SDL_GetScancodeName(key);
    }
}

TEST_F(InputTest, StatesFollowTheKeysFromFrameToFrame) {
    held_ = {SDL_SCANCODE_W, SDL_SCANCODE_UP, SDL_SCANCODE_SPACE};
    // W and Up both give InputUp, which still appears only once.
    EXPECT_EQ(HeldAfterUpdate(), (std::vector<TDXInputState>{InputUp, InputButton1}));
    held_ = {SDL_SCANCODE_UP};  // one of the two keys of up still held
    EXPECT_EQ(HeldAfterUpdate(), std::vector<TDXInputState>{InputUp});
    held_.clear();
    EXPECT_TRUE(HeldAfterUpdate().empty());
}

TEST_F(InputTest, LosingTheFocusReleasesEveryState) {
    held_ = {SDL_SCANCODE_W, SDL_SCANCODE_Z};
    joystick_->reading.present = true;
    joystick_->reading.axes = {32767, 32767, 0};
    joystick_->reading.buttons.set(2);
    // With focus lost every source is ignored and the axes read 0, even though the stick sits at
    // full deflection.
    focused_ = false;
    EXPECT_TRUE(HeldAfterUpdate().empty());
    EXPECT_EQ(input_.Joystick.X(), 0);
    EXPECT_EQ(input_.Joystick.Y(), 0);

    // With ActiveOnly false the same sources count: W gives up, the stick at 32767, 32767 gives
    // right and down, Z gives button 1, and bit 2 gives button 3.
    input_.ActiveOnly = false;
    EXPECT_EQ(HeldAfterUpdate(), (std::vector<TDXInputState>{InputUp, InputDown, InputRight,
                                                             InputButton1, InputButton3}));
}

TEST_F(InputTest, StickDrivesTheDirectionsOutsideTheDeadZone) {
    // The dead zones keep their default 50 per cent, so 16000 either way stays inside it and holds
    // no direction.
    input_.Joystick.RangeX = input_.Joystick.RangeY = 300;
    joystick_->reading.present = true;
    const struct {
        int x, y;
        std::vector<TDXInputState> held;
    } cases[] = {
        {0, 0, {}},
        {16000, -16000, {}},  // inside the middle half
        {0, -32768, {InputUp}},
        {0, 32767, {InputDown}},
        {-32768, 0, {InputLeft}},
        {32767, 0, {InputRight}},
        {-30000, 30000, {InputDown, InputLeft}},
    };
    // The last case lies outside the dead zone on both axes and holds down and left together,
    // listed in state order.
    for (const auto& c : cases) {
        joystick_->reading.axes = {c.x, c.y, 0};
        EXPECT_EQ(HeldAfterUpdate(), c.held) << c.x << "," << c.y;
    }
}

TEST_F(InputTest, JoystickButtonKDrivesButtonStateK) {
    joystick_->reading.present = true;
    for (int k : {1, 2, 3, 4, 17, 32}) {
        joystick_->reading.buttons.reset();
        // Button k is bit k - 1 of the reading, so bit 31 gives button 32.
        joystick_->reading.buttons.set(static_cast<std::size_t>(k - 1));
        EXPECT_EQ(HeldAfterUpdate(), std::vector<TDXInputState>{InputButton(k)}) << k;
    }
}

TEST_F(InputTest, NoJoystickGivesNoStatesAndCentredAxes) {
    joystick_->reading.present = false;
    joystick_->reading.axes = {32767, -32768, 32767};  // stale values of a pulled-out pad
    joystick_->reading.buttons.set(0);
    // present false outweighs the stale axes and the set button bit.
    EXPECT_TRUE(HeldAfterUpdate().empty());
    EXPECT_EQ(input_.Joystick.X(), 0);
    EXPECT_EQ(input_.Joystick.Y(), 0);
    EXPECT_EQ(input_.Joystick.Z(), 0);
}

TEST_F(InputTest, AxesAreReadDirectlyWithTheirOwnRanges) {
    input_.Joystick.RangeX = 300;
    input_.Joystick.RangeY = 100;
    input_.Joystick.DeadZoneY = 0;
    joystick_->reading.present = true;
    // X keeps the default dead zone, but full deflection still reaches -300. Y has no dead zone,
    // so half its travel gives half its range, 50.
    joystick_->reading.axes = {-32768, 16384, 0};
    input_.Update();
    EXPECT_EQ(input_.Joystick.X(), -300);
    EXPECT_EQ(input_.Joystick.Y(), 50);
}

}  // namespace
