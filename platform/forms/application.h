#pragma once

// platform/forms: the application with its event loop, forms and the control
// base, the tick and frame timers, message boxes. Uses display, input and
// core; nothing below it uses forms.

#include <SDL.h>

#include <exception>
#include <map>
#include <string>
#include <vector>

#include "platform/core/clock.h"
#include "platform/forms/message_boxes.h"

namespace platform {

class TForm;
class TTimer;
class TDXTimer;

// The application object: starts SDL's video, owns the event loop and runs
// every handler through one guard, so an exception that escapes a handler is
// shown in the standard error box and the loop goes on.
//
// Start-up: construct it (it refuses to start without a real display, see
// below), create the forms (the first one created is the main form), then
// Run(), which shows the main form and returns once the program is to end.
class TApplication {
  public:
    // Initialises SDL's video, events and timer only: audio is started on its
    // own by the sound component, so a missing sound device cannot take the
    // display down with it. It throws ENoDisplay where SDL fell back to a
    // driver without a screen, unless a test allowed that (headless_guard.h).
    explicit TApplication(Clock& clock = SystemClock());
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    Clock& GetClock() { return clock_; }
    // The executable's name up to its first full stop, then lower case.
    const std::string& Title() const { return title_; }

    TForm* MainForm() const { return main_form_; }
    TForm* ActiveForm() const { return active_form_; }
    // Whether the application is the active one: from the first activation
    // of one of its forms on, then whether one of its windows has the
    // keyboard focus.
    bool Active() const { return active_; }

    void Run();
    // One pass of the event loop: due activation, every pending event, due
    // timer ticks, then one frame of each enabled frame timer. With `wait`
    // and no frame timer running it sleeps until an event or a tick is due.
    void RunPass(bool wait);
    // Handles every pending event, without running frames.
    void ProcessMessages();

    // The program ends once control is back in the event loop.
    void Terminate() { terminated_ = true; }
    bool Terminated() const { return terminated_; }

    // A modal box with the application title and one OK button. Once the
    // application is terminating it returns at once without showing anything.
    void ShowMessage(const std::string& text);
    // The standard error box: the message with a full stop added, error icon.
    void ShowException(const std::exception& error);
    // Replaces the boxes (tests record them); nullptr restores the system's.
    void SetMessageBoxes(MessageBoxPresenter* presenter);

    // Runs a handler: an escaping exception goes to the standard error box.
    template <class Handler>
    void Guard(Handler&& handler) {
        try {
            handler();
        } catch (const std::exception& error) {
            ShowException(error);
        }
    }

    // The form whose OnActivate runs at the next pass of the event loop,
    // unless it is the active form already.
    void SetActiveForm(TForm* form) { active_form_ = form; }

    // Registration of the components the event loop drives.
    void AddForm(TForm* form);
    void RemoveForm(TForm* form);
    void AddTimer(TTimer* timer);
    void RemoveTimer(TTimer* timer);
    void AddFrameTimer(TDXTimer* timer);
    void RemoveFrameTimer(TDXTimer* timer);

    // The form that owns an SDL window, or nullptr.
    TForm* FormOfWindow(Uint32 window_id) const;

  private:
    void DeliverActivation();
    void HandleEvent(const SDL_Event& event);
    void HandleWindowEvent(const SDL_WindowEvent& event);
    void UpdateApplicationActive();
    void SetApplicationActive(bool active);
    template <class T, class Call>
    void ForEachRegistered(const std::vector<T*>& list, Call call);
    void FireTimers();
    void RunFrames();
    bool AnyFrameTimerEnabled() const;
    void WaitForWork();
    TForm* KeyTarget(Uint32 window_id) const;

    Clock& clock_;
    std::string title_;
    SdlMessageBoxes system_boxes_;
    MessageBoxPresenter* boxes_ = &system_boxes_;
    std::vector<TForm*> forms_;
    std::vector<TTimer*> timers_;
    std::vector<TDXTimer*> frame_timers_;
    std::map<Uint32, bool> window_focus_;
    TForm* main_form_ = nullptr;
    TForm* active_form_ = nullptr;
    TForm* activated_form_ = nullptr;
    bool active_ = false;
    bool ever_activated_ = false;
    bool terminated_ = false;
};

}  // namespace platform
