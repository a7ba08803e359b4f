#pragma once
// Drawing routines of the game's pictures. Each draws onto a transparent
// canvas of the picture's size; frame numbers run from 1.
#include "assets/generator/cairo_handles.h"

namespace zel_assets {

// Sizes the game's rules rely on.
inline constexpr int kPlayerWidth = 100, kPlayerHeight = 50;
inline constexpr int kEnemyWidth = 96, kEnemyHeight = 64;  // "Ufo1", the largest enemy picture
inline constexpr int kScreenWidth = 400, kScreenHeight = 600;
inline constexpr int kHudWidth = 800, kHudHeight = 80;

// Player ship, plain or inside its shield.
void DrawPlayer(cairo_t* cr, int frame, bool shielded);

// Enemies by kind 0 to 8, facing left.
void DrawEnemy(cairo_t* cr, int kind, int frame);

// Player shots: 0 basic, 1 piercing, 2 homing, 3 the shield's charge.
void DrawPlayerShot(cairo_t* cr, int weapon, int width, int height);
// Enemy shots by picture number 2 to 7 ("PULA2" ... "PULA7").
void DrawEnemyShot(cairo_t* cr, int number, int width, int height);

// Explosions, steps 1 to 9: fire ("b") and plasma ("bo"); the burst of an
// enemy shot on the player, steps 1 to 6 ("bb").
void DrawFireExplosion(cairo_t* cr, int step, int size);
void DrawPlasmaExplosion(cairo_t* cr, int step, int size);
void DrawBurst(cairo_t* cr, int step, int size);

// Bonus capsules: kind 1 health, 2 to 4 ammunition of weapons 1 to 3.
void DrawBonus(cairo_t* cr, int kind, int frame, int size);
void DrawStar(cairo_t* cr);

// HUD panel with weapon `selected` marked.
void DrawHud(cairo_t* cr, int selected);

// Screens of 400 x 600.
void DrawTitle(cairo_t* cr);
void DrawMainMenu(cairo_t* cr, int highlighted);
void DrawPauseMenu(cairo_t* cr, int highlighted);
void DrawRecordsBoard(cairo_t* cr);
void DrawInfoScreen(cairo_t* cr);
void DrawStoryScreen(cairo_t* cr);
void DrawLevelDoneLeft(cairo_t* cr);
void DrawLevelDoneRight(cairo_t* cr);
void DrawCredits(cairo_t* cr);

// The loading picture (637 x 477) and the result dialog's banner (300 x 150).
void DrawIntro(cairo_t* cr);
void DrawBanner(cairo_t* cr);

}  // namespace zel_assets
