#include "game/play/player_sprite.h"

#include <cstdint>
#include <string>

#include "game/global_game_state.h"
#include "game/main_form.h"
#include "game/play/enemy.h"
#include "game/play/enemy_hit.h"
#include "game/play/player_shot.h"
#include "game/records/result_dialog.h"
#include "game/round_half_even.h"
#include "game/sprite_picture.h"
#include "platform/input/input_states.h"

namespace zel {

namespace {

constexpr double kKeyboardStep = 0.3 * 1.2;  // pixels per millisecond
constexpr double kTop = 20, kBottom = 450, kLeft = 0, kRight = 700;
constexpr double kContactDamage = 0.1;      // per frame of overlap
constexpr std::int32_t kShieldLength = 50;  // ticks of 100 ms
constexpr std::int32_t kShieldWeapon = 3;

bool Held(platform::TDXInputState state) {
    return MainForm->DXInput.InputStates().Contains(state);
}

// The bounds are tested before the step and the step is not cut at them, so
// one step may end a little past a bound.
void MoveByKeys(TPlayerSprite& player, int MoveCount) {
    const double step = MoveCount * kKeyboardStep;
    if (Held(platform::InputUp) && player.Y > kTop) player.Y = player.Y - step;
    if (Held(platform::InputDown) && player.Y < kBottom) player.Y = player.Y + step;
    if (Held(platform::InputLeft) && player.X > kLeft) player.X = player.X - step;
    if (Held(platform::InputRight) && player.X < kRight) player.X = player.X + step;
}

// A shot leaves from the player's nose, at the player's Y, and first moves
// in the next frame.
void Fire(const TPlayerSprite& player, std::int32_t kind, int z, const std::string& picture) {
    auto* shot = player.Engine().Create<TArmoSprite>();
    shot->PixelCollision = true;
    shot->SetZ(z);
    const int picture_width = player.ImageItem ? player.ImageItem->Width() : 0;
    shot->X = player.X + picture_width - 50;
    shot->Y = player.Y;
    ShowPicture(*shot, picture);
    TakePictureSize(*shot);
    FireReady = false;
    shot->ShotKind = kind;
}

void FireBasicShot(const TPlayerSprite& player) {
    Fire(player, 0, 2, "Pula1");
    PlaySound("shoot");
}

void FireSpecialShot(const TPlayerSprite& player) {
    const std::string weapon = std::to_string(Weapon);
    Fire(player, 200 + Weapon, 1, "PUS" + weapon);
    Ammo[Weapon] = Ammo[Weapon] - 1;
    PlaySound("shoot" + weapon);
}

// Button 3 steps the weapon once every two ticks while held; past the
// shield it comes round to the piercing shot.
void SwitchWeapon() {
    if (Held(platform::InputButton3) && SwitchDelay == 2) {
        Weapon = Weapon + 1;
        SwitchDelay = 0;
    }
    if (Weapon == 4) Weapon = 1;
}

// The shield costs ammunition but leaves firing armed; the shot fired just
// before it in the same frame has cleared FireReady already.
void UseSpecialWeapon(const TPlayerSprite& player) {
    if (!Held(platform::InputButton2)) return;
    if (FireReady && Ammo[Weapon] > 0 && Weapon < kShieldWeapon) FireSpecialShot(player);
    if (FireReady && Ammo[Weapon] > 0 && Weapon == kShieldWeapon && ShieldTicks <= 0) {
        ShieldTicks = kShieldLength;
        Ammo[kShieldWeapon] = Ammo[kShieldWeapon] - 1;
    }
}

void ShowPlayerPicture(TPlayerSprite& player) {
    if (ShieldTicks <= 0 && AnimFrame >= 1 && AnimFrame <= 3)
        ShowPicture(player, "player" + std::to_string(AnimFrame));
    if (ShieldTicks > 0) ShowPicture(player, "playerg" + std::to_string(AnimFrame));
}

// Each level passed adds a bonus: 500 * L * (L - 1) - 1 at level L, nothing
// at level 1. Worked in 32 bits, wrapping as the stored scores do.
std::int32_t FinalScore() {
    const std::int64_t level_bonus = (static_cast<std::int64_t>(Level - 1) * 1000 * Level - 1) / 2;
    return static_cast<std::int32_t>(static_cast<std::int64_t>(Points) + level_bonus);
}

// A score that beats the tenth place is entered in the result dialog; both
// timers stop first so that no frame or tick runs while it is open. The
// main form's next activation starts them again. A game with the cheat is
// never recorded.
void EndGame(TPlayerSprite& player) {
    MainForm->Label1.Caption = std::to_string(FinalScore());
    ShowPicture(player, "b" + std::to_string(AnimFrame));
    AnimFrame = 1;
    MusicOn = false;
    MainForm->Mp1.Stop();
    if (CheatFlag) {
        GameState = gsRecords;
        CheatFlag = false;
        return;
    }
    const bool new_record = std::stoi(MainForm->Label1.Caption) > RecordScores[10];
    GameState = gsRecords;
    if (!new_record) return;
    MainForm->Timer1.SetEnabled(false);
    MainForm->DXTimer.SetEnabled(false);
    Form2->ShowModal();
}

}  // namespace

// Each enemy overlapping the player costs health (unless shielded) and is
// scored once per frame of the overlap, exploding or not.
void TPlayerSprite::Collided(platform::TSprite* Sprite, bool& Done) {
    if (auto* enemy = dynamic_cast<TMonoSprite*>(Sprite)) {
        if (ShieldTicks <= 0 && Health > 0) Health = Health - kContactDamage;
        EnemyHit(enemy);
    }
    Done = false;
}

// A deflected joystick moves the player alone, without bounds, and nothing
// else of the keyboard path runs in that frame.
void TPlayerSprite::Advance(int MoveCount) {
    if (GameState != gsPlaying) return;
    TImageSprite::Advance(MoveCount);
    const int jx = MainForm->DXInput.Joystick.X();
    const int jy = MainForm->DXInput.Joystick.Y();
    if (jx != 0 || jy != 0) {
        X = X + jx / 1000.0 * MoveCount;
        Y = Y + jy / 1000.0 * MoveCount;
    } else {
        if (Health > 0) {
            MoveByKeys(*this, MoveCount);
            if (Held(platform::InputButton1) && FireReady) FireBasicShot(*this);
        }
        SwitchWeapon();
        UseSpecialWeapon(*this);
        ShowPlayerPicture(*this);
    }
    if (RoundHalfEven(Health) <= 0) EndGame(*this);
    CheckCollisions();
}

}  // namespace zel
