/*
 * Runs the event loop that drives the forms, the tick timers and the frame timers. Each pass runs
 * in this order: it delivers a pending OnActivate, drains and routes SDL events, fires due timers,
 * runs one frame of each frame timer, and then sleeps when nothing needs continuous passes. Forms
 * and timers register and unregister themselves through the Add and Remove calls. The loop walks
 * copies of these lists, so handlers may change them. Every handler runs inside Guard, and the
 * terminated_ flag is checked between steps so that work stops once Terminate is called.
 */
#include "platform/forms/application.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/core/event_hooks.h"
#include "platform/core/utf8.h"
#include "platform/display/display_errors.h"
#include "platform/forms/dx_timer.h"
#include "platform/forms/form.h"
#include "platform/forms/headless_guard.h"
#include "platform/forms/timer.h"
#include "platform/input/virtual_keys.h"
#include "rtl/application_title.h"

namespace platform {
namespace {

constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER;

std::string ExecutablePath() {
    std::error_code error;
    auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    // An empty path where /proc/self/exe cannot be read.
    return error ? std::string() : path.string();
}

TShiftState ShiftStateOf(Uint16 mod) {
    return TShiftState{(mod & KMOD_SHIFT) != 0, (mod & KMOD_CTRL) != 0, (mod & KMOD_ALT) != 0};
}

template <class T>
void Erase(std::vector<T*>& list, T* item) {
    // Removes every occurrence of the item, so a repeated registration also goes.
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

}  // namespace

TApplication::TApplication(Clock& clock)
    : clock_(clock), title_(rtl::ApplicationTitle(ExecutablePath())) {
    // Forms that paint themselves (the loading screen, the dialog) draw into
    // the window's own framebuffer, shared memory on X11, rather than through
    // an OpenGL renderer that SDL would start for each of them.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // The hint is set before the video subsystem starts, which is when it takes effect.
    if (SDL_InitSubSystem(kSubsystems) != 0)
        throw ENoDisplay(std::string("Cannot start the display: ") + SDL_GetError());
    if (const auto refusal = HeadlessRefusal(SDL_GetCurrentVideoDriver()); !refusal.empty()) {
        // The destructor does not run when the constructor throws, so the subsystems are shut down
        // here.
        SDL_QuitSubSystem(kSubsystems);
        throw ENoDisplay(refusal);
    }
    // Key-press characters come from text input; keep it on for the whole run.
    SDL_StartTextInput();
}

TApplication::~TApplication() {
    SDL_QuitSubSystem(kSubsystems);
}

void TApplication::Run() {
    if (main_form_) main_form_->Show();
    while (!terminated_) RunPass(true);
}

void TApplication::RunPass(bool wait) {
    DeliverActivation();
    ProcessMessages();
    if (terminated_) return;
    FireTimers();
    if (terminated_) return;
    RunFrames();
    // An enabled frame timer needs a pass as soon as possible, so the loop only sleeps when none
    // is enabled.
    if (wait && !terminated_ && !AnyFrameTimerEnabled()) WaitForWork();
}

void TApplication::ProcessMessages() {
    SDL_Event event;
    while (!terminated_ && SDL_PollEvent(&event)) {
        // Hooks see each event before the application routes it.
        DispatchEventHooks(event);
        HandleEvent(event);
    }
    UpdateApplicationActive();
}

void TApplication::DeliverActivation() {
    // activated_form_ is the form that last got OnActivate. Setting the same form again, or
    // setting none, fires nothing.
    if (active_form_ == activated_form_ || terminated_) return;
    activated_form_ = active_form_;
    if (!activated_form_) return;
    // The application's first activation comes with its first form's, before
    // that form's handler: the game's first one is its whole loading, message
    // boxes included, and the window system's focus news waits until it ends.
    if (!ever_activated_) {
        ever_activated_ = true;
        SetApplicationActive(true);
    }
    Guard([&] { Fire(activated_form_->OnActivate, activated_form_); });
}

TForm* TApplication::FormOfWindow(Uint32 window_id) const {
    for (TForm* form : forms_)
        if (form->WindowId() == window_id) return form;
    return nullptr;
}

TForm* TApplication::KeyTarget(Uint32 window_id) const {
    TForm* form = FormOfWindow(window_id);
    // Events with a window id no form owns go to the active form.
    if (!form) form = active_form_;
    // While a modal form is up, the other forms take no input.
    if (active_form_ && active_form_->Modal() && form != active_form_) return nullptr;
    return form;
}

void TApplication::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            // A main form gets to close itself, and its handlers decide. Without one, the program
            // ends at once.
            if (main_form_)
                Guard([&] { main_form_->Close(); });
            else
                Terminate();
            break;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(event.window);
            break;
        case SDL_KEYDOWN:
            if (TForm* form = KeyTarget(event.key.windowID)) {
                std::uint16_t key = static_cast<std::uint16_t>(
                    VirtualKeyOfKeyPress(event.key.keysym.scancode, event.key.keysym.mod));
                // Key presses with no virtual key come back as 0 and are dropped, while their
                // characters still arrive through SDL_TEXTINPUT.
                if (key != 0)
                    Guard([&] { form->KeyDown(key, ShiftStateOf(event.key.keysym.mod)); });
            }
            break;
        case SDL_TEXTINPUT:
            if (TForm* form = KeyTarget(event.text.windowID)) {
                // Each character is guarded on its own, so an exception on one does not lose the
                // ones after it.
                for (std::string character : SplitUtf8Characters(event.text.text))
                    Guard([&] { form->KeyPress(character); });
            }
            break;
        case SDL_MOUSEMOTION:
            if (TForm* form = KeyTarget(event.motion.windowID)) {
                // The pointer is shown or hidden on every motion, because the form's answer can
                // change as the pointer crosses controls.
                SDL_ShowCursor(form->CursorHidden() ? SDL_DISABLE : SDL_ENABLE);
                Guard([&] {
                    form->MouseMove(ShiftStateOf(SDL_GetModState()), event.motion.x,
                                    event.motion.y);
                });
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (TForm* form = KeyTarget(event.button.windowID);
                form && event.button.button == SDL_BUTTON_LEFT)
                Guard([&] { form->MouseDown(event.button.x, event.button.y); });
            break;
        case SDL_MOUSEBUTTONUP:
            if (TForm* form = KeyTarget(event.button.windowID);
                form && event.button.button == SDL_BUTTON_LEFT)
                Guard([&] { form->MouseUp(event.button.x, event.button.y); });
            break;
        default:
            break;
    }
}

void TApplication::HandleWindowEvent(const SDL_WindowEvent& event) {
    TForm* form = FormOfWindow(event.windowID);
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            // Focus is recorded per window and judged once the batch of events is done.
            window_focus_[event.windowID] = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            window_focus_[event.windowID] = false;
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESTORED:
            if (form) form->Repaint();
            break;
        case SDL_WINDOWEVENT_ENTER:
            if (form) SDL_ShowCursor(form->CursorHidden() ? SDL_DISABLE : SDL_ENABLE);
            break;
        case SDL_WINDOWEVENT_CLOSE:
            // The window manager's close request is never refused.
            if (form) Guard([&] { form->Close(); });
            break;
        default:
            break;
    }
}

void TApplication::UpdateApplicationActive() {
    // Judged after the whole batch of events, so focus moving from one of our
    // windows to another does not count as losing it. Before any focus news
    // there is nothing to judge by.
    if (window_focus_.empty()) return;
    SetApplicationActive(std::any_of(window_focus_.begin(), window_focus_.end(),
                                     [](const auto& entry) { return entry.second; }));
}

void TApplication::SetApplicationActive(bool active) {
    if (active == active_) return;
    active_ = active;
    // Copied because an ApplicationActiveChanged handler may register or remove frame timers.
    const auto timers = frame_timers_;
    for (TDXTimer* timer : timers) Guard([&] { timer->ApplicationActiveChanged(active); });
}

template <class T, class Call>
void TApplication::ForEachRegistered(const std::vector<T*>& list, Call call) {
    // A handler may create or destroy timers: walk a copy and skip any that
    // went away meanwhile.
    const auto snapshot = list;
    for (T* item : snapshot) {
        // Stops as soon as a handler terminates the program, so no further timers run.
        if (terminated_) return;
        if (std::find(list.begin(), list.end(), item) == list.end()) continue;
        Guard([&] { call(*item); });
    }
}

void TApplication::FireTimers() {
    ForEachRegistered(timers_, [](TTimer& timer) { timer.FireIfDue(); });
}

void TApplication::RunFrames() {
    ForEachRegistered(frame_timers_, [](TDXTimer& timer) { timer.RunFrame(); });
}

bool TApplication::AnyFrameTimerEnabled() const {
    return std::any_of(frame_timers_.begin(), frame_timers_.end(),
                       [](const TDXTimer* timer) { return timer->Enabled(); });
}

void TApplication::WaitForWork() {
    // Sleeps at most 100 ms, and no longer than until the nearest enabled tick timer is due.
    // Timers with interval 0 are ignored.
    std::uint64_t wait_us = 100'000;
    for (const TTimer* timer : timers_)
        if (timer->Enabled() && timer->Interval() > 0)
            wait_us = std::min(wait_us, timer->MicrosecondsUntilDue());
    // A timer that is already due means no sleep at all.
    if (wait_us == 0) return;
    // Rounds up to whole milliseconds, so 1500 µs waits 2 ms rather than waking before the tick.
    SDL_WaitEventTimeout(nullptr, static_cast<int>((wait_us + 999) / 1000));
}

void TApplication::ShowMessage(const std::string& text) {
    if (terminated_) return;
    boxes_->Present(MessageBoxContent{title_, text, TMsgIcon::None});
}

void TApplication::ShowException(const std::exception& error) {
    if (terminated_) return;
    // The full stop is added to the exception's own text, so "File missing" is shown as "File
    // missing.".
    boxes_->Present(MessageBoxContent{title_, std::string(error.what()) + ".", TMsgIcon::Error});
}

void TApplication::SetMessageBoxes(MessageBoxPresenter* presenter) {
    // Never null: boxes_ always points at a presenter.
    boxes_ = presenter ? presenter : &system_boxes_;
}

void TApplication::AddForm(TForm* form) {
    forms_.push_back(form);
    // The first form registered becomes the main form.
    if (!main_form_) main_form_ = form;
}

void TApplication::RemoveForm(TForm* form) {
    // Every pointer to the form is cleared, so none of them can point at it after it is gone.
    Erase(forms_, form);
    if (main_form_ == form) main_form_ = nullptr;
    if (active_form_ == form) active_form_ = nullptr;
    if (activated_form_ == form) activated_form_ = nullptr;
}

void TApplication::AddTimer(TTimer* timer) {
    timers_.push_back(timer);
}
void TApplication::RemoveTimer(TTimer* timer) {
    Erase(timers_, timer);
}
void TApplication::AddFrameTimer(TDXTimer* timer) {
    frame_timers_.push_back(timer);
}
void TApplication::RemoveFrameTimer(TDXTimer* timer) {
    Erase(frame_timers_, timer);
}

}  // namespace platform
