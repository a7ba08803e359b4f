#pragma once

// game/startup: the program's start-up routine and the main form's
// activation: loading screen, required files, picture loading, options and
// records reading, window placement, permanent sprites. Uses every other game
// folder, platform and rtl.

#include "platform/controls/gauge.h"
#include "platform/controls/image_control.h"
#include "platform/forms/application.h"
#include "platform/forms/form.h"

namespace zel {

// The loading screen: a borderless 637 x 477 window centred on the screen,
// the intro picture over its whole client area and a progress gauge painted
// over the lower part of the picture, shown while the first activation of
// the main form loads the game.
class TForm1 : public platform::TForm {
  public:
    explicit TForm1(platform::TApplication& application);

    platform::TImage Image1;
    platform::TGauge Gauge1;

    // Loads "data\all_jpg\intro.jpg" into Image1; runs when the form is shown.
    void FormShow(platform::TObject* Sender);
};

extern TForm1* Form1;

}  // namespace zel
