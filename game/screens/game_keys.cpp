#include "game/screens/game_keys.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "game/global_game_state.h"
#include "game/main_form.h"
#include "platform/input/virtual_keys.h"

namespace zel {

namespace {

constexpr std::int32_t kMainMenuItems = 6;
constexpr std::int32_t kPauseMenuItems = 3;

// Sets level 8 with 8000 points and marks the game, so its result is never
// recorded. Not one of the letters bound to movement or fire (W A S D Z X),
// so steering by the keyboard cannot set it off.
constexpr std::string_view kCheatKey = "j";

// Up and Down move the highlight; Up, Down and Enter sound; the highlight
// wraps round within 1..items.
void MoveHighlight(std::uint16_t key, std::int32_t items) {
    if (key == platform::vk::Down) ++MenuIndex;
    if (key == platform::vk::Up) --MenuIndex;
    if (key == platform::vk::Up || key == platform::vk::Down || key == platform::vk::Return)
        PlaySound("Menu");
    if (MenuIndex <= 0) MenuIndex = items;
    if (MenuIndex >= items + 1) MenuIndex = 1;
}

void NewGame(TMainForm& form, platform::TObject* sender) {
    GameState = gsPlaying;
    form.Timer1.SetEnabled(true);
    if (!form.DXTimer.Enabled()) form.DXTimer.SetEnabled(true);
    CheatFlag = false;
    Ammo[1] = 0;
    Ammo[2] = 0;
    Ammo[3] = 0;
    TargetY = 300.0;
    MusicOn = true;
    Level = 1;
    // Resumes where the music last stopped; the tick stops it again at once
    // while the options switch the music off.
    form.Mp1.Play();
    Points = 0;
    Health = 100.0;
    form.Button1Click(sender);
}

void ContinueAfterLevel(TMainForm& form, platform::TObject* sender) {
    GameState = gsPlaying;
    Health = 100.0;
    form.Button1Click(sender);
}

void MainMenuKey(TMainForm& form, platform::TObject* sender, std::uint16_t key) {
    MoveHighlight(key, kMainMenuItems);
    if (key != platform::vk::Return) return;
    switch (MenuIndex) {
        case 1:
            NewGame(form, sender);
            break;
        case 2:
            GameState = gsRecords;
            break;
        case 3:
            GameState = gsInfoScreen;
            break;
        case 4:
            GameState = gsCredits;
            break;
        case 5:
            GameState = gsReadScreen;
            break;
        case 6:
            form.Close();
            break;
        default:
            break;
    }
}

void PauseMenuKey(TMainForm& form, std::uint16_t key) {
    MoveHighlight(key, kPauseMenuItems);
    if (key != platform::vk::Return) return;
    switch (MenuIndex) {
        case 1:
            // Health may have run out after the frame's last game-over test.
            if (Health > 0.0) GameState = gsPlaying;
            break;
        case 2:
            GameState = gsMenu;
            form.Mp1.Stop();
            MusicOn = false;
            CheatFlag = false;
            break;
        case 3:
            form.Close();
            break;
        default:
            break;
    }
}

// An information screen is left with Enter only once its panel rests in
// place, which its gate shows as the last frame left it.
void LeaveScreenKey(TGameState screen, bool gate_open, std::uint16_t key) {
    if (GameState == screen && gate_open && key == platform::vk::Return) GameState = gsMenu;
}

}  // namespace

// Every block tests the state as it stands when the block is reached, so a
// screen opened from the main menu tests its own gate in the same key event;
// the gate then still holds what the last frame wrote.
void TMainForm::FormKeyDown(platform::TObject* Sender, std::uint16_t& Key, platform::TShiftState) {
    const std::uint16_t key = Key;
    if (GameState == gsMenu) MainMenuKey(*this, Sender, key);
    if (GameState == gsPauseMenu) PauseMenuKey(*this, key);
    if (GameState == gsLevelDone && key == platform::vk::Return && LevelTextX == 0.0)
        ContinueAfterLevel(*this, Sender);
    LeaveScreenKey(gsCredits, CreditsShift >= 0, key);
    LeaveScreenKey(gsRecords, RecordsX == 400, key);
    LeaveScreenKey(gsInfoScreen, InfoShift == 0, key);
    LeaveScreenKey(gsReadScreen, ReadShift == 0, key);
    if (GameState == gsPlaying && key == platform::vk::Escape) {
        GameState = gsPauseMenu;
        MenuIndex = 1;
    }
}

// Weapon keys act in every state, menus included.
void TMainForm::FormKeyPress(platform::TObject*, std::string& Key) {
    if (Key == kCheatKey) {
        Level = 8;
        Points = 8000;
        CheatFlag = true;
    } else if (Key == "1") {
        Weapon = 1;
    } else if (Key == "2") {
        Weapon = 2;
    } else if (Key == "3") {
        Weapon = 3;
    }
}

void ConnectGameKeys(TMainForm& form) {
    form.OnKeyDown = [&form](platform::TObject* sender, std::uint16_t& key,
                             platform::TShiftState shift) { form.FormKeyDown(sender, key, shift); };
    form.OnKeyPress = [&form](platform::TObject* sender, std::string& key) {
        form.FormKeyPress(sender, key);
    };
}

}  // namespace zel
