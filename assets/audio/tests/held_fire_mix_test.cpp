// The loudest usual moment of the game's sound, mixed from the files the build
// wrote the way the game's mixer mixes them: fire held through a wave of the
// last level, with its enemy fire and explosions, over the whole music loop.
// It stays under full scale, and the effects still stand out over the music,
// whether the fire is the basic shot or the homing shot.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The device as the game opens it: SDL_mixer's default rate and format,
// stereo, mixed in buffers of 1024 frames. The game sets no channel or music
// volume, so every sound plays at MIX_MAX_VOLUME.
constexpr int kBufferFrames = 1024;
constexpr int kVolume = MIX_MAX_VOLUME;

// The wave of the last level at 60 frames a second, what sounds at once:
// - "Shoot": one basic shot at every 100 ms tick while fire is held;
// - "shoot1": an enemy fires every 50 of its frames, and every enemy's count
//   starts between 0 and 9, so those on screen fire in bursts 50 frames apart,
//   each burst spread over 10 frames; ten firing enemies on screen, one in
//   every frame of the burst;
// - "snd": every shot lands and scores the enemy it meets, and every third
//   shot a second one that overlaps it in the same frame; and two shots of
//   each burst reach the player.
constexpr double kFrame = 1.0 / 60.0;
constexpr double kTick = 0.1;
constexpr double kEnemyFirePeriod = 50 * kFrame;
constexpr int kFiringEnemies = 10;
constexpr int kShotsPerDoubleHit = 3;
constexpr int kShotsReachingPlayer = 2;
// The first enemy shots reach the player this long after they leave.
constexpr double kEnemyShotFlight = 0.3;

using ChunkPtr = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

ChunkPtr LoadChunk(const std::filesystem::path& path) {
    return ChunkPtr(Mix_LoadWAV(path.c_str()), &Mix_FreeChunk);
}

ChunkPtr LoadEffect(const char* name) {
    return LoadChunk(std::filesystem::path(ZEL_AUDIO_WAVE_DIR) / (std::string(name) + ".wav"));
}

// Adds copies of `chunk` into `mix` as SDL_mixer adds a playing channel:
// scaled by the channel's volume and clamped at full scale, sample by sample.
// The first copy is started `first` seconds in, the others one every `period`
// seconds; a copy started between two mixing buffers sounds from the start of
// the next one.
void AddStaggeredCopies(std::vector<Sint16>& mix, const Mix_Chunk& chunk, double first,
                        double period, int rate) {
    const std::size_t frames = mix.size() / 2;
    for (double start = first; start * rate < static_cast<double>(frames); start += period) {
        const auto requested = static_cast<std::size_t>(std::ceil(start * rate));
        const std::size_t at = (requested + kBufferFrames - 1) / kBufferFrames * kBufferFrames;
        if (at >= frames) break;
        const std::size_t bytes = std::min<std::size_t>(chunk.alen, (frames - at) * 4);
        SDL_MixAudioFormat(reinterpret_cast<Uint8*>(mix.data() + 2 * at), chunk.abuf, AUDIO_S16SYS,
                           static_cast<Uint32>(bytes), kVolume);
    }
}

double Rms(const std::vector<Sint16>& samples) {
    double sum = 0.0;
    for (Sint16 s : samples) sum += static_cast<double>(s) * s;
    return std::sqrt(sum / static_cast<double>(samples.size())) / 32768.0;
}

// The player's weapon held down: its shot sound, one every tick.
struct HeldWeapon {
    const char* name;
    const char* shot;
};

void PrintTo(const HeldWeapon& w, std::ostream* os) {
    *os << w.name;
}

const HeldWeapon kWeapons[] = {{"BasicShot", "Shoot"}, {"HomingShot", "shoot2"}};

class HeldFireMix : public ::testing::TestWithParam<HeldWeapon> {
  protected:
    static void SetUpTestSuite() {
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, kBufferFrames), 0)
            << Mix_GetError();
        int channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&rate_, &format, &channels);
        ASSERT_EQ(format, AUDIO_S16SYS);
        ASSERT_EQ(channels, 2);
        const ChunkPtr music = LoadChunk(ZEL_MUSIC_MP3);
        ASSERT_TRUE(music) << Mix_GetError();
        music_.assign(reinterpret_cast<const Sint16*>(music->abuf),
                      reinterpret_cast<const Sint16*>(music->abuf + music->alen));
    }
    static void TearDownTestSuite() {
        Mix_CloseAudio();
        SDL_Quit();
    }

    // The effects in the device's format, converted by SDL as the game's
    // wave list has them converted, over the music, which the mixer lays
    // down before the channels.
    static std::vector<Sint16> MixHeldFire(const char* shot_name) {
        const ChunkPtr shot = LoadEffect(shot_name);
        const ChunkPtr enemy_fire = LoadEffect("shoot1");
        const ChunkPtr explosion = LoadEffect("snd");
        if (!shot || !enemy_fire || !explosion) {
            ADD_FAILURE() << Mix_GetError();
            return {};
        }
        std::vector<Sint16> mix = music_;
        AddStaggeredCopies(mix, *shot, 0.0, kTick, rate_);
        for (int e = 0; e < kFiringEnemies; ++e)
            AddStaggeredCopies(mix, *enemy_fire, e * kFrame, kEnemyFirePeriod, rate_);
        AddStaggeredCopies(mix, *explosion, kTick, kTick, rate_);
        AddStaggeredCopies(mix, *explosion, kTick, kShotsPerDoubleHit * kTick, rate_);
        for (int e = 0; e < kShotsReachingPlayer; ++e)
            AddStaggeredCopies(mix, *explosion, kEnemyShotFlight + e * kFrame, kEnemyFirePeriod,
                               rate_);
        return mix;
    }

    static int rate_;
    static std::vector<Sint16> music_;
};

int HeldFireMix::rate_ = 0;
std::vector<Sint16> HeldFireMix::music_;

TEST_P(HeldFireMix, StaysUnderFullScaleAndAboveTheMusic) {
    const std::vector<Sint16> mix = MixHeldFire(GetParam().shot);
    ASSERT_FALSE(mix.empty());
    int peak = 0;
    long at_full_scale = 0;
    for (Sint16 s : mix) {
        peak = std::max(peak, std::abs(static_cast<int>(s)));
        if (s == SDL_MAX_SINT16 || s == SDL_MIN_SINT16) ++at_full_scale;
    }
    EXPECT_EQ(at_full_scale, 0) << "of " << mix.size() << " samples; peak " << peak / 32768.0;
    // Heard clearly: the effects add at least a quarter to the music's RMS.
    EXPECT_GT(Rms(mix), 1.25 * Rms(music_))
        << "music " << Rms(music_) << ", with the effects " << Rms(mix);
}

INSTANTIATE_TEST_SUITE_P(Weapons, HeldFireMix, ::testing::ValuesIn(kWeapons),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
