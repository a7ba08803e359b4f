#include "game/global_game_state.h"

namespace zel {

TGameState GameState;
std::int32_t MenuIndex;
double Health;
std::int32_t Points;
std::int32_t Level;
OneBasedArray<std::int32_t, 3> Ammo;
std::int32_t Weapon;
std::int32_t ShieldTicks;
bool FireReady;
std::int32_t SwitchDelay;
bool CheatFlag;
bool EnemyFireOn;
std::int32_t TickCount;
std::int32_t AnimFrame;
double TargetY;
double HudY;
double LevelTextX;
std::int32_t RecordsX;
std::int32_t CreditsShift;
std::int32_t ReadShift;
std::int32_t InfoShift;
OneBasedArray<std::string, 10> RecordNames;
OneBasedArray<std::int32_t, 10> RecordScores;
OneBasedArray<std::int32_t, 10> GameOptions;
bool MusicOn;
std::int32_t Started;
TPlayerSprite* PlayerSprite;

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

namespace {

// The program starts from the same values that ResetGlobalGameState puts
// back, so they are written in one place. Defined after every global, so
// they all stand when it runs.
struct StartValues {
    StartValues() { ResetGlobalGameState(); }
};
const StartValues kStartValues;

}  // namespace

}  // namespace zel
