#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/controls/gauge.h"
#include "platform/pictures/image_list.h"

namespace zel {

// One step of the start-up's picture loading: load the file into the named
// item (nothing to load for the music step), then raise the gauge by
// `progress`.
struct PictureLoadStep {
    std::string item;
    std::string file;
    int progress = 0;
    bool music = false;  // open the music here, between the rb and q groups
};

// The 94 loads in their order with their gauge steps, and the music step.
std::vector<PictureLoadStep> PictureLoadList();

// Runs the load list: every picture into its item of `images`, the gauge
// advancing as it goes, `open_music` at the music step. The first picture
// that cannot be loaded stops the loading with its error.
void LoadPictures(platform::TDXImageList& images, platform::TGauge& gauge,
                  const std::function<void()>& open_music);

}  // namespace zel
