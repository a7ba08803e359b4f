#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/object.h"
#include "platform/display/frame_rate_meter.h"

namespace platform {

class TApplication;

// The frame timer: while enabled it runs OnTimer once at every pass of the
// application's event loop, with LagCount, the milliseconds since its
// previous frame (at least 1; for the first frame after it was enabled, since
// the moment it was enabled). It also reports the application gaining and
// losing the focus.
class TDXTimer : public TObject {
  public:
    using TTimerEvent = std::function<void(TObject* Sender, int LagCount)>;

    explicit TDXTimer(TApplication& application);
    ~TDXTimer() override;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    int FrameRate() const { return meter_.FrameRate(); }

    TTimerEvent OnTimer;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;

    // Called by the event loop. A frame that is still running (a modal dialog
    // opened inside it runs its own loop) is not entered again.
    void RunFrame();
    void ApplicationActiveChanged(bool active);

  private:
    TApplication& application_;
    bool enabled_ = true;
    bool running_ = false;
    std::uint64_t last_ms_ = 0;
    FrameRateMeter meter_;
};

}  // namespace platform
