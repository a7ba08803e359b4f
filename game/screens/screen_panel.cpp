#include "game/screens/screen_panel.h"

#include <string>

#include "game/global_game_state.h"
#include "game/sprite_picture.h"

namespace zel {

namespace {

// Panels slide a fixed step per frame, whatever the frame's length.
constexpr double kSlideStep = 5;
constexpr double kHudStep = 1;
constexpr double kHudRestY = 520;
constexpr double kHudHiddenY = 800;
constexpr std::int32_t kShiftWhileAway = -100;

// Where a half-screen panel rests and where it hides, in X.
struct Half {
    double rest;
    double hidden;
};
constexpr Half kLeftHalf{0, -400};
constexpr Half kRightHalf{400, 800};

bool IsScreenState(TGameState state) {
    return state == gsCredits || state == gsReadScreen || state == gsInfoScreen ||
           state == gsRecords;
}

// One step from where the position is toward `bound`, taken only while the
// position is still short of it on the step's side: a panel stops exactly on
// its bound, and one lying beyond it (the HUD panel waiting at 810 below its
// hidden 800) is not pulled back. Returns whether it moved.
bool StepToward(double& position, double bound, double step) {
    const bool short_of_bound = step > 0 ? position < bound : position > bound;
    if (short_of_bound) position += step;
    return short_of_bound;
}

void SlideIn(double& x, Half half) {
    StepToward(x, half.rest, half.rest > half.hidden ? kSlideStep : -kSlideStep);
}
void SlideOut(double& x, Half half) {
    StepToward(x, half.hidden, half.hidden > half.rest ? kSlideStep : -kSlideStep);
}

// A half-screen panel slides in while the game is in its own state and out in
// the others. The title and the main menu stay where they are under the
// information screens (`stays_under_screens`). Returns whether the panel is in
// its own state, where it also shows its own picture.
bool SlideHalfPanel(TNSprite& panel, TGameState own_state, Half half, bool stays_under_screens) {
    if (GameState == own_state) {
        SlideIn(panel.X, half);
        return true;
    }
    if (!(stays_under_screens && IsScreenState(GameState))) SlideOut(panel.X, half);
    return false;
}

// An information screen: its shift is 400 minus its X in its own state (0
// once it rests in place) and -100 after any frame in another state, which
// keeps Enter from leaving the screen until it has slid fully in.
std::int32_t SlideInformationScreen(TNSprite& panel, TGameState own_state, const char* picture) {
    if (!SlideHalfPanel(panel, own_state, kRightHalf, false)) return kShiftWhileAway;
    ShowPicture(panel, picture);
    return static_cast<std::int32_t>(kRightHalf.rest - panel.X);
}

// The HUD panel rises during play and sinks in the menus and on the
// level-done screen; on the information screens (and after a game over) it
// stays where it is. HudY follows it whenever it moves, so before the first
// game, with the panel waiting below its hidden place, it keeps its start
// value.
void MoveHudPanel(TNSprite& panel) {
    if (GameState == gsPlaying) {
        ShowPicture(panel, "Panel" + std::to_string(Weapon));
        StepToward(panel.Y, kHudRestY, -kHudStep);
        HudY = panel.Y;
    } else if (!IsScreenState(GameState)) {
        if (StepToward(panel.Y, kHudHiddenY, kHudStep)) HudY = panel.Y;
    }
}

}  // namespace

// Each panel reads the state at the moment of its move and slides one step;
// its picture changes only in its own state, so a panel slides out showing
// what it showed last.
void TNSprite::Advance(int MoveCount) {
    TImageSprite::Advance(MoveCount);
    switch (PanelKind) {
        case 1:
            MoveHudPanel(*this);
            break;
        case 2:
            if (SlideHalfPanel(*this, gsMenu, kLeftHalf, true)) ShowPicture(*this, "q1");
            break;
        case 3:
            if (SlideHalfPanel(*this, gsMenu, kRightHalf, true))
                ShowPicture(*this, "rm" + std::to_string(MenuIndex));
            break;
        case 4:
            if (SlideHalfPanel(*this, gsPauseMenu, kRightHalf, false))
                ShowPicture(*this, "rb" + std::to_string(MenuIndex));
            break;
        case 5:
            if (SlideHalfPanel(*this, gsLevelDone, kLeftHalf, false)) ShowPicture(*this, "lvl1");
            LevelTextX = X;
            break;
        case 6:
            if (SlideHalfPanel(*this, gsLevelDone, kRightHalf, false)) ShowPicture(*this, "lvl2");
            break;
        case 8:
            CreditsShift = SlideInformationScreen(*this, gsCredits, "au1");
            break;
        case 9:
            ReadShift = SlideInformationScreen(*this, gsReadScreen, "read");
            break;
        case 11:
            InfoShift = SlideInformationScreen(*this, gsInfoScreen, "rb5");
            break;
        case 13:
            if (SlideHalfPanel(*this, gsRecords, kRightHalf, false)) ShowPicture(*this, "rb4");
            RecordsX = static_cast<std::int32_t>(X);
            break;
        default:  // 7, 10 and 12 have no role and never move
            break;
    }
}

}  // namespace zel
