// The global game state as the program starts with it: read before anything
// in this process has called ResetGlobalGameState, which every other test
// calls first. Keep this the only test of its program, so that nothing runs
// before it.

#include <gtest/gtest.h>

#include <string>

#include "game/global_game_state.h"

namespace {

TEST(ProgramStartValues, TheGlobalsStartAsTheProgramNeedsThem) {
    struct Value {
        const char* name;
        double held;
        double start;
    };
    const auto value = [](const char* name, double held, double start) {
        return Value{name, held, start};
    };
    const Value values[] = {
        value("GameState", zel::GameState, zel::gsMenu),
        value("MenuIndex", zel::MenuIndex, 1),
        value("Health", zel::Health, 100.0),
        value("Points", zel::Points, 0),
        value("Level", zel::Level, 0),
        value("Weapon", zel::Weapon, 1),
        value("ShieldTicks", zel::ShieldTicks, 0),
        value("FireReady", zel::FireReady, true),
        value("SwitchDelay", zel::SwitchDelay, 0),
        value("CheatFlag", zel::CheatFlag, false),
        value("EnemyFireOn", zel::EnemyFireOn, false),
        value("TickCount", zel::TickCount, 0),
        value("AnimFrame", zel::AnimFrame, 1),
        value("TargetY", zel::TargetY, 300.0),
        value("HudY", zel::HudY, -1000.0),
        value("LevelTextX", zel::LevelTextX, 0.0),
        value("RecordsX", zel::RecordsX, 0),
        value("CreditsShift", zel::CreditsShift, 0),
        value("ReadShift", zel::ReadShift, 0),
        value("InfoShift", zel::InfoShift, 0),
        value("MusicOn", zel::MusicOn, false),
        value("Started", zel::Started, 0),
    };
    for (const Value& v : values) EXPECT_EQ(v.held, v.start) << v.name;
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(zel::Ammo[i], 0) << "Ammo " << i;
    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(zel::RecordNames[k], std::string()) << "RecordNames " << k;
        EXPECT_EQ(zel::RecordScores[k], 0) << "RecordScores " << k;
        EXPECT_EQ(zel::GameOptions[k], 0) << "GameOptions " << k;
    }
    EXPECT_EQ(zel::PlayerSprite, nullptr);
}

}  // namespace
