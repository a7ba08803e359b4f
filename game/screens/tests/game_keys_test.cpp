/*
 * Drives FormKeyDown and FormKeyPress through the fixture's KeyDown and KeyPress helpers and
 * checks the game state, the menu highlight and the globals each key leaves behind. Frames
 * advances the sprites, so panels slide and rewrite the gates that decide when Enter may leave a
 * screen. MenuSound adds checks through SDL_mixer's channels that a key event started a sound, and
 * is skipped where no sound device is initialized.
 */
#include <SDL_mixer.h>

#include "game/play/player_sprite.h"
#include "game/screens/tests/screens_fixture.h"
#include "platform/input/virtual_keys.h"
#include "platform/sound/media_player.h"

namespace zel::testing {
namespace {

namespace vk = platform::vk;

class GameKeys : public ScreensTest {
  protected:
    // Every test starts in the main menu with the stars, panels and player built, because the
    // gates and PlayerSprite read below exist only once the panels and player are created.
    GameKeys() {
        CreatePermanentSprites();
        EnterState(zel::gsMenu);
    }

    // Enter on a main-menu item, the highlight put there first.
    void EnterOnMainMenuItem(int item) {
        zel::GameState = zel::gsMenu;
        zel::MenuIndex = item;
        KeyDown(vk::Return);
    }
};

// `from` is the highlight before the key and `to` the highlight expected after it.
struct HighlightCase {
    zel::TGameState state;
    int from;
    std::uint16_t key;
    int to;
};

// From 6, Down gives 7, which is items plus one, so it wraps to 1. In the pause menu, Up from 1
// gives 0, which wraps to 3. Outside the two menus MoveHighlight is never called, so the index
// stays where it was.
TEST_F(GameKeys, UpAndDownMoveTheHighlightWrappingInBothMenus) {
    const HighlightCase cases[] = {
        {zel::gsMenu, 3, vk::Down, 4},      {zel::gsMenu, 3, vk::Up, 2},
        {zel::gsMenu, 6, vk::Down, 1},      {zel::gsMenu, 1, vk::Up, 6},
        {zel::gsPauseMenu, 2, vk::Down, 3}, {zel::gsPauseMenu, 3, vk::Down, 1},
        {zel::gsPauseMenu, 1, vk::Up, 3},   {zel::gsMenu, 3, vk::Left, 3},
        {zel::gsPlaying, 3, vk::Down, 3},   {zel::gsCredits, 3, vk::Up, 3},
        {zel::gsLevelDone, 3, vk::Down, 3}, {zel::gsRecords, 3, vk::Up, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "state " << c.state << " from " << c.from << " key " << c.key);
        zel::GameState = c.state;
        zel::MenuIndex = c.from;
        KeyDown(c.key);
        EXPECT_EQ(zel::MenuIndex, c.to);
        // None of these keys is Enter or Escape, so no state changes hands.
        EXPECT_EQ(zel::GameState, c.state);
    }
}

struct ScreenCase {
    int item;
    zel::TGameState screen;
};
// Items 2 to 5 follow the cases of MainMenuKey's switch.
constexpr ScreenCase kScreens[] = {
    {2, zel::gsRecords}, {3, zel::gsInfoScreen}, {4, zel::gsCredits}, {5, zel::gsReadScreen}};

// The Enter that opens a screen also reaches the screen's own gate, which
// still holds what the last frame in the menu wrote: the screen stays open,
// and it can be left only once its panel has slid fully in.
TEST_F(GameKeys, ScreensOpenFromTheMenuAndCloseOnlyOnceInPlace) {
    for (const auto& c : kScreens) {
        SCOPED_TRACE(c.item);
        EnterOnMainMenuItem(c.item);
        EXPECT_EQ(zel::GameState, c.screen);
        // After 79 frames the panel is at 800 - 79 * 5 = 405, so its shift is -5 (RecordsX is 405)
        // and Enter is refused. The 80th frame brings it to 400 and opens the gate.
        Frames(79);
        KeyDown(vk::Return);
        EXPECT_EQ(zel::GameState, c.screen) << "left while still sliding";
        Frames(1);
        KeyDown(vk::Return);
        EXPECT_EQ(zel::GameState, zel::gsMenu);
        // The screens never touch MenuIndex, so the item that opened the screen stays highlighted.
        EXPECT_EQ(zel::MenuIndex, c.item);
        EnterState(zel::gsMenu, 80);
    }
}

// Opened again before any frame has run since it was left in place, the
// screen's gate is still open and the same Enter comes straight back.
TEST_F(GameKeys, ScreenReopenedBeforeAnyFrameClosesInTheSameEnter) {
    for (const auto& c : kScreens) {
        SCOPED_TRACE(c.item);
        EnterOnMainMenuItem(c.item);
        Frames(80);
        KeyDown(vk::Return);
        ASSERT_EQ(zel::GameState, zel::gsMenu);
        // The menu Enter opens the screen, and in the same key event LeaveScreenKey finds the gate
        // the last in-place frame left open, so the state returns to the menu.
        KeyDown(vk::Return);
        EXPECT_EQ(zel::GameState, zel::gsMenu);
        // One menu frame rewrites the gate to -100, or moves the records panel out to 405. The
        // next Enter therefore opens the screen and it stays open.
        Frames(1);
        KeyDown(vk::Return);
        EXPECT_EQ(zel::GameState, c.screen);
        EnterState(zel::gsMenu, 80);
    }
}

TEST_F(GameKeys, NewGameResetsTheGameAndStartsTheTimers) {
    zel::CheatFlag = true;
    zel::Ammo[1] = 4;
    zel::Ammo[2] = 5;
    zel::Ammo[3] = 6;
    zel::TargetY = 12.0;
    zel::Points = 77;
    zel::Health = 3.0;
    zel::Weapon = 3;
    zel::ShieldTicks = 20;
    zel::PlayerSprite->X = 150;
    // Both timers are switched off so that the test shows NewGame switching each of them on.
    Form().Timer1.SetEnabled(false);
    Form().DXTimer.SetEnabled(false);

    EnterOnMainMenuItem(1);

    EXPECT_EQ(zel::GameState, zel::gsPlaying);
    EXPECT_TRUE(Form().Timer1.Enabled());
    EXPECT_TRUE(Form().DXTimer.Enabled());
    EXPECT_FALSE(zel::CheatFlag);
    EXPECT_EQ(zel::Ammo[1] + zel::Ammo[2] + zel::Ammo[3], 0);
    EXPECT_EQ(zel::TargetY, 300.0);
    EXPECT_TRUE(zel::MusicOn);
    EXPECT_EQ(zel::Level, 1);
    EXPECT_EQ(zel::Points, 0);
    EXPECT_EQ(zel::Health, 100.0);
    // What the last game left stays.
    EXPECT_EQ(zel::Weapon, 3);
    EXPECT_EQ(zel::ShieldTicks, 20);
    EXPECT_EQ(zel::PlayerSprite->X, 150);
    // NewGame leaves MenuIndex alone, so the item that started the game stays highlighted.
    EXPECT_EQ(zel::MenuIndex, 1);
}

TEST_F(GameKeys, NewGameWithoutAMusicDeviceStopsAtTheMusic) {
    Form().Mp1.Close();
    zel::Points = 77;
    zel::Health = 3.0;
    zel::MenuIndex = 1;
    // Play throws after GameState and Level are set, so Points and Health, which are assigned
    // after Play, keep their old values.
    EXPECT_THROW(KeyDown(vk::Return), platform::EMCIDeviceError);
    EXPECT_EQ(zel::GameState, zel::gsPlaying);
    EXPECT_EQ(zel::Level, 1);
    EXPECT_EQ(zel::Points, 77);
    EXPECT_EQ(zel::Health, 3.0);
}

TEST_F(GameKeys, ExitItemsEndTheProgram) {
    EnterOnMainMenuItem(6);
    // form.Close on the main form shows up here as the application being terminated.
    EXPECT_TRUE(App().Terminated());
}

TEST_F(GameKeys, PauseMenuExitEndsTheProgram) {
    zel::GameState = zel::gsPauseMenu;
    zel::MenuIndex = 3;
    KeyDown(vk::Return);
    EXPECT_TRUE(App().Terminated());
}

TEST_F(GameKeys, EscapeOpensThePauseMenuOnlyInPlay) {
    for (auto state : {zel::gsMenu, zel::gsPauseMenu, zel::gsLevelDone, zel::gsCredits,
                       zel::gsReadScreen, zel::gsInfoScreen, zel::gsRecords}) {
        SCOPED_TRACE(state);
        zel::GameState = state;
        zel::MenuIndex = 2;
        KeyDown(vk::Escape);
        EXPECT_EQ(zel::GameState, state);
        EXPECT_EQ(zel::MenuIndex, 2);
    }
    zel::GameState = zel::gsPlaying;
    // 5 is chosen so that the reset to 1 on entering the pause menu can be seen.
    zel::MenuIndex = 5;
    KeyDown(vk::Escape);
    EXPECT_EQ(zel::GameState, zel::gsPauseMenu);
    EXPECT_EQ(zel::MenuIndex, 1);
}

struct ContinueCase {
    double health;
    zel::TGameState after;
};

TEST_F(GameKeys, PauseContinueOnlyWhileHealthIsAboveZero) {
    // The test is a strict Health > 0, so exactly 0.0 is refused just as a negative value is.
    const ContinueCase cases[] = {
        {0.01, zel::gsPlaying}, {0.0, zel::gsPauseMenu}, {-2.5, zel::gsPauseMenu}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.health);
        zel::GameState = zel::gsPauseMenu;
        zel::MenuIndex = 1;
        zel::Health = c.health;
        KeyDown(vk::Return);
        EXPECT_EQ(zel::GameState, c.after);
    }
}

TEST_F(GameKeys, PauseToMainMenuStopsTheMusicAndKeepsItemTwoHighlighted) {
    EnterOnMainMenuItem(1);
    zel::CheatFlag = true;
    // Escape opens the pause menu with item 1 highlighted, Down moves to item 2, and Enter returns
    // to the main menu.
    KeyDown(vk::Escape);
    KeyDown(vk::Down);
    KeyDown(vk::Return);
    EXPECT_EQ(zel::GameState, zel::gsMenu);
    EXPECT_FALSE(zel::MusicOn);
    EXPECT_FALSE(zel::CheatFlag);
    EXPECT_EQ(zel::MenuIndex, 2);
    // One frame in gsMenu lets panel 3 take the picture named from MenuIndex, here "rm2".
    Frames(1);
    EXPECT_EQ(Panel(3).ImageItem, Form().ImageList.Items.Find("rm2"));
}

TEST_F(GameKeys, LevelDoneContinuesOnceItsPictureIsInPlace) {
    zel::Level = 4;
    zel::Points = 1234;
    zel::Ammo[2] = 9;
    zel::CheatFlag = true;
    zel::Health = 40.0;
    // Panel 5 rests at -400 in the menu. After 79 frames at step 5 it is at -5, so LevelTextX is
    // not yet 0.
    EnterState(zel::gsLevelDone, 79);
    KeyDown(vk::Return);
    EXPECT_EQ(zel::GameState, zel::gsLevelDone);
    Frames(1);
    KeyDown(vk::Escape);
    KeyDown(vk::Up);
    // Escape and Up act only in play or in the menus, so the level-done screen ignores them.
    EXPECT_EQ(zel::GameState, zel::gsLevelDone);
    KeyDown(vk::Return);
    EXPECT_EQ(zel::GameState, zel::gsPlaying);
    EXPECT_EQ(zel::Health, 100.0);
    EXPECT_EQ(zel::Level, 4);
    EXPECT_EQ(zel::Points, 1234);
    EXPECT_EQ(zel::Ammo[2], 9);
    EXPECT_TRUE(zel::CheatFlag);
}

TEST_F(GameKeys, CheatKeyIsLowerCaseJ) {
    // FormKeyPress compares against the exact one-character string, so an upper-case J changes
    // nothing.
    KeyPress("J");
    EXPECT_FALSE(zel::CheatFlag);
    EXPECT_EQ(zel::Level, 0);
    KeyPress("j");
    EXPECT_TRUE(zel::CheatFlag);
    EXPECT_EQ(zel::Level, 8);
    EXPECT_EQ(zel::Points, 8000);
}

TEST_F(GameKeys, WeaponKeysActInEveryState) {
    for (auto state : {zel::gsMenu, zel::gsPlaying, zel::gsPauseMenu, zel::gsCredits}) {
        SCOPED_TRACE(state);
        zel::GameState = state;
        for (const char* key : {"3", "1", "2"}) {
            KeyPress(key);
            EXPECT_EQ(zel::Weapon, key[0] - '0');
        }
        // None of these keys is 1, 2, 3 or the cheat key, so Weapon keeps the 2 set last and
        // CheatFlag stays false.
        for (const char* other : {"4", "0", "w", " "}) KeyPress(other);
        EXPECT_EQ(zel::Weapon, 2);
    }
    EXPECT_FALSE(zel::CheatFlag);
}

// The "Menu" sound, heard through the mixer's channels.
class MenuSound : public GameKeys {
  protected:
    void SetUp() override {
        if (!Form().DXSound.Initialized()) GTEST_SKIP() << "no sound device";
        // Mix_HaltChannel(-1) halts every channel and Mix_Playing(-1) counts the playing ones. A
        // sound that PlaySound sends to the mixer therefore shows up as a nonzero count, and later
        // zero counts mean nothing was started.
        Mix_HaltChannel(-1);
        zel::PlaySound("Menu");
        const bool sounds = Mix_Playing(-1) > 0;
        Mix_HaltChannel(-1);
        ASSERT_TRUE(sounds) << "PlaySound plays the wave list";
    }

    // Halts every channel, sends one key, and returns how many channels are playing as a result.
    int SoundsFor(zel::TGameState state, std::uint16_t key, int menu_index = 2) {
        zel::GameState = state;
        zel::MenuIndex = menu_index;
        Mix_HaltChannel(-1);
        KeyDown(key);
        return Mix_Playing(-1);
    }
};

TEST_F(MenuSound, SoundsForUpDownAndEnterInBothMenusOnly) {
    for (auto key : {vk::Up, vk::Down}) {
        EXPECT_EQ(SoundsFor(zel::gsMenu, key), 1);
        EXPECT_EQ(SoundsFor(zel::gsPauseMenu, key), 1);
    }
    EXPECT_EQ(SoundsFor(zel::gsMenu, vk::Left), 0);
    EXPECT_EQ(SoundsFor(zel::gsMenu, vk::Escape), 0);
    zel::Health = 0.0;
    // MoveHighlight sounds before PauseMenuKey tests Health, so even a refused Enter is heard.
    EXPECT_EQ(SoundsFor(zel::gsPauseMenu, vk::Return, 1), 1)
        << "Enter refused on item 1 still sounds";
    EXPECT_EQ(SoundsFor(zel::gsMenu, vk::Return, 4), 1);
    // Only the two menus call MoveHighlight, the one place the menu sound is played.
    for (auto state : {zel::gsPlaying, zel::gsLevelDone, zel::gsCredits, zel::gsRecords}) {
        for (auto key : {vk::Up, vk::Down, vk::Return})
            EXPECT_EQ(SoundsFor(state, key), 0) << state << " " << key;
    }
}

TEST_F(MenuSound, SilentWhileSoundEffectsAreOff) {
    // Each value tried for the option, 1 and 2, is expected to mute the menu sound.
    for (int off : {1, 2}) {
        zel::GameOptions[zel::SoundOff] = off;
        for (auto key : {vk::Up, vk::Down, vk::Return})
            EXPECT_EQ(SoundsFor(zel::gsMenu, key, 3), 0);
    }
}

}  // namespace
}  // namespace zel::testing
