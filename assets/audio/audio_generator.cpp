// Writes the game's sound effects and music: five WAV files (snd, Shoot,
// Menu, shoot1, shoot2) into the folder given first, and the music loop as
// MP3 to the path given second. The same bytes at every run.
#include <exception>
#include <filesystem>
#include <iostream>

#include "assets/audio/file_bytes.h"
#include "assets/audio/mp3_encoder.h"
#include "assets/audio/music_renderer.h"
#include "assets/audio/music_score.h"
#include "assets/audio/sound_effects.h"
#include "assets/audio/wave_file.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: " << argv[0] << " <wave-folder> <music.mp3>\n";
        return 2;
    }
    try {
        const std::filesystem::path wave_folder = argv[1];
        const std::filesystem::path music_path = argv[2];
        std::filesystem::create_directories(wave_folder);
        for (const audio::SoundEffect& effect : audio::MakeSoundEffects())
            audio::WriteWaveFile(wave_folder / (effect.name + ".wav"), effect.bits, effect.rate,
                                 effect.samples);
        if (music_path.has_parent_path())
            std::filesystem::create_directories(music_path.parent_path());
        audio::WriteFileBytes(music_path,
                              audio::EncodeMp3(audio::RenderMusicLoop(), audio::kMusicRate, 160));
    } catch (const std::exception& e) {
        std::cerr << argv[0] << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}
