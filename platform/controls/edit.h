#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/colors.h"
#include "platform/display/text_canvas.h"
#include "platform/forms/control.h"

namespace platform {

// A one-line edit box. Its form hands it the keys while it has the focus:
// typed characters (UTF-8) through KeyPress, Backspace, Delete, the arrows,
// Home and End through KeyDown. Taking the focus selects the whole text, so
// typing then replaces it. Positions and MaxLength count characters.
class TEdit : public TControl {
  public:
    explicit TEdit(TForm& owner);

    TFont Font;
    TColor Color = clWhite;
    // At most this many characters; 0 for no limit.
    int MaxLength = 0;
    // Where set, a typed character it refuses is not entered.
    std::function<bool(std::string_view character)> AcceptsCharacter;

    std::string Text() const;
    // Puts the caret at the end, with nothing selected.
    void SetText(std::string_view text);

    void SetFocus();
    void KillFocus();

    int SelStart() const { return sel_start_; }
    int SelLength() const { return sel_length_; }
    void SelectAll();

    void KeyPress(std::string& key);
    void KeyDown(std::uint16_t& key, TShiftState shift);

    void Paint(SDL_Surface& target) override;

  private:
    void DeleteSelection();
    void PlaceCaret(int position);
    std::string Characters(int from, int to) const;
    void Changed();

    std::vector<std::string> characters_;
    int sel_start_ = 0;  // the caret when nothing is selected
    int sel_length_ = 0;
    bool focused_ = false;
    TCanvas canvas_;
};

}  // namespace platform
