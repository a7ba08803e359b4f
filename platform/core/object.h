#pragma once

#include <functional>

namespace platform {

// The common base of everything that can be the sender of an event, so the
// game's handlers take the sender first as the class library passes it.
class TObject {
  public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;

// Runs a handler if one is assigned.
inline void Fire(const TNotifyEvent& event, TObject* sender) {
    if (event) event(sender);
}

}  // namespace platform
