#pragma once

// game/records: the records table and the result dialog, which enters a new
// result into the records file. Uses the game's root folder (main form,
// global state), platform and rtl.

#include <cstdint>
#include <string>

#include "platform/controls/edit.h"
#include "platform/controls/image_control.h"
#include "platform/controls/label.h"
#include "platform/controls/static_text.h"
#include "platform/forms/application.h"
#include "platform/forms/control.h"
#include "platform/forms/form.h"

namespace zel {

// The result dialog, in which the player types a name for a new record: a
// borderless 300 x 150 window centred on the screen, shown modally by the
// game over. Its OK (st1) inserts the final score, carried by the caption of
// the main form's Label1, with the name typed into the records file, closes
// the dialog and makes the main form active again, whose activation re-reads
// the records. There is no other way out; a close request from the system
// ends the dialog without storing anything.
//
// Tests end it at once by calling st1Click from its OnActivate (the modal
// loop runs it as the dialog becomes active), after FormActivate.
class TForm2 : public platform::TForm {
  public:
    explicit TForm2(platform::TApplication& application);

    platform::TEdit Edit1;
    platform::TImage Image1;
    platform::TStaticText st1;
    platform::TLabel Label1;
    platform::TLabel Label2;

    void st1MouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);
    void Image1MouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);
    void st1Click(platform::TObject* Sender);
    void FormActivate(platform::TObject* Sender);

    // The edit box has the keyboard focus whenever the dialog is up.
    void KeyDown(std::uint16_t& key, platform::TShiftState shift) override;
    void KeyPress(std::string& key) override;
};

extern TForm2* Form2;

}  // namespace zel
