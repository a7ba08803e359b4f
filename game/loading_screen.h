#pragma once

#include "platform/application.h"
#include "platform/form.h"

namespace zel {

// The loading screen: the intro picture with a progress gauge, shown while
// the first activation of the main form loads the game.
class TForm1 : public platform::TForm {
public:
    explicit TForm1(platform::TApplication& application);
};

extern TForm1* Form1;

}  // namespace zel
