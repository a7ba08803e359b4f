#include "game/global_game_state.h"

namespace zel {

TGameState GameState = gsMenu;
std::int32_t MenuIndex = 1;
double Health = 100.0;
std::int32_t Points = 0;
std::int32_t Level = 0;
OneBasedArray<std::int32_t, 3> Ammo;
std::int32_t Weapon = 1;
std::int32_t ShieldTicks = 0;
bool FireReady = true;
std::int32_t SwitchDelay = 0;
bool CheatFlag = false;
bool EnemyFireOn = false;
std::int32_t TickCount = 0;
std::int32_t AnimFrame = 1;
double TargetY = 300.0;
double HudY = -1000.0;
double LevelTextX = 0.0;
std::int32_t RecordsX = 0;
std::int32_t CreditsShift = 0;
std::int32_t ReadShift = 0;
std::int32_t InfoShift = 0;
OneBasedArray<std::string, 10> RecordNames;
OneBasedArray<std::int32_t, 10> RecordScores;
OneBasedArray<std::int32_t, 10> GameOptions;
bool MusicOn = false;
std::int32_t Started = 0;
TPlayerSprite* PlayerSprite = nullptr;

void ResetGlobalGameState() {
    GameState = gsMenu;
    MenuIndex = 1;
    Health = 100.0;
    Points = 0;
    Level = 0;
    Ammo.Fill(0);
    Weapon = 1;
    ShieldTicks = 0;
    FireReady = true;
    SwitchDelay = 0;
    CheatFlag = false;
    EnemyFireOn = false;
    TickCount = 0;
    AnimFrame = 1;
    TargetY = 300.0;
    HudY = -1000.0;
    LevelTextX = 0.0;
    RecordsX = 0;
    CreditsShift = 0;
    ReadShift = 0;
    InfoShift = 0;
    RecordNames.Fill(std::string());
    RecordScores.Fill(0);
    GameOptions.Fill(0);
    MusicOn = false;
    Started = 0;
    PlayerSprite = nullptr;
}

}  // namespace zel
