#include "game/screens/permanent_sprites.h"

#include <array>

#include "game/global_game_state.h"
#include "game/main_form.h"
#include "game/play/player_sprite.h"
#include "game/screens/screen_panel.h"
#include "game/screens/star.h"
#include "game/sprite_picture.h"
#include "rtl/random.h"

namespace zel {

namespace {

constexpr int kStarCount = 301;

// Where each screen panel starts, by PanelKind 1..13. Every panel starts
// hidden; the kinds without a role (7, 10, 12) stay out of view for good.
struct PanelStart {
    const char* picture;
    double x;
    double y;
    int z;
};

constexpr std::array<PanelStart, 13> kPanelStarts = {{
    {"panel1", 0, 810, 3},  // 1 HUD panel
    {"q1", -400, 0, 3},     // 2 title, left half
    {"q1", 800, 0, 3},      // 3 main menu, right half
    {"rb1", 800, 0, 3},     // 4 pause menu, right half
    {"lvl1", -400, 0, 3},   // 5 level done, left half
    {"rm1", 800, 0, 3},     // 6 level done, right half
    {"panel1", 0, 810, 3},  // 7 no role
    {"q1", 800, 0, 5},      // 8 credits
    {"q1", 800, 0, 5},      // 9 read screen
    {"q1", -400, 0, 5},     // 10 no role
    {"rb4", 800, 0, 5},     // 11 info screen
    {"panel1", 0, 810, 3},  // 12 no role
    {"rb1", 800, 0, 5},     // 13 records
}};

// Stars lie from the generator's fixed start state (nothing seeds it before
// the first wave), so the field is the same at every start. Two draws summed
// for X crowd the stars toward the middle of the field.
void CreateStars(platform::TDXSpriteEngine& engine) {
    for (int i = 0; i < kStarCount; ++i) {
        auto* star = engine.Create<TNewSprite>();
        ShowPicture(*star, "star");
        const std::int32_t x = rtl::Random(400) + rtl::Random(400);
        star->X = x;
        star->Y = rtl::Random(600);
        star->SetZ(-2);
        star->Speed = rtl::Random(10);
        TakePictureSize(*star);
    }
}

void CreatePanels(platform::TDXSpriteEngine& engine) {
    for (int kind = 1; kind <= static_cast<int>(kPanelStarts.size()); ++kind) {
        auto* panel = engine.Create<TNSprite>();
        panel->PanelKind = kind;
        const PanelStart& start = kPanelStarts[static_cast<std::size_t>(kind - 1)];
        ShowPicture(*panel, start.picture);
        panel->X = start.x;
        panel->Y = start.y;
        panel->SetZ(start.z);
        TakePictureSize(*panel);
    }
}

void CreatePlayer(platform::TDXSpriteEngine& engine) {
    PlayerSprite = engine.Create<TPlayerSprite>();
    PlayerSprite->Y = 280;
    ShowPicture(*PlayerSprite, "player2");
    PlayerSprite->SetZ(1);
    TakePictureSize(*PlayerSprite);
}

}  // namespace

void TMainForm::Button2Click(platform::TObject*) {
    CreateStars(DXSpriteEngine);
    CreatePanels(DXSpriteEngine);
    CreatePlayer(DXSpriteEngine);
}

void ConnectPermanentSprites(TMainForm& form) {
    form.Button2.OnClick = [&form](platform::TObject* sender) { form.Button2Click(sender); };
}

}  // namespace zel
