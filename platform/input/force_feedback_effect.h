#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class EForceFeedbackEffectError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

enum TForceFeedbackEffectType { etNone, etPeriodic };

class TForceFeedbackEffect;

// Whatever plays an effect on the device (the joystick).
class ForceFeedbackPlayer {
  public:
    virtual ~ForceFeedbackPlayer() = default;
    virtual void PlayEffect(const TForceFeedbackEffect& effect) = 0;
};

// One node of a joystick's named effect tree. The constant force runs from
// -10000 to 10000 on each axis, the power from 0 to 10000; times are in
// milliseconds.
class TForceFeedbackEffect {
  public:
    // The root of a tree, whose effects are played by `player`.
    TForceFeedbackEffect(std::string name, ForceFeedbackPlayer& player);
    TForceFeedbackEffect(const TForceFeedbackEffect&) = delete;
    TForceFeedbackEffect& operator=(const TForceFeedbackEffect&) = delete;

    std::string Name;
    TForceFeedbackEffectType EffectType = etNone;
    int ConstantX = 0;  // direction and strength of the force on each axis
    int ConstantY = 0;
    int Period = 0;
    int Power = 0;
    int Time = 0;
    int StartDelayTime = 0;

    // Appends a child named `name` and returns it.
    TForceFeedbackEffect& Add(std::string name);
    std::size_t Count() const { return children_.size(); }
    TForceFeedbackEffect& operator[](std::size_t index) { return *children_.at(index); }

    // This effect or the first one below it, depth first, whose name matches
    // without regard to case. Raises EForceFeedbackEffectError "Effect '<name>'
    // not found" when the tree holds none.
    TForceFeedbackEffect& Find(std::string_view name);

    // Plays the effect on the device as well as it allows; an effect of type
    // etNone, or a device without force feedback, does nothing.
    void Start();

  private:
    TForceFeedbackEffect* Search(std::string_view name);

    ForceFeedbackPlayer& player_;
    std::vector<std::unique_ptr<TForceFeedbackEffect>> children_;
};

}  // namespace platform
