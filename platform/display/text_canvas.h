#pragma once

// platform/display: the text canvas and its fonts, frame pacing and the
// frame-rate meter, the screen's size, the graphics device and window
// manager checks, the display's errors. Uses core.

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstddef>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>

#include "platform/core/colors.h"
#include "platform/core/sdl_handles.h"

namespace platform {

struct TFont {
    std::string Name = "Times New Roman";
    int Size = 12;  // points, at 96 dots per inch
    TColor Color = clBlack;
};

// Pixel height of a font size in points on a 96 dpi screen, rounded
// (12, 16, 18 and 50 points give 16, 21, 24 and 67 pixels).
int PointsToPixels(int points);

// Text output onto a surface: regular style, transparent background, the
// position being the top-left corner of the text. Rendered texts are kept,
// so the dozen texts a frame draws cost a blit each once they have been seen.
//
// Whatever bytes a text holds, drawing it never fails on them: a NUL byte
// draws nothing (the bytes after it are drawn), a text of zero width draws
// nothing, and only the part of a text that reaches into the surface is
// rendered, so a text of any length costs no more than one that fills a line.
class TCanvas {
  public:
    TCanvas();
    ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TFont Font;

    void SetTarget(SDL_Surface* target) { target_ = target; }
    // Text is UTF-8.
    void TextOut(int x, int y, std::string_view text);
    // The width and height in pixels that TextOut of `text` covers in the
    // current font (the font's line height for an empty text).
    SDL_Point TextExtent(std::string_view text);
    // Ends drawing for this frame; the next TextOut takes the canvas again.
    void Release() {}

    std::size_t CachedTexts() const { return texts_.size(); }
    // The width in pixels of the widest rendered text kept.
    int WidestCachedText() const;

  private:
    struct FontDeleter {
        void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
    };
    using FontPtr = std::unique_ptr<TTF_Font, FontDeleter>;
    using FontKey = std::pair<std::string, int>;
    struct TextKey {
        std::string font;
        int pixels;
        TColor color;
        std::string text;
        bool operator==(const TextKey&) const = default;
    };
    struct TextKeyHash {
        std::size_t operator()(const TextKey& key) const;
    };
    struct CachedText {
        SurfacePtr surface;
        std::list<TextKey>::iterator age;
    };

    TTF_Font* FontFor(const std::string& name, int pixels);
    // nullptr for a text of zero width.
    SDL_Surface* Rendered(const TextKey& key);

    SDL_Surface* target_ = nullptr;
    std::map<FontKey, FontPtr> fonts_;
    std::unordered_map<TextKey, CachedText, TextKeyHash> texts_;
    std::list<TextKey> ages_;  // most recently used first
};

}  // namespace platform
