#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/text_output.h"
#include "platform/sprites/sprite.h"

namespace zel {

// What one frame puts on the back surface: the sprites' pictures in drawing
// order, then the text layer's texts, on a given back surface. Two frames
// that hold the same leave the same pixels, so a frame equal to the one on
// the back surface already need not be drawn again.
class DrawnFrame : public TextOutput {
  public:
    struct Text {
        platform::TFont font;
        int x = 0;
        int y = 0;
        std::string text;
        bool operator==(const Text& other) const;
    };

    // Starts the record of a frame on the back surface of the given generation.
    void Start(std::uint64_t surface_generation);
    std::vector<platform::TDrawnPicture>& Pictures() { return pictures_; }
    // The record cannot vouch for what is drawn (texts that go elsewhere, a
    // draw that stopped half-way): it equals no other.
    void Forget() { known_ = false; }

    void TextOut(const platform::TFont& font, int x, int y, std::string_view text) override;
    void Release() override {}
    // Writes the recorded texts, in their order.
    void WriteTexts(TextOutput& out) const;

    bool SameAs(const DrawnFrame& other) const;

  private:
    bool known_ = false;
    std::uint64_t surface_generation_ = 0;
    std::vector<platform::TDrawnPicture> pictures_;
    std::vector<Text> texts_;
    std::size_t text_count_ = 0;  // texts_ keeps its strings between frames
};

}  // namespace zel
