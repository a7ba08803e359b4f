#pragma once

#include <string>
#include <vector>

namespace audio {

// One of the game's built-in sound effects, mono PCM.
struct SoundEffect {
    std::string name;             // resource name, also the file stem
    int bits;                     // 8 or 16
    int rate;                     // samples per second
    std::vector<double> samples;  // full scale +-1.0
};

// The five effects in the sample formats and lengths the wave list holds:
// "snd" the explosion, "Shoot" the basic shot, "Menu" the menu move,
// "shoot1" an enemy firing and the piercing shot, "shoot2" the homing shot.
std::vector<SoundEffect> MakeSoundEffects();

}  // namespace audio
