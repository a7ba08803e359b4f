#include "game/main_form.h"

namespace zel {

TMainForm* MainForm = nullptr;

TMainForm::TMainForm(platform::TApplication& application)
    : TForm(application, 803, 572),
      DXDraw(*this, application.GetClock()),
      DXTimer(application),
      DXWaveList(DXSound),
      Timer1(application) {}

TMainForm::~TMainForm() = default;

void TMainForm::FormCreate(platform::TObject*) {}
void TMainForm::FormClose(platform::TObject*) {}
void TMainForm::DXDrawInitialize(platform::TObject*) {}
void TMainForm::DXDrawFinalize(platform::TObject*) {}
void TMainForm::DXDrawKeyDown(platform::TObject*, std::uint16_t&, platform::TShiftState) {}
void TMainForm::DXDrawKeyPress(platform::TObject*, std::string&) {}
void TMainForm::DXDrawMouseMove(platform::TObject*, platform::TShiftState, int, int) {}
void TMainForm::DXTimerActivate(platform::TObject*) {}
void TMainForm::DXTimerDeactivate(platform::TObject*) {}
void TMainForm::Mp1Notify(platform::TMediaPlayer&) {}

void PlaySound(std::string_view) {}

}  // namespace zel
