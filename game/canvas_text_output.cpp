/*
 * Writes each text straight onto the display's back-surface canvas after setting the canvas font;
 * Release releases that canvas.
 */
#include "game/canvas_text_output.h"

namespace zel {

void CanvasTextOutput::TextOut(const platform::TFont& font, int x, int y, std::string_view text) {
    platform::TCanvas& canvas = draw_.Canvas();
    canvas.Font = font;
    canvas.TextOut(x, y, text);
}

void CanvasTextOutput::Release() {
    draw_.Canvas().Release();
}

}  // namespace zel
