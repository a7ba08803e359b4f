#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

enum class TMsgIcon { None, Error };

// One modal box with a single OK button.
struct MessageBoxContent {
    std::string Title;
    std::string Text;
    TMsgIcon Icon = TMsgIcon::None;
};

// What shows a box and waits for its OK. The application uses the system's
// boxes; tests put a recorder in their place.
class MessageBoxPresenter {
  public:
    virtual ~MessageBoxPresenter() = default;
    virtual void Present(const MessageBoxContent& box) = 0;
};

// The desktop's own modal box, centred on the screen. Where none can be shown
// (no display), the text goes to standard error so nothing is lost.
class SdlMessageBoxes : public MessageBoxPresenter {
  public:
    void Present(const MessageBoxContent& box) override;
};

// Keeps every box it is asked to show, in order, and returns at once.
class MessageBoxRecorder : public MessageBoxPresenter {
  public:
    void Present(const MessageBoxContent& box) override {
        Shown.push_back(box);
        if (OnPresent) OnPresent(box);
    }
    std::vector<MessageBoxContent> Shown;
    // Runs while the box would be up, as if the user did something before OK.
    std::function<void(const MessageBoxContent&)> OnPresent;
};

}  // namespace platform
