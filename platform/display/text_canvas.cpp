/*
 * Draws UTF-8 text onto a target surface through SDL_ttf. Opened fonts are kept per name and pixel
 * size, and rendered surfaces per font, size, colour and text. TextOut trims the text to what fits
 * before the right edge, gets its surface from Rendered and blits it; TextExtent measures with the
 * same font. Rendered texts leave the cache least recently used first: ages_ holds the order, and
 * each cache entry holds its own position in it.
 */
#include "platform/display/text_canvas.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>

#include "platform/display/font_resolver.h"
#include "platform/display/visible_text.h"

namespace platform {
namespace {

// Enough for every text a few screens show, while numbers that change every
// frame (points, frame rate) cannot make the cache grow without end.
constexpr std::size_t kMaxCachedTexts = 512;

void InitTtf() {
    // TTF_Init counts its calls, so every canvas can start and stop it.
    if (TTF_Init() != 0)
        throw std::runtime_error(std::string("Cannot start text output: ") + TTF_GetError());
}

}  // namespace

int PointsToPixels(int points) {
    // 96 pixels per inch over 72 points per inch: 12 points give exactly 16 pixels, and 50 give
    // 66.67, rounded to 67.
    return static_cast<int>(std::lround(points * 96.0 / 72.0));
}

// Mixes the four key fields by multiplying by 31 and adding, so keys that are equal under the
// defaulted operator== hash alike.
std::size_t TCanvas::TextKeyHash::operator()(const TextKey& key) const {
    std::size_t h = std::hash<std::string>()(key.text);
    h = h * 31 + std::hash<std::string>()(key.font);
    h = h * 31 + static_cast<std::size_t>(key.pixels);
    return h * 31 + key.color;
}

TCanvas::TCanvas() {
    InitTtf();
}

TCanvas::~TCanvas() {
    // Surfaces and fonts are freed before TTF_Quit, since the font deleter calls TTF_CloseFont.
    texts_.clear();
    fonts_.clear();
    TTF_Quit();
}

TTF_Font* TCanvas::FontFor(const std::string& name, int pixels) {
    // operator[] inserts an empty entry for a new pair. A failed open erases it again, so the next
    // call retries instead of finding a null font.
    auto& font = fonts_[{name, pixels}];
    if (!font) {
        const FontFile file = ResolveFontFamily(name);
        font.reset(TTF_OpenFontIndex(file.Path.c_str(), pixels, file.Index));
        if (!font) {
            fonts_.erase({name, pixels});
            throw std::runtime_error("Font '" + name + "' cannot be opened: " + TTF_GetError());
        }
    }
    return font.get();
}

SDL_Surface* TCanvas::Rendered(const TextKey& key) {
    if (auto found = texts_.find(key); found != texts_.end()) {
        // A hit moves the key to the front of ages_ without copying it, so the entry's stored
        // iterator stays valid.
        ages_.splice(ages_.begin(), ages_, found->second.age);
        return found->second.surface.get();
    }
    TTF_Font* font = FontFor(key.font, key.pixels);
    SurfacePtr surface(TTF_RenderUTF8_Blended(font, key.text.c_str(), ToSdlColor(key.color)));
    if (surface) {
        SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_BLEND);
    } else {
        // A text of zero width (a soft hyphen alone) has nothing to draw; it
        // is kept as such, so it is not rendered again every frame.
        int width = 0, height = 0;
        if (TTF_SizeUTF8(font, key.text.c_str(), &width, &height) != 0 || width != 0)
            throw std::runtime_error(std::string("Cannot draw text: ") + TTF_GetError());
    }
    // At the limit the oldest entry, the back of ages_, is removed before the new one goes in.
    if (texts_.size() >= kMaxCachedTexts) {
        texts_.erase(ages_.back());
        ages_.pop_back();
    }
    ages_.push_front(key);
    SDL_Surface* raw = surface.get();
    texts_.emplace(key, CachedText{std::move(surface), ages_.begin()});
    return raw;
}

int TCanvas::WidestCachedText() const {
    int widest = 0;
    for (const auto& [key, text] : texts_)
        if (text.surface) widest = std::max(widest, text.surface->w);
    return widest;
}

void TCanvas::TextOut(int x, int y, std::string_view text) {
    if (!target_ || text.empty()) return;
    const int pixels = PointsToPixels(Font.Size);
    // The room is the target's width minus x: at x 600 on a 640-wide surface it is 40 pixels, and
    // at or past the edge nothing is drawn.
    std::string shown = VisibleText(FontFor(Font.Name, pixels), text, target_->w - x);
    if (shown.empty()) return;
    SDL_Surface* rendered = Rendered(TextKey{Font.Name, pixels, Font.Color, std::move(shown)});
    if (!rendered) return;
    SDL_Rect where{x, y, rendered->w, rendered->h};
    SDL_BlitSurface(rendered, nullptr, target_, &where);
}

SDL_Point TCanvas::TextExtent(std::string_view text) {
    TTF_Font* font = FontFor(Font.Name, PointsToPixels(Font.Size));
    SDL_Point extent{0, TTF_FontHeight(font)};
    // NUL bytes are dropped because c_str would end the measured text at the first one, while
    // TextOut draws the bytes after it.
    const std::string measured = WithoutNulBytes(text);
    if (!measured.empty() && TTF_SizeUTF8(font, measured.c_str(), &extent.x, &extent.y) != 0)
        throw std::runtime_error(std::string("Cannot measure text: ") + TTF_GetError());
    return extent;
}

}  // namespace platform
