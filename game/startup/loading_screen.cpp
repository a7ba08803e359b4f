/*
 * Builds the loading screen: a fixed-size, centred, black form whose picture fills the client
 * area, with a red-on-navy gauge running from 0 to 100 near its bottom. The intro picture is
 * loaded only when the form is shown.
 */
#include "game/startup/loading_screen.h"

#include "platform/pictures/picture_file.h"

namespace zel {

// Set by the start-up routine for the form's whole life and null otherwise.
TForm1* Form1 = nullptr;

TForm1::TForm1(platform::TApplication& application)
    : TForm(application, 637, 477), Image1(*this), Gauge1(*this) {
    Position = platform::TPosition::poScreenCenter;
    Color = platform::clBlack;
    SetCaption("Loading...");
    Image1.AlignToClient();
    Gauge1.SetBounds(16, 448, 609, 17);
    Gauge1.BackColor = platform::clBlack;
    Gauge1.ForeColor = platform::clRed;
    Gauge1.Color = platform::clNavy;
    Gauge1.MinValue = 0;
    Gauge1.MaxValue = 100;
    // A missing intro picture raises its error at the first show, not at construction.
    OnShow = [this](platform::TObject* sender) { FormShow(sender); };
}

void TForm1::FormShow(platform::TObject*) {
    Image1.SetPicture(platform::LoadPicture("data\\all_jpg\\intro.jpg"));
}

}  // namespace zel
