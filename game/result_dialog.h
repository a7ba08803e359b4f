#pragma once

#include "platform/application.h"
#include "platform/form.h"

namespace zel {

// The result dialog, in which the player types a name for a new record.
class TForm2 : public platform::TForm {
public:
    explicit TForm2(platform::TApplication& application);
};

extern TForm2* Form2;

}  // namespace zel
