#pragma once

#include <array>
#include <cassert>
#include <cstddef>

namespace zel {

// A fixed array indexed from 1 to N, as the game's tables are (`Ammo`[1..3],
// `RecordScores`[1..10], `GameOptions`[1..10]). Keeping the game's own
// numbering avoids off-by-one translations all over the rules.
template <typename T, std::size_t N>
class OneBasedArray {
  public:
    static constexpr int First = 1;
    static constexpr int Last = static_cast<int>(N);

    T& operator[](int index) {
        assert(index >= First && index <= Last);
        return items_[static_cast<std::size_t>(index - 1)];
    }
    const T& operator[](int index) const {
        assert(index >= First && index <= Last);
        return items_[static_cast<std::size_t>(index - 1)];
    }
    void Fill(const T& value) { items_.fill(value); }

  private:
    std::array<T, N> items_{};
};

}  // namespace zel
