#pragma once

// The headless game's main form with a scripted keyboard and joystick,
// play's handlers connected, small pictures for the player, its shots, the
// enemies and the bonuses, an opened music file and a result dialog that
// closes at once. The player and
// other sprites are placed by the test; frames move every sprite but the
// enemies (whose own flight is not under test here) in creation order. Every
// hit on an enemy is recorded instead of scored.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/global_game_state.h"
#include "game/main_form.h"
#include "game/play/bonus.h"
#include "game/play/enemy.h"
#include "game/play/enemy_hit.h"
#include "game/play/player_shot.h"
#include "game/play/player_sprite.h"
#include "game/play/wave.h"
#include "game/records/result_dialog.h"
#include "game/sprite_picture.h"
#include "game/tests/spine_fixture.h"
#include "platform/core/sdl_handles.h"
#include "platform/input/tests/fake_joystick.h"

namespace zel::testing {

// What the result dialog saw while it was open.
struct DialogVisit {
    bool timer1_enabled;
    bool frame_timer_enabled;
    zel::TGameState state;
    std::string final_score;
};

class PlayerTest : public ::testing::Test, public ScriptedInput, public HeadlessGame {
  protected:
    static constexpr int kPlayerWidth = 60, kPlayerHeight = 30;
    static constexpr int kShotWidth = 10, kShotHeight = 4;
    static constexpr int kEnemySize = 40;
    // Bonus pictures differ in size by kind, so a test sees which gave a size.
    static constexpr int BonusSize(int kind) { return 18 + kind; }

    PlayerTest() : HeadlessGame("zel_player_", Sources()) {
        joystick->reading.present = true;
        zel::ConnectWaveCommand(*main);
        dialog_ = std::make_unique<zel::TForm2>(*app);
        zel::Form2 = dialog_.get();
        dialog_->OnActivate = [this](platform::TObject*) { CloseDialog(); };
        AddPictures();
        OpenMusic(zel::testing::SilentWave(1000));
        zel::GameState = zel::gsPlaying;
        zel::Level = 1;
    }

    ~PlayerTest() override {
        zel::Form2 = nullptr;
        dialog_.reset();
    }

    zel::TMainForm& Form() { return *main; }
    platform::TDXSpriteEngine& Engine() { return main->DXSpriteEngine; }

    // The player as the permanent sprites create it, at (x, y).
    zel::TPlayerSprite& CreatePlayer(double x = 100, double y = 280) {
        zel::PlayerSprite = Engine().Create<zel::TPlayerSprite>();
        zel::ShowPicture(*zel::PlayerSprite, "player2");
        zel::PlayerSprite->SetZ(1);
        zel::TakePictureSize(*zel::PlayerSprite);
        zel::PlayerSprite->X = x;
        zel::PlayerSprite->Y = y;
        return *zel::PlayerSprite;
    }
    zel::TPlayerSprite& Player() { return *zel::PlayerSprite; }

    zel::TMonoSprite& CreateEnemy(double x, double y, std::int32_t kind = 0) {
        auto* enemy = Engine().Create<zel::TMonoSprite>();
        zel::ShowPicture(*enemy, "Ufo1");
        zel::TakePictureSize(*enemy);
        enemy->PixelCollision = true;
        enemy->EnemyKind = kind;
        enemy->X = x;
        enemy->Y = y;
        return *enemy;
    }

    zel::TArmoSprite& CreateShot(double x, double y, std::int32_t kind = 0) {
        auto* shot = Engine().Create<zel::TArmoSprite>();
        zel::ShowPicture(*shot, kind == 0 ? "Pula1" : "PUS" + std::to_string(kind - 200));
        zel::TakePictureSize(*shot);
        shot->PixelCollision = true;
        shot->ShotKind = kind;
        shot->X = x;
        shot->Y = y;
        return *shot;
    }

    zel::TBonSprite& CreateBonus(double x, double y, std::int32_t kind = 1) {
        auto* bonus = Engine().Create<zel::TBonSprite>();
        bonus->BonusKind = kind;
        zel::ShowPicture(*bonus, "Bon" + std::to_string(kind) + "1");
        zel::TakePictureSize(*bonus);
        bonus->PixelCollision = true;
        bonus->X = x;
        bonus->Y = y;
        return *bonus;
    }

    // The shots alive in the engine, in the order they were fired.
    std::vector<zel::TArmoSprite*> Shots() const {
        std::vector<zel::TArmoSprite*> shots;
        for (int i = 0; i < main->DXSpriteEngine.Count(); ++i)
            if (auto* shot = dynamic_cast<zel::TArmoSprite*>(main->DXSpriteEngine.Items(i)))
                shots.push_back(shot);
        return shots;
    }

    // One frame: the input refresh, the move pass over every sprite that
    // exists when it starts (enemies keep their place), and the purge.
    void Frame(int lag_ms = 16) {
        main->DXInput.Update();
        const int count = Engine().Count();
        for (int i = 0; i < count; ++i) {
            platform::TSprite* sprite = Engine().Items(i);
            if (dynamic_cast<zel::TMonoSprite*>(sprite) == nullptr) sprite->Advance(lag_ms);
        }
        Engine().Dead();
    }
    void Frames(int count, int lag_ms = 16) {
        for (int i = 0; i < count; ++i) Frame(lag_ms);
    }
    void Tick() { main->Timer1Timer(&main->Timer1); }

    void Hold(SDL_Scancode key) { held.insert(key); }
    void Release(SDL_Scancode key) { held.erase(key); }
    // Raw stick axes, -32768 to 32767.
    void Stick(int x, int y) { joystick->reading.axes = {x, y, 0}; }

    // Sounds played: every sound effect also starts the joystick's jolt.
    std::size_t Sounds() const { return joystick->played.size(); }

    std::vector<DialogVisit> dialog_visits;

  private:
    void CloseDialog() {
        dialog_visits.push_back({main->Timer1.Enabled(), main->DXTimer.Enabled(), zel::GameState,
                                 main->Label1.Caption});
        dialog_->SetModalResult(platform::mrOk);
    }

    void AddPicture(const std::string& name, int width, int height) {
        platform::TPictureCollectionItem& item = *main->ImageList.Items.Find(name);
        platform::SurfacePtr picture(
            SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_XRGB8888));
        SDL_FillRect(picture.get(), nullptr, 0xFFFFFF);
        item.SetPicture(std::move(picture));
    }

    void AddPictures() {
        for (const std::string frame : {"1", "2", "3"}) {
            AddPicture("player" + frame, kPlayerWidth, kPlayerHeight);
            AddPicture("playerg" + frame, kPlayerWidth, kPlayerHeight);
            AddPicture("b" + frame, kPlayerWidth, kPlayerHeight);
            for (const std::string kind : {"1", "2", "3", "4"})
                AddPicture("bon" + kind + frame, BonusSize(std::stoi(kind)),
                           BonusSize(std::stoi(kind)));
        }
        AddPicture("Pula1", kShotWidth, kShotHeight);
        AddPicture("PUS1", kShotWidth, kShotHeight);
        AddPicture("PUS2", kShotWidth, kShotHeight);
        AddPicture("Ufo1", kEnemySize, kEnemySize);
    }

    std::unique_ptr<zel::TForm2> dialog_;
};

}  // namespace zel::testing
