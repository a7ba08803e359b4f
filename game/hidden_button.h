#pragma once

#include "platform/core/object.h"

namespace zel {

// A button that is never shown: an internal command whose click handler the
// code runs (Button1 spawns a wave, Button2 creates the permanent sprites).
struct THiddenButton : platform::TObject {
    platform::TNotifyEvent OnClick;
    void Click() { platform::Fire(OnClick, this); }
};

}  // namespace zel
