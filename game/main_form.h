#pragma once

// game: the main form with its components, the global game state, the
// frame, the tick and the text layer, which every other game folder builds
// on. Uses platform and rtl (and the resources the asset generator builds in).
//
// The game's main form: the playfield with every component the game relies on
// and the handlers of its events. Each handler lives in the file of its own
// concern; main_form.cpp holds the creation, the small handlers and PlaySound,
// and the creation connects the handlers of this folder only. The handlers
// of the folders above (FormActivate in startup/, FormKeyDown, FormKeyPress
// and Button2Click in screens/, Button1Click in play/) are connected by their
// own folders, and startup/ connects them all when it creates the form.

#include <cstdint>
#include <string>
#include <string_view>

#include "game/canvas_text_output.h"
#include "game/drawn_frame.h"
#include "game/text_output.h"
#include "platform/controls/dx_draw.h"
#include "platform/core/object.h"
#include "platform/forms/application.h"
#include "platform/forms/control.h"
#include "platform/forms/dx_timer.h"
#include "platform/forms/form.h"
#include "platform/forms/timer.h"
#include "platform/input/dx_input.h"
#include "platform/pictures/image_list.h"
#include "platform/sound/dx_sound.h"
#include "platform/sound/media_player.h"
#include "platform/sound/wave_list.h"
#include "platform/sprites/sprite_engine.h"

namespace zel {

// A button that is never shown: an internal command whose click handler the
// code runs (Button1 spawns a wave, Button2 creates the permanent sprites).
struct THiddenButton : platform::TObject {
    platform::TNotifyEvent OnClick;
    void Click() { platform::Fire(OnClick, this); }
};

// A label that is never shown: its caption carries a text between handlers
// (Label1 carries the final score to the result dialog).
struct THiddenLabel {
    std::string Caption;
};

class TMainForm : public platform::TForm {
  public:
    explicit TMainForm(platform::TApplication& application);
    // The same with the input component reading from the given sources
    // (tests put a scripted keyboard and joystick in).
    TMainForm(platform::TApplication& application, platform::InputSources input);
    ~TMainForm() override;

    // Components, in the order the form declares them.
    platform::TDXDraw DXDraw;
    platform::TDXTimer DXTimer;
    platform::TDXSpriteEngine DXSpriteEngine;
    platform::TDXInput DXInput;
    platform::TDXImageList ImageList;
    platform::TDXSound DXSound;
    platform::TDXWaveList DXWaveList;
    platform::TTimer Timer1;
    platform::TMediaPlayer Mp1;
    THiddenLabel Label1;    // carries the final score to the result dialog
    THiddenButton Button1;  // internal command: spawns a level's wave
    THiddenButton Button2;  // internal command: creates the permanent sprites

    // Handlers.
    void FormCreate(platform::TObject* Sender);
    void FormActivate(platform::TObject* Sender);
    void FormClose(platform::TObject* Sender);
    void FormKeyDown(platform::TObject* Sender, std::uint16_t& Key, platform::TShiftState Shift);
    void FormKeyPress(platform::TObject* Sender, std::string& Key);
    void DXDrawInitialize(platform::TObject* Sender);
    void DXDrawFinalize(platform::TObject* Sender);
    void DXDrawKeyDown(platform::TObject* Sender, std::uint16_t& Key, platform::TShiftState Shift);
    void DXDrawKeyPress(platform::TObject* Sender, std::string& Key);
    void DXDrawMouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);
    void DXTimerTimer(platform::TObject* Sender, int LagCount);
    void DXTimerActivate(platform::TObject* Sender);
    void DXTimerDeactivate(platform::TObject* Sender);
    void Timer1Timer(platform::TObject* Sender);
    void Mp1Notify(platform::TMediaPlayer& Sender);
    void Button1Click(platform::TObject* Sender);
    void Button2Click(platform::TObject* Sender);

    // Where the text layer writes; nullptr puts the display's canvas back.
    void SetTextOutput(TextOutput* output);

  private:
    void DrawTextLayer(TextOutput& out);

    CanvasTextOutput canvas_output_{DXDraw};
    TextOutput* text_output_ = &canvas_output_;
    DrawnFrame drawn_frame_;  // what the back surface holds
    DrawnFrame next_frame_;
};

// The one main form, created first by the start-up routine.
extern TMainForm* MainForm;

// The game's one rule for a sound effect: nothing while the options switch
// sound effects off; otherwise the wave by name (case ignored), then the
// joystick's force-feedback effect "eff1".
void PlaySound(std::string_view name);

}  // namespace zel
