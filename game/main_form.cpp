#include "game/main_form.h"

#include "game/built_in_resources.h"
#include "game/global_game_state.h"
#include "game/image_list_items.h"
#include "game/input_bindings.h"

namespace zel {

TMainForm* MainForm = nullptr;

TMainForm::TMainForm(platform::TApplication& application)
    : TMainForm(application, platform::InputSources{}) {}

TMainForm::TMainForm(platform::TApplication& application, platform::InputSources input)
    : TForm(application, 803, 572),
      DXDraw(*this, application.GetClock()),
      DXTimer(application),
      DXInput(std::move(input)),
      DXWaveList(DXSound),
      Timer1(application) {
    // The first activation of the application puts the title in its place.
    SetCaption("Zelorian Blitz По - русски !");
    Color = platform::clBlack;

    DXDraw.AlignToClient();
    DXDraw.Options = {platform::doFlip, platform::doSelectDriver};
    DXDraw.AddSurfaceBuilder(
        [this](const SDL_PixelFormat& format) { ImageList.BuildDisplaySurfaces(format); });
    DXDraw.OnInitialize = [this](platform::TObject* sender) { DXDrawInitialize(sender); };
    DXDraw.OnFinalize = [this](platform::TObject* sender) { DXDrawFinalize(sender); };
    DXDraw.OnKeyDown = [this](platform::TObject* sender, std::uint16_t& key,
                              platform::TShiftState shift) { DXDrawKeyDown(sender, key, shift); };
    DXDraw.OnKeyPress = [this](platform::TObject* sender, std::string& key) {
        DXDrawKeyPress(sender, key);
    };
    DXDraw.OnMouseMove = [this](platform::TObject* sender, platform::TShiftState shift, int x,
                                int y) { DXDrawMouseMove(sender, shift, x, y); };

    DXTimer.OnTimer = [this](platform::TObject* sender, int lag_count) {
        DXTimerTimer(sender, lag_count);
    };
    DXTimer.OnActivate = [this](platform::TObject* sender) { DXTimerActivate(sender); };
    DXTimer.OnDeactivate = [this](platform::TObject* sender) { DXTimerDeactivate(sender); };

    BindInput(DXInput);
    AddImageListItems(ImageList.Items);
    LoadBuiltInPictures(ImageList.Items);
    LoadBuiltInWaves(DXWaveList);

    Timer1.SetInterval(100);
    Timer1.OnTimer = [this](platform::TObject* sender) { Timer1Timer(sender); };

    Mp1.FileName = "Data\\All_mp3\\Music.MP3";
    Mp1.OnNotify = [this](platform::TMediaPlayer& sender) { Mp1Notify(sender); };

    Label1.Caption = "100";

    OnClose = [this](platform::TObject* sender) { FormClose(sender); };

    // The form's OnCreate: runs once the components stand, before any other
    // form exists; an error in it is shown like any handler's.
    application.Guard([this] { FormCreate(this); });
}

TMainForm::~TMainForm() = default;

void TMainForm::SetTextOutput(TextOutput* output) {
    text_output_ = output ? output : &canvas_output_;
}

// The display is true colour only, so no palette is built.
void TMainForm::FormCreate(platform::TObject*) {
    ShieldTicks = 0;
    Started = 0;
    TickCount = 0;
    CheatFlag = false;
    Weapon = 1;
    TargetY = 300.0;
    DXDraw.SetCursorHidden(true);
    Points = 0;
    Health = 100.0;
    FireReady = true;
    MenuIndex = 1;
}

void TMainForm::FormClose(platform::TObject*) {
    DXTimer.SetEnabled(false);
}

void TMainForm::DXDrawInitialize(platform::TObject*) {
    DXTimer.SetEnabled(true);
}

void TMainForm::DXDrawFinalize(platform::TObject*) {
    DXTimer.SetEnabled(false);
}

// The display never takes the keyboard focus, so these only hand a key that
// reaches it to the form's own handling, which runs it once.
void TMainForm::DXDrawKeyDown(platform::TObject*, std::uint16_t& Key, platform::TShiftState Shift) {
    KeyDown(Key, Shift);
}

void TMainForm::DXDrawKeyPress(platform::TObject*, std::string& Key) {
    KeyPress(Key);
}

void TMainForm::DXDrawMouseMove(platform::TObject*, platform::TShiftState, int, int) {
    DXDraw.SetCursorHidden(true);
}

// Nothing pauses while another application has the focus: the caption only
// says so.
void TMainForm::DXTimerActivate(platform::TObject*) {
    SetCaption(Application().Title());
}

void TMainForm::DXTimerDeactivate(platform::TObject*) {
    SetCaption(Application().Title() + " [Pause]");
}

// Runs whenever a play ends, for any reason; a player at the end of the music
// starts again from its beginning.
void TMainForm::Mp1Notify(platform::TMediaPlayer&) {
    if (MusicOn) Mp1.Play();
}

void PlaySound(std::string_view name) {
    if (GameOptions[SoundOff] != 0) return;
    MainForm->DXWaveList.Find(name).Play();
    MainForm->DXInput.Joystick.Effects.Find("eff1").Start();
}

}  // namespace zel
