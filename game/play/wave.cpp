#include "game/play/wave.h"

#include <string>

#include "game/global_game_state.h"
#include "game/play/bonus.h"
#include "game/play/enemy.h"
#include "game/sprite_picture.h"
#include "rtl/random.h"

namespace zel {

namespace {

constexpr int kEnemiesPerWave = 501;

// Bonuses lie ahead of the player, farther out the higher the level.
void CreateBonus(platform::TDXSpriteEngine& engine) {
    auto* bonus = engine.Create<TBonSprite>();
    bonus->Y = 100 + rtl::Random(400);
    const std::int32_t x = rtl::Random(10000) + Level * 1000;
    bonus->X = x;
    bonus->PixelCollision = true;
    bonus->BonusKind = 1 + rtl::Random(4);
    ShowPicture(*bonus, "bon" + std::to_string(bonus->BonusKind) + "1");
    bonus->SetZ(1);
    TakePictureSize(*bonus);
}

// Faster enemies start farther out, so the kinds arrive mixed. Every enemy
// has the size of "Ufo1", whatever its kind. Its Y lies above the playfield
// until its first move in play puts it on its path.
void CreateEnemy(platform::TDXSpriteEngine& engine) {
    auto* enemy = engine.Create<TMonoSprite>();
    ShowPicture(*enemy, "Ufo1");
    enemy->EnemyKind = rtl::Random(Level);
    enemy->Speed = (1 + rtl::Random(4)) * (enemy->EnemyKind + 1);
    const std::int32_t x = rtl::Random(30000) + enemy->Speed * enemy->Speed * 1000 +
                           enemy->EnemyKind * 100 - Level * 100;
    enemy->X = x;
    enemy->BlastFrame = 1;
    enemy->BlastTick = 0;
    enemy->FireTimer = rtl::Random(10);
    rtl::Randomize();
    enemy->Y = rtl::Random(800) - 1000;
    enemy->Exploding = false;
    enemy->PhaseOffset = rtl::Random(1000);
    enemy->SetZ(2);
    TakePictureSize(*enemy);
    enemy->Phase = 0;
}

}  // namespace

// The level's wave: 2 x Level + 1 bonuses, then the 501 enemies, drawn from
// the kinds 0 to Level - 1. The previous wave has already removed itself.
void TMainForm::Button1Click(platform::TObject*) {
    rtl::Randomize();
    for (int i = 0; i < 2 * Level + 1; ++i) CreateBonus(DXSpriteEngine);
    for (int i = 0; i < kEnemiesPerWave; ++i) CreateEnemy(DXSpriteEngine);
}

void ConnectWaveCommand(TMainForm& form) {
    form.Button1.OnClick = [&form](platform::TObject* sender) { form.Button1Click(sender); };
}

}  // namespace zel
