#include "platform/display/font_resolver.h"

#include <fontconfig/fontconfig.h>
#include <strings.h>

#include <memory>
#include <stdexcept>

namespace platform {
namespace {

struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;
struct ConfigDeleter {
    void operator()(FcConfig* c) const { FcConfigDestroy(c); }
};

// A configuration of our own, released at exit, rather than fontconfig's
// process-wide default, which is never freed.
FcConfig* Config() {
    static const std::unique_ptr<FcConfig, ConfigDeleter> config(FcInitLoadConfigAndFonts());
    return config.get();
}

// "MS Sans Serif" is a Windows bitmap font that fontconfig knows no
// substitute for, so it would fall to the default sans-serif, which is much
// wider; Liberation Sans keeps the texts laid out for it within their places.
constexpr const char* kNarrowSansFallback = "Liberation Sans";

bool IsMsSansSerif(const std::string& family) {
    return strcasecmp(family.c_str(), "MS Sans Serif") == 0;
}

}  // namespace

FontFile ResolveFontFamily(const std::string& family) {
    PatternPtr pattern(FcPatternCreate());
    if (!pattern) throw std::runtime_error("Font '" + family + "' not found");
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    if (IsMsSansSerif(family))
        FcPatternAddString(pattern.get(), FC_FAMILY,
                           reinterpret_cast<const FcChar8*>(kNarrowSansFallback));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ROMAN);
    FcConfigSubstitute(Config(), pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    PatternPtr match(FcFontMatch(Config(), pattern.get(), &result));
    FcChar8* file = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch || !file)
        throw std::runtime_error("Font '" + family + "' not found");
    FontFile found{reinterpret_cast<const char*>(file), 0};
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &found.Index);
    return found;
}

}  // namespace platform
