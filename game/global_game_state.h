#pragma once

// Every variable of the game's shared state, in one place. The game's rules
// (frame, tick, start-up, keys, the sprites' moves) read and write these
// directly; each sprite keeps only its own fields, and the forms hold only
// their components.

#include <array>
#include <cstdint>
#include <string>

#include "game/one_based_array.h"

namespace zel {

class TPlayerSprite;

// What the game shows and which keys do what. The values 6, 8 and 9 never
// occur.
enum TGameState : std::int32_t {
    gsMenu = 0,
    gsPlaying = 1,
    gsPauseMenu = 2,
    gsLevelDone = 3,
    gsCredits = 4,
    gsReadScreen = 5,
    gsInfoScreen = 7,
    gsRecords = 10,
};

// Entries of `GameOptions`, as the options file orders them.
enum GameOption : int {
    FpsOff = 1,
    MusicOff = 2,
    SoundOff = 3,
    BitDepth = 4,
    FullScreen = 5,
};

extern TGameState GameState;    // current screen or mode
extern std::int32_t MenuIndex;  // highlighted item: 1..6 main menu, 1..3 pause menu
extern double Health;           // shown rounded; the game ends when it rounds to 0 or less
extern std::int32_t Points;     // points scored in the current level
extern std::int32_t Level;      // 0 until the first new game, then 1..9
extern OneBasedArray<std::int32_t, 3> Ammo;  // charges of special weapons 1..3
extern std::int32_t Weapon;                  // selected special weapon, 1..3
extern std::int32_t ShieldTicks;             // shielded while above 0; counted down to -1
extern bool FireReady;             // a shot may be fired; each shot clears it, each tick sets it
extern std::int32_t SwitchDelay;   // weapon-switch delay, raised by the tick up to 2
extern bool CheatFlag;             // the cheat key was used in this game
extern bool EnemyFireOn;           // enemies may fire (from the tenth tick on)
extern std::int32_t TickCount;     // 100 ms ticks since the main form was created
extern std::int32_t AnimFrame;     // animation frame 1, 2, 3
extern double TargetY;             // Y the homing shots steer towards
extern double HudY;                // Y of the HUD panel
extern double LevelTextX;          // X of the left level-done picture
extern std::int32_t RecordsX;      // X of the records panel
extern std::int32_t CreditsShift;  // 400 - credits panel X in gsCredits, else -100
extern std::int32_t ReadShift;     // the same for the read screen
extern std::int32_t InfoShift;     // the same for the info screen
// Names of record places 1..10 as the records file holds them: bytes in code
// page 1251 (the text layer converts them for the screen).
extern OneBasedArray<std::string, 10> RecordNames;
extern OneBasedArray<std::int32_t, 10> RecordScores;
// The options file's values; index with `GameOption` (6..10 carry no meaning).
extern OneBasedArray<std::int32_t, 10> GameOptions;
extern bool MusicOn;                 // the music keeps looping
extern std::int32_t Started;         // the first activation's loading has begun
extern TPlayerSprite* PlayerSprite;  // the one player sprite, owned by the sprite engine

// Picture-name prefixes by enemy kind 0..8.
inline constexpr std::array<const char*, 9> EnemyImages = {"Ufo",  "nex", "Disp", "Bss", "sdsa",
                                                           "hunt", "bug", "gad",  "bos"};

// Puts every variable back to its value before the main form exists, so each
// test starts from the same state a fresh program does.
void ResetGlobalGameState();

}  // namespace zel
