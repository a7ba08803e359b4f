/*
 * Builds the list of picture specs the generator renders, without drawing anything itself. Each
 * spec pairs an item name, a relative file, a size, a format, a keying and a drawing callback. A
 * small Catalog collects entries through two helpers: one for BMP, which is always black-keyed,
 * and one for JPEG, where each call picks the keying. AddPlayPictures and then AddScreens fill it,
 * and GamePictures moves the finished vector out in that order. Each lambda captures its frame or
 * index by value, so it stays valid after its loop ends and can be called later.
 */
#include "assets/generator/picture_catalog.h"

#include <string>

#include "assets/generator/art.h"

namespace zel_assets {
namespace {

// Keeps entries in call order, and that order is what GamePictures returns.
class Catalog {
  public:
    // BMP entries always get Keying::kBlackKey, so there is no way to add an opaque BMP here.
    void Bmp(std::string name, std::string file, int w, int h, std::function<void(cairo_t*)> draw,
             Destination destination = Destination::kGameFolder) {
        // This brace list follows PictureSpec's field order: name, file, destination, format,
        // width, height, keying, draw. Reordering either one breaks the other.
        list_.push_back({std::move(name), std::move(file), destination, FileFormat::kBmp, w, h,
                         Keying::kBlackKey, std::move(draw)});
    }
    void Jpeg(std::string name, std::string file, int w, int h, Keying keying,
              std::function<void(cairo_t*)> draw,
              Destination destination = Destination::kGameFolder) {
        list_.push_back({std::move(name), std::move(file), destination, FileFormat::kJpeg, w, h,
                         keying, std::move(draw)});
    }
    // Moves the list out and leaves list_ valid but unspecified, so call it once, at the end.
    std::vector<PictureSpec> Take() { return std::move(list_); }

  private:
    std::vector<PictureSpec> list_;
};

// These prefixes end in a slash so file names append directly; kBmpX is a subfolder of kBmp.
const std::string kBmp = "data/all_bmp/";
const std::string kBmpX = "data/all_bmp/x/";
const std::string kJpg = "data/all_jpg/";

// Plain decimal with no padding, so "bon" + N(2) + N(3) gives "bon23".
std::string N(int n) {
    return std::to_string(n);
}

void AddPlayPictures(Catalog& c) {
    for (int f = 1; f <= 3; ++f) {
        c.Bmp("Player" + N(f), kBmp + "player" + N(f) + ".bmp", kPlayerWidth, kPlayerHeight,
              [f](cairo_t* cr) { DrawPlayer(cr, f, false); });
    }
    // The shielded copies use the same frame numbers, with shielded set to true.
    for (int f = 1; f <= 3; ++f) {
        c.Bmp("playerg" + N(f), kBmp + "playerg" + N(f) + ".bmp", kPlayerWidth, kPlayerHeight,
              [f](cairo_t* cr) { DrawPlayer(cr, f, true); });
    }
    // Enemy kinds: item prefix and file, in kind order. Kind 1's files are
    // numbered "00" + frame; kind 8 is built into the program.
    struct Kind {
        const char* item;
        std::string file;
    };
    // Indexed by the kind number that DrawEnemy receives. Kind 1 with frame 2 gives
    // data/all_bmp/x/002.bmp. Kind 8 has no folder, giving bos1.bmp, because it goes to the
    // resources.
    const Kind kinds[] = {
        {"Ufo", kBmpX + "ufo"}, {"Nex", kBmpX + "00"},    {"Disp", kBmpX + "disp"},
        {"bss", kBmpX + "bss"}, {"sdsa", kBmpX + "sdsa"}, {"hunt", kBmpX + "hunt"},
        {"Bug", kBmpX + "bug"}, {"gad", kBmpX + "gad"},   {"bos", "bos"}};
    // 9 kinds × 3 frames makes 27 entries, for example "hunt3" with hunt3.bmp.
    for (int kind = 0; kind < 9; ++kind) {
        for (int f = 1; f <= 3; ++f) {
            c.Bmp(
                kinds[kind].item + N(f), kinds[kind].file + N(f) + ".bmp", kEnemyWidth,
                kEnemyHeight, [kind, f](cairo_t* cr) { DrawEnemy(cr, kind, f); },
                kind == 8 ? Destination::kResources : Destination::kGameFolder);
        }
    }
    c.Bmp("Pula1", kBmp + "pula1.bmp", 36, 50, [](cairo_t* cr) { DrawPlayerShot(cr, 0, 36, 50); });
    // Indexed by weapon number; index 0 only pads, so w can index the array directly.
    const int pus_width[] = {0, 60, 40, 40};
    for (int w = 1; w <= 3; ++w) {
        const int width = pus_width[w];
        c.Bmp("PUS" + N(w), kBmp + "pus" + N(w) + ".bmp", width, 50,
              [w, width](cairo_t* cr) { DrawPlayerShot(cr, w, width, 50); });
    }
    // Indexed by enemy shot number 2 to 7; entries 0 and 1 only pad. Shot 7 gets a bare file name
    // because it is a resource.
    const int pula_width[] = {0, 0, 30, 36, 32, 40, 36, 48};
    for (int n = 2; n <= 7; ++n) {
        const int width = pula_width[n];
        c.Bmp(
            "PULA" + N(n), n == 7 ? "pula7.bmp" : kBmp + "pula" + N(n) + ".bmp", width, 44,
            [n, width](cairo_t* cr) { DrawEnemyShot(cr, n, width, 44); },
            n == 7 ? Destination::kResources : Destination::kGameFolder);
    }
    // Nine stages of each explosion: fire at 80 px and plasma at 96 px.
    for (int s = 1; s <= 9; ++s) {
        c.Bmp("b" + N(s), kBmp + "b" + N(s) + ".bmp", 80, 80,
              [s](cairo_t* cr) { DrawFireExplosion(cr, s, 80); });
    }
    for (int s = 1; s <= 9; ++s) {
        c.Bmp("bo" + N(s), kBmp + "bo" + N(s) + ".bmp", 96, 96,
              [s](cairo_t* cr) { DrawPlasmaExplosion(cr, s, 96); });
    }
    for (int s = 1; s <= 6; ++s) {
        c.Bmp("bb" + N(s), kBmp + "bb" + N(s) + ".bmp", 40, 40,
              [s](cairo_t* cr) { DrawBurst(cr, s, 40); });
    }
    // 4 bonus kinds × 3 frames, named bon11 to bon43.
    for (int k = 1; k <= 4; ++k) {
        for (int f = 1; f <= 3; ++f) {
            c.Bmp("bon" + N(k) + N(f), kBmp + "bon" + N(k) + N(f) + ".bmp", 40, 40,
                  [k, f](cairo_t* cr) { DrawBonus(cr, k, f, 40); });
        }
    }
    c.Bmp("Star", kBmp + "star.bmp", 3, 3, [](cairo_t* cr) { DrawStar(cr); });
    // Index 0 pads so that w (1 to 3) picks the name directly.
    const char* panel_names[] = {"", "Panel1", "Panel2", "panel3"};
    for (int w = 1; w <= 3; ++w) {
        c.Bmp(panel_names[w], kBmpX + "panel" + N(w) + ".bmp", kHudWidth, kHudHeight,
              [w](cairo_t* cr) { DrawHud(cr, w); });
    }
}

// Every entry here is screen-sized except the banner and the intro. Only the records board and the
// info screen are black-keyed.
void AddScreens(Catalog& c) {
    const int w = kScreenWidth, h = kScreenHeight;
    // Plain draw functions such as DrawTitle convert to std::function, so they need no lambda.
    c.Jpeg("Q1", kJpg + "q1x.jpg", w, h, Keying::kOpaque, DrawTitle);
    for (int i = 1; i <= 6; ++i) {
        c.Jpeg("rm" + N(i), kJpg + "rm" + N(i) + "x.jpg", w, h, Keying::kOpaque,
               [i](cairo_t* cr) { DrawMainMenu(cr, i); });
    }
    for (int i = 1; i <= 3; ++i) {
        c.Jpeg("rb" + N(i), kJpg + "rb" + N(i) + "x.jpg", w, h, Keying::kOpaque,
               [i](cairo_t* cr) { DrawPauseMenu(cr, i); });
    }
    c.Jpeg("rb4", kJpg + "rb4x.jpg", w, h, Keying::kBlackKey, DrawRecordsBoard);
    c.Jpeg("rb5", kJpg + "rb5x.jpg", w, h, Keying::kBlackKey, DrawInfoScreen);
    c.Jpeg("lvl1", kJpg + "lvl1x.jpg", w, h, Keying::kOpaque, DrawLevelDoneLeft);
    c.Jpeg("lvl2", kJpg + "lvl2x.jpg", w, h, Keying::kOpaque, DrawLevelDoneRight);
    c.Jpeg("Read", kJpg + "readx.jpg", w, h, Keying::kOpaque, DrawStoryScreen);
    // The credits ship inside the program; the data folder carries the same
    // picture under the name its file check expects.
    c.Jpeg("au1x", kJpg + "au1x.jpg", w, h, Keying::kOpaque, DrawCredits);
    c.Jpeg("Au1", "Au1.jpg", w, h, Keying::kOpaque, DrawCredits, Destination::kResources);
    // The banner is 300×150 and goes into the resources, not the data folder.
    c.Jpeg("Banner", "Banner.jpg", 300, 150, Keying::kOpaque, DrawBanner, Destination::kResources);
    c.Jpeg("intro", kJpg + "intro.jpg", 637, 477, Keying::kOpaque, DrawIntro);
}

}  // namespace

// The order of entries is play pictures first, then screens, matching the order of the two calls
// below.
std::vector<PictureSpec> GamePictures() {
    Catalog catalog;
    AddPlayPictures(catalog);
    AddScreens(catalog);
    return catalog.Take();
}

}  // namespace zel_assets
