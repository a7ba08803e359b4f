#pragma once

#include <bitset>
#include <cstddef>

namespace platform {

// The 36 input states: four directions and 32 buttons.
enum TDXInputState : int {
    InputUp,
    InputDown,
    InputLeft,
    InputRight,
    InputButton1,
    InputButton2,
    InputButton3,
    InputButton4,
    // InputButton5 to InputButton31 follow in order; reach them with InputButton(k).
    InputButton32 = InputButton1 + 31,
};

constexpr int InputStateCount = InputButton32 + 1;

// Button state k (1 to 32).
constexpr TDXInputState InputButton(int k) {
    return static_cast<TDXInputState>(InputButton1 + k - 1);
}

// The set of held input states.
class TDXInputStates {
  public:
    bool Contains(TDXInputState state) const { return bits_.test(static_cast<std::size_t>(state)); }
    void Include(TDXInputState state) { bits_.set(static_cast<std::size_t>(state)); }
    void Clear() { bits_.reset(); }
    bool Empty() const { return bits_.none(); }
    bool operator==(const TDXInputStates&) const = default;

  private:
    std::bitset<InputStateCount> bits_;
};

}  // namespace platform
