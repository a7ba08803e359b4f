/*
 * Checks the main form built by the headless game: the start values its creation handler sets, the
 * picture list, the input bindings, component sizes and timers, focus and key routing, music
 * repetition and sound playing. Window events are pushed into the event queue addressed to the
 * form's window and take effect at the next application pass. The music tests wait on real time,
 * because the player plays in real time.
 */
#include <algorithm>

#include "game/tests/spine_fixture.h"
#include "platform/input/force_feedback_effect.h"
#include "platform/sound/wave_list.h"

namespace zel::testing {
namespace {

class MainFormTest : public SpineTest {
  protected:
    // The event is only queued here; it is handled at the next pass or message processing.
    void PushWindowEvent(Uint8 which) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.windowID = form->WindowId();
        event.window.event = which;
        SDL_PushEvent(&event);
    }
};

TEST_F(MainFormTest, CreationSetsTheStartValues) {
    // Values a previous game could have left, put back by the creation.
    zel::ShieldTicks = 7;
    zel::TickCount = 40;
    zel::CheatFlag = true;
    zel::Weapon = 3;
    zel::TargetY = 12.0;
    zel::Points = 900;
    zel::Health = 3.0;
    zel::FireReady = false;
    zel::MenuIndex = 4;
    zel::Started = 1;
    form->SetCursorHidden(false);
    // Calls the creation handler a second time on the form that already exists, with the form
    // itself as the sender.
    form->FormCreate(form.get());

    EXPECT_EQ(zel::ShieldTicks, 0);
    EXPECT_EQ(zel::Started, 0);
    EXPECT_EQ(zel::TickCount, 0);
    EXPECT_FALSE(zel::CheatFlag);
    EXPECT_EQ(zel::Weapon, 1);
    EXPECT_EQ(zel::TargetY, 300.0);
    EXPECT_EQ(zel::Points, 0);
    EXPECT_EQ(zel::Health, 100.0);
    EXPECT_TRUE(zel::FireReady);
    EXPECT_EQ(zel::MenuIndex, 1);
    EXPECT_TRUE(form->CursorHidden());
    // Untouched until the first new game and the first activation.
    EXPECT_EQ(zel::Level, 0);
    EXPECT_EQ(zel::GameState, zel::gsMenu);
    EXPECT_EQ(zel::AnimFrame, 1);
    EXPECT_EQ(form->Label1.Caption, "100");
}

TEST_F(MainFormTest, ImageListHoldsTheNinetyNineItemsInOrder) {
    const platform::TPictureCollection& items = form->ImageList.Items;
    // Items are addressed by index in a fixed order of 99; the lookups by name below use lowercase
    // names, such as player1 for the item named Player1.
    ASSERT_EQ(items.Count(), 99);
    EXPECT_EQ(items[0].Name(), "Player1");
    EXPECT_EQ(items[43].Name(), "Au1");
    EXPECT_EQ(items[98].Name(), "bon43");

    struct Keying {
        const char* name;
        bool transparent;
        platform::TColor key;
    };
    const Keying cases[] = {
        {"player1", true, platform::clBlack},
        {"rb4", true, platform::clBlack},
        {"rm1", false, 0},
        {"rm5", false, 0},
        {"q1", false, 0},
        {"rb3", false, 0},
        {"lvl2", false, 0},
        {"au1", false, 0},
        {"rm6", true, 0x680A04},
        {"read", true, 0x680A04},
    };
    for (const Keying& c : cases) {
        const platform::TPictureCollectionItem* item = items.Find(c.name);
        EXPECT_EQ(item->Transparent(), c.transparent) << c.name;
        // The key colour is compared only for transparent items.
        if (c.transparent) {
            EXPECT_EQ(item->TransparentColor(), c.key) << c.name;
        }
    }
}

TEST_F(MainFormTest, InputBindsTheGamesKeysAndTheJoystick) {
    using platform::TKeyboard;
    const auto& assigns = form->DXInput.Keyboard.Assigns;
    // Each binding holds up to three key codes, with 0 in an unused slot; button 4 has no codes at
    // all.
    EXPECT_EQ(assigns[platform::InputUp], (TKeyboard::KeyAssign{87, 38, 104}));
    EXPECT_EQ(assigns[platform::InputDown], (TKeyboard::KeyAssign{83, 40, 98}));
    EXPECT_EQ(assigns[platform::InputLeft], (TKeyboard::KeyAssign{65, 37, 100}));
    EXPECT_EQ(assigns[platform::InputRight], (TKeyboard::KeyAssign{68, 39, 102}));
    EXPECT_EQ(assigns[platform::InputButton1], (TKeyboard::KeyAssign{90, 32, 106}));
    EXPECT_EQ(assigns[platform::InputButton2], (TKeyboard::KeyAssign{88, 16, 0}));
    EXPECT_EQ(assigns[platform::InputButton3], (TKeyboard::KeyAssign{9, 0, 0}));
    EXPECT_EQ(assigns[platform::InputButton(4)], (TKeyboard::KeyAssign{0, 0, 0}));

    // A stick pushed fully reads the game's range of 300.
    joystick->reading.present = true;
    // Full deflection on the first two axes scales to +300 and -300, while the third axis stays at
    // rest.
    joystick->reading.axes = {32767, -32768, 0};
    form->DXInput.Update();
    EXPECT_EQ(form->DXInput.Joystick.X(), 300);
    EXPECT_EQ(form->DXInput.Joystick.Y(), -300);
    EXPECT_EQ(form->DXInput.Joystick.DeadZoneX, 50);
}

TEST_F(MainFormTest, ComponentsAreSetUp) {
    // The display component matches the form's client size of 803 x 572.
    EXPECT_EQ(form->ClientWidth(), 803);
    EXPECT_EQ(form->ClientHeight(), 572);
    EXPECT_EQ(form->Caption(), "Zelorian Blitz По - русски !");
    EXPECT_EQ(form->DXDraw.Width, 803);
    EXPECT_EQ(form->DXDraw.Height, 572);
    // The music file name is stored as written, with its backslashes.
    EXPECT_EQ(form->Mp1.FileName, "Data\\All_mp3\\Music.MP3");
    EXPECT_EQ(form->Timer1.Interval(), 100);
    EXPECT_TRUE(form->Timer1.Enabled());
    EXPECT_TRUE(form->DXTimer.Enabled());
    // The form stays hidden until a test shows it.
    EXPECT_FALSE(form->Visible());
}

TEST_F(MainFormTest, FrameTimerFollowsTheDisplayAndStopsAtClose) {
    form->DXDraw.Initialize();
    // Finalizing the display turns the frame timer off and initializing turns it on again; closing
    // the form turns it off and terminates the application.
    form->DXDraw.Finalize();
    EXPECT_FALSE(form->DXTimer.Enabled());
    form->DXDraw.Initialize();
    EXPECT_TRUE(form->DXTimer.Enabled());
    form->Close();
    EXPECT_FALSE(form->DXTimer.Enabled());
    EXPECT_TRUE(app->Terminated());
}

TEST_F(MainFormTest, CaptionSaysPauseWhileAnotherApplicationHasTheFocus) {
    // Focus is gained first, so the caption starts as the application's title before the loss of
    // focus is tested.
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    app->RunPass(false);
    EXPECT_EQ(form->Caption(), app->Title());
    const int ticks = zel::TickCount;

    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    app->RunPass(false);
    EXPECT_EQ(form->Caption(), app->Title() + " [Pause]");
    // Nothing pauses.
    EXPECT_TRUE(form->DXTimer.Enabled());
    // The tick timer keeps running without focus: 100 ms of the stepped clock gives one more tick.
    clock.AdvanceMilliseconds(100);
    app->RunPass(false);
    EXPECT_EQ(zel::TickCount, ticks + 1);

    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    app->RunPass(false);
    EXPECT_EQ(form->Caption(), app->Title());
}

// The display hands on to the form's handling any key that reaches it, so a
// key that reached both would run the form's handlers twice.
TEST_F(MainFormTest, OneKeyPressRunsTheKeyHandlersOnce) {
    int key_downs = 0, key_presses = 0;
    std::uint16_t last_key = 0;
    form->OnKeyDown = [&](platform::TObject*, std::uint16_t& key, platform::TShiftState) {
        ++key_downs;
        last_key = key;
    };
    form->OnKeyPress = [&](platform::TObject*, std::string&) { ++key_presses; };
    zel::Started = 1;  // the activation that showing the form brings does no loading
    form->Show();
    app->RunPass(false);

    SDL_Event down{};
    down.type = SDL_KEYDOWN;
    down.key.windowID = form->WindowId();
    // A key-down for the 2 key and the text input it produces are both queued, then handled in one
    // pass.
    down.key.state = SDL_PRESSED;
    down.key.keysym.scancode = SDL_SCANCODE_2;
    SDL_PushEvent(&down);
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    typed.text.windowID = form->WindowId();
    SDL_strlcpy(typed.text.text, "2", sizeof typed.text.text);
    SDL_PushEvent(&typed);
    app->RunPass(false);

    // Each handler runs once, and the key-down handler receives the key as '2'.
    EXPECT_EQ(key_downs, 1);
    EXPECT_EQ(last_key, '2');
    EXPECT_EQ(key_presses, 1);
}

TEST_F(MainFormTest, DisplayForwardsKeysToTheFormsHandling) {
    int key_downs = 0, key_presses = 0;
    form->OnKeyDown = [&](platform::TObject*, std::uint16_t&, platform::TShiftState) {
        ++key_downs;
    };
    form->OnKeyPress = [&](platform::TObject*, std::string&) { ++key_presses; };
    std::uint16_t key = 13;
    std::string character = "1";
    // The display's own handlers are called directly, bypassing the event queue, and each reaches
    // the form's handler once.
    form->DXDraw.OnKeyDown(&form->DXDraw, key, {});
    form->DXDraw.OnKeyPress(&form->DXDraw, character);
    EXPECT_EQ(key_downs, 1);
    EXPECT_EQ(key_presses, 1);
}

TEST_F(MainFormTest, MusicStartsAgainAtItsEndWhileMusicOn) {
    OpenMusic(150);
    int ends = 0;
    // The form's own notification handler is kept and called from the wrapper, so counting the
    // ends does not stop the restart that handler performs.
    const auto notify = form->Mp1.OnNotify;
    form->Mp1.OnNotify = [&](platform::TMediaPlayer& sender) {
        ++ends;
        notify(sender);
    };
    zel::MusicOn = true;
    form->Mp1.Play();
    // With a 150 ms file and MusicOn set, at least two ends within five seconds show that the
    // music restarts at each end.
    ASSERT_TRUE(PumpUntil([&] { return ends >= 2; }, 5000))
        << "the music came to its end only " << ends << " times";

    zel::MusicOn = false;  // as at game over: the current play is the last
    const int ends_so_far = ends;
    // After MusicOn is cleared the current play still ends once, and no further end follows within
    // the next 500 ms.
    ASSERT_TRUE(PumpUntil([&] { return ends == ends_so_far + 1; }, 5000));
    EXPECT_FALSE(PumpUntil([&] { return ends > ends_so_far + 1; }, 500));
}

// PlaySound plays the named wave (case ignored) and then the joystick's jolt.
class PlaySoundTest : public SpineTest {
  protected:
    // Registers a 50 ms silent wave under the name Shoot for the tests to play.
    PlaySoundTest() { form->DXWaveList.Add("Shoot", SilentWave(50)); }
};

TEST_F(PlaySoundTest, SoundOffZeroPlaysTheWaveAndTheJolt) {
    zel::GameOptions[zel::SoundOff] = 0;
    // The lowercase name still finds the wave registered as Shoot.
    EXPECT_NO_THROW(zel::PlaySound("shoot"));
    ASSERT_EQ(joystick->played.size(), 1u);
    const platform::testing::PlayedEffect& jolt = joystick->played[0];
    // The jolt is a periodic effect named eff1 with these fixed settings.
    EXPECT_EQ(jolt.name, "eff1");
    EXPECT_EQ(jolt.type, platform::etPeriodic);
    EXPECT_EQ(jolt.constant_x, 10000);
    EXPECT_EQ(jolt.constant_y, -10000);
    EXPECT_EQ(jolt.period, 30);
    EXPECT_EQ(jolt.power, 10000);
    EXPECT_EQ(jolt.time, 50);
    EXPECT_EQ(jolt.start_delay, 0);

    // An unknown name raises before any jolt.
    EXPECT_THROW(zel::PlaySound("boom"), platform::EWaveCollectionError);
    // The failed lookup leaves the jolt count at one.
    EXPECT_EQ(joystick->played.size(), 1u);
}

TEST_F(PlaySoundTest, AnyOtherSoundOffPlaysNothing) {
    // Any value other than 0 turns sound off, including a negative one.
    for (int off : {1, 7, -1}) {
        zel::GameOptions[zel::SoundOff] = off;
        EXPECT_NO_THROW(zel::PlaySound("boom")) << off;  // not even looked up
        EXPECT_NO_THROW(zel::PlaySound("Shoot")) << off;
    }
    // None of these calls plays a jolt.
    EXPECT_TRUE(joystick->played.empty());
}

}  // namespace
}  // namespace zel::testing
