#include "game/startup/picture_loading.h"

#include <array>

#include "platform/pictures/picture_batch_decoder.h"
#include "platform/pictures/picture_errors.h"

namespace zel {
namespace {

std::string Digit(int n) {
    return std::to_string(n);
}

// One kind of the first group: item prefix, file prefix; loaded as
// prefix + C and file prefix + C + ".bmp".
struct AnimatedKind {
    const char* item;
    const char* file;
};

constexpr std::array<AnimatedKind, 15> kAnimatedKinds = {{
    {"bon1", "data\\all_bmp\\bon1"},
    {"bon2", "data\\all_bmp\\bon2"},
    {"bon3", "data\\all_bmp\\bon3"},
    {"bon4", "data\\all_bmp\\bon4"},
    {"sdsa", "data\\all_bmp\\x\\sdsa"},
    {"playerg", "data\\all_bmp\\playerg"},
    {"gad", "data\\all_bmp\\x\\gad"},
    {"player", "data\\all_bmp\\player"},
    {"ufo", "data\\all_bmp\\x\\ufo"},
    {"bss", "data\\all_bmp\\x\\bss"},
    {"disp", "data\\all_bmp\\x\\disp"},
    {"nex", "data\\all_bmp\\x\\00"},  // the item and its files are named differently
    {"pus", "data\\all_bmp\\pus"},
    {"hunt", "data\\all_bmp\\x\\hunt"},
    {"bug", "data\\all_bmp\\x\\bug"},
}};

// A numbered group loaded one by one: item prefix + n, file prefix + n + suffix.
struct NumberedGroup {
    const char* item;
    const char* file;
    const char* suffix;
    int count;
    int progress;  // after each load
};

void AddGroup(std::vector<PictureLoadStep>& steps, const NumberedGroup& group) {
    for (int n = 1; n <= group.count; ++n)
        steps.push_back(
            {group.item + Digit(n), group.file + Digit(n) + group.suffix, group.progress});
}

// The key colour the item's collision mask is made for. A name the list does
// not hold gets a mask for black here and raises its error at its turn.
platform::TColor KeyColourOf(const platform::TDXImageList& images, const std::string& item) {
    try {
        return images.Items.Find(item)->TransparentColor();
    } catch (const platform::EPictureCollectionError&) {
        return platform::clBlack;
    }
}

}  // namespace

std::vector<PictureLoadStep> PictureLoadList() {
    std::vector<PictureLoadStep> steps;
    for (int c = 1; c <= 3; ++c) {
        for (const AnimatedKind& kind : kAnimatedKinds)
            steps.push_back({kind.item + Digit(c), kind.file + Digit(c) + ".bmp", 0});
        steps.back().progress = 10;
    }
    AddGroup(steps, {"rm", "data\\all_jpg\\rm", "x.jpg", 6, 2});
    AddGroup(steps, {"bb", "data\\all_bmp\\bb", ".bmp", 6, 2});
    AddGroup(steps, {"pula", "data\\all_bmp\\pula", ".bmp", 6, 2});
    AddGroup(steps, {"lvl", "data\\all_jpg\\lvl", "x.jpg", 2, 2});
    for (int h = 1; h <= 9; ++h) {
        steps.push_back({"bo" + Digit(h), "data\\all_bmp\\bo" + Digit(h) + ".bmp", 0});
        steps.push_back({"b" + Digit(h), "data\\all_bmp\\b" + Digit(h) + ".bmp", 2});
    }
    steps.push_back({"star", "data\\all_bmp\\star.bmp", 2});
    AddGroup(steps, {"panel", "data\\all_bmp\\x\\panel", ".bmp", 3, 2});
    AddGroup(steps, {"rb", "data\\all_jpg\\rb", "x.jpg", 5, 1});
    steps.push_back({"", "", 0, true});
    steps.push_back({"q1", "data\\all_jpg\\q1x.jpg", 0});
    steps.push_back({"read", "data\\all_jpg\\readx.jpg", 6});
    return steps;
}

void LoadPictures(platform::TDXImageList& images, platform::TGauge& gauge,
                  const std::function<void()>& open_music) {
    const std::vector<PictureLoadStep> steps = PictureLoadList();
    std::vector<platform::PictureBatchDecoder::File> files;
    for (const PictureLoadStep& step : steps)
        if (!step.music) files.push_back({step.file, KeyColourOf(images, step.item)});
    // The files are decoded ahead on the machine's cores; each picture is
    // still taken, and its error met, at its own turn in the list.
    platform::PictureBatchDecoder decoder(std::move(files));
    std::size_t next_file = 0;
    for (const PictureLoadStep& step : steps) {
        if (step.music)
            open_music();
        else
            images.Items.Find(step.item)->SetPicture(decoder.Take(next_file++));
        if (step.progress != 0) gauge.SetProgress(gauge.Progress() + step.progress);
    }
}

}  // namespace zel
