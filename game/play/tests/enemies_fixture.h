#pragma once

// The spine's main form with play's handlers connected, small pictures of
// every name the enemies, their shots, the bonuses and the player show, each
// kind of name with a size of its own so a test sees which picture gave a
// size, and a scripted random generator. Sounds are counted by the
// joystick's jolt that every played sound comes with.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/global_game_state.h"
#include "game/main_form.h"
#include "game/play/enemy.h"
#include "game/play/enemy_shot.h"
#include "game/play/player_sprite.h"
#include "game/play/wave.h"
#include "game/sprite_picture.h"
#include "game/tests/spine_fixture.h"
#include "platform/core/sdl_handles.h"
#include "platform/pictures/picture_errors.h"
#include "rtl/random.h"

namespace zel::testing {

// A generator whose draws the test decides and which records every call:
// the bound of each Random, kReseed for each Randomize.
class ScriptedRandom : public rtl::RandomGenerator {
  public:
    static constexpr std::int32_t kReseed = -1;

    std::int32_t Random(std::int32_t n) override {
        Calls.push_back(n);
        return Draw(n);
    }
    void Randomize() override { Calls.push_back(kReseed); }

    std::function<std::int32_t(std::int32_t)> Draw = [](std::int32_t) { return 0; };
    std::vector<std::int32_t> Calls;
};

class EnemiesTest : public zel::testing::SpineTest {
  protected:
    static constexpr int kUfoWidth = 40, kUfoHeight = 30;
    static constexpr int kOtherEnemyWidth = 24, kOtherEnemyHeight = 16;
    static constexpr int kPlayerWidth = 60, kPlayerHeight = 30;

    EnemiesTest() {
        zel::ConnectWaveCommand(*form);
        auto scripted = std::make_unique<ScriptedRandom>();
        random = scripted.get();
        saved_random_ = rtl::ReplaceRandomGenerator(std::move(scripted));
        AddPictures();
    }
    ~EnemiesTest() override { rtl::ReplaceRandomGenerator(std::move(saved_random_)); }

    platform::TDXSpriteEngine& Engine() { return form->DXSpriteEngine; }

    // An enemy as the wave leaves it, at the given place.
    zel::TMonoSprite& NewEnemy(int kind, int speed, double x, double y = 200) {
        auto* enemy = Engine().Create<zel::TMonoSprite>();
        zel::ShowPicture(*enemy, "Ufo1");
        enemy->EnemyKind = kind;
        enemy->Speed = speed;
        enemy->X = x;
        enemy->Y = y;
        enemy->SetZ(2);
        zel::TakePictureSize(*enemy);
        return *enemy;
    }

    // An enemy shot in flight, as its enemy fires it.
    zel::TVSprite& NewShot(int shooter_kind, double x, double y = 200) {
        auto* shot = Engine().Create<zel::TVSprite>();
        shot->PixelCollision = true;
        shot->SetZ(2);
        shot->X = x;
        shot->Y = y;
        shot->ShooterKind = shooter_kind;
        zel::ShowPicture(*shot, "PULA2");
        zel::TakePictureSize(*shot);
        return *shot;
    }

    zel::TPlayerSprite& NewPlayer(double x, double y) {
        auto* player = Engine().Create<zel::TPlayerSprite>();
        zel::PlayerSprite = player;
        zel::ShowPicture(*player, "Player2");
        player->X = x;
        player->Y = y;
        player->SetZ(1);
        zel::TakePictureSize(*player);
        return *player;
    }

    // Moves one sprite alone, so the player's and other sprites' own rules
    // stay out of the test.
    static void Moves(platform::TSprite& sprite, int count, int lag_ms = 16) {
        for (int i = 0; i < count; ++i) sprite.Advance(lag_ms);
    }

    // The name of the picture the sprite shows, as the image list spells it.
    static std::string Picture(const platform::TImageSprite& sprite) {
        return sprite.ImageItem ? sprite.ImageItem->Name() : std::string("(none)");
    }
    // The image list's spelling of a name looked up without regard to case.
    static std::string Named(const std::string& name) { return zel::PictureByName(name)->Name(); }

    // Removes every sprite, as between the cases of a table.
    void Clear() {
        for (int i = Engine().Count() - 1; i >= 0; --i) Engine().Items(i)->MarkDead();
        Engine().Dead();
    }

    std::size_t Sounds() const { return joystick->played.size(); }

    // The sprites of one class, in creation order.
    template <class T>
    std::vector<T*> All() {
        std::vector<T*> found;
        for (int i = 0; i < Engine().Count(); ++i)
            if (auto* s = dynamic_cast<T*>(Engine().Items(i))) found.push_back(s);
        return found;
    }

    ScriptedRandom* random = nullptr;

  private:
    void AddPicture(const std::string& name, int width, int height) {
        platform::TPictureCollectionItem* item = nullptr;
        try {
            item = form->ImageList.Items.Find(name);
        } catch (const platform::EPictureCollectionError&) {
            item = &form->ImageList.Items.Add(name, true, 0);
        }
        platform::SurfacePtr picture(
            SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_XRGB8888));
        SDL_FillRect(picture.get(), nullptr, 0xFFFFFF);
        item->SetPicture(std::move(picture));
    }

    void AddPictures() {
        AddPicture("Ufo1", kUfoWidth, kUfoHeight);
        for (const char* prefix : zel::EnemyImages)
            for (int frame = 1; frame <= 3; ++frame)
                if (std::string(prefix) + std::to_string(frame) != "Ufo1")
                    AddPicture(prefix + std::to_string(frame), kOtherEnemyWidth, kOtherEnemyHeight);
        for (int frame = 1; frame <= 9; ++frame) {
            AddPicture("b" + std::to_string(frame), 30, 30);
            AddPicture("bo" + std::to_string(frame), 36, 36);
        }
        for (int picture = 2; picture <= 7; ++picture)
            AddPicture("PULA" + std::to_string(picture), 10 + picture, 4);
        for (int stage = 1; stage <= 6; ++stage) AddPicture("bb" + std::to_string(stage), 20, 20);
        for (int kind = 1; kind <= 4; ++kind)
            AddPicture("bon" + std::to_string(kind) + "1", 16 + kind, 12);
        AddPicture("Player2", kPlayerWidth, kPlayerHeight);
    }

    std::unique_ptr<rtl::RandomGenerator> saved_random_;
};

}  // namespace zel::testing
