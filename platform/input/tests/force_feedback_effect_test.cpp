/*
 * Checks that named force-feedback effects in a joystick's effect tree are found by name and, once
 * started, reach the device with their fields intact. The fixture adds eff1 as a periodic effect
 * under the root. The fake joystick records every effect it is told to play, so a test reads
 * joystick_->played to see what Start sent.
 */
#include <gtest/gtest.h>

#include "fake_joystick.h"
#include "platform/input/dx_input.h"

namespace {

using platform::TForceFeedbackEffect;

class ForceFeedbackTest : public ::testing::Test {
  protected:
    // joystick_ is declared before input_, so the shared state exists when MakeSources hands it to
    // the fake.
    ForceFeedbackTest() : input_(MakeSources()) {
        TForceFeedbackEffect& eff1 = input_.Joystick.Effects.Add("eff1");
        eff1.EffectType = platform::etPeriodic;
        eff1.ConstantX = 10000;
        eff1.ConstantY = -10000;
        eff1.Period = 30;
        eff1.Power = 10000;
        eff1.Time = 50;
        eff1.StartDelayTime = 0;
    }

    platform::InputSources MakeSources() {
        platform::InputSources sources;
        sources.keyboard = [](SDL_Scancode) { return false; };
        sources.has_focus = [] { return true; };
        sources.joystick = std::make_unique<platform::testing::FakeJoystick>(joystick_);
        return sources;
    }

    std::shared_ptr<platform::testing::FakeJoystickState> joystick_ =
        std::make_shared<platform::testing::FakeJoystickState>();
    platform::TDXInput input_;
};

TEST_F(ForceFeedbackTest, FindIgnoresCaseAndStartPlaysTheEffectOnTheDevice) {
    input_.Joystick.Effects.Find("EFF1").Start();
    ASSERT_EQ(joystick_->played.size(), 1u);
    const auto& played = joystick_->played[0];
    EXPECT_EQ(played.name, "eff1");
    EXPECT_EQ(played.type, platform::etPeriodic);
    EXPECT_EQ(played.constant_x, 10000);
    EXPECT_EQ(played.constant_y, -10000);
    EXPECT_EQ(played.period, 30);
    EXPECT_EQ(played.power, 10000);
    EXPECT_EQ(played.time, 50);
    EXPECT_EQ(played.start_delay, 0);
}

TEST_F(ForceFeedbackTest, EffectsDeeperInTheTreeAreFound) {
    // Effects[0] is eff1, so kick sits one level below the root.
    input_.Joystick.Effects[0].Add("kick").EffectType = platform::etPeriodic;
    input_.Joystick.Effects.Find("Kick").Start();
    ASSERT_EQ(joystick_->played.size(), 1u);
    EXPECT_EQ(joystick_->played[0].name, "kick");
}

TEST_F(ForceFeedbackTest, UnknownNameRaisesAndPlaysNothing) {
    try {
        input_.Joystick.Effects.Find("eff2");
        // This line is reached only if Find returns instead of throwing.
        FAIL() << "no error";
    } catch (const platform::EForceFeedbackEffectError& e) {
        EXPECT_STREQ(e.what(), "Effect 'eff2' not found");
    }
    // A failed lookup leaves the record empty.
    EXPECT_TRUE(joystick_->played.empty());
}

TEST_F(ForceFeedbackTest, NothingPlaysForTheRootOrWithForceFeedbackOff) {
    // Find also matches the root's own name.
    input_.Joystick.Effects.Find("Effects").Start();  // the root has no effect type
    input_.Joystick.ForceFeedback = false;
    // eff1 has a type, but with ForceFeedback off it does not reach the device either.
    input_.Joystick.Effects.Find("eff1").Start();
    EXPECT_TRUE(joystick_->played.empty());
}

TEST(ForceFeedbackWithoutJoystick, StartDoesNothing) {
    // SDL's own joystick layer, on a machine with no joystick plugged in.
    platform::TDXInput input;
    input.Joystick.Effects.Add("eff1").EffectType = platform::etPeriodic;
    EXPECT_NO_THROW(input.Joystick.Effects.Find("eff1").Start());
    // ActiveOnly false takes focus out of the test, so the empty states and the 0 axes come only
    // from there being no joystick.
    input.ActiveOnly = false;
    input.Update();
    EXPECT_TRUE(input.InputStates().Empty());
    EXPECT_EQ(input.Joystick.X(), 0);
    EXPECT_EQ(input.Joystick.Y(), 0);
}

}  // namespace
