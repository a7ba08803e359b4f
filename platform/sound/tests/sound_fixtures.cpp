/*
 * Builds test sound data in memory: a WAVE file assembled by hand and an MP3 encoded through LAME.
 * It also provides an event pump that hands SDL events to the application's event hooks, and a
 * temporary folder that removes itself. Selecting the dummy audio driver happens during static
 * initialisation, before any test runs.
 */
#include "sound_fixtures.h"

#include <lame/lame.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "platform/core/event_hooks.h"

namespace platform::testing {
namespace {

// Writes the low byte first (little endian): Put(out, 16, 4) appends 16, 0, 0, 0.
void Put(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Writes exactly four characters without a terminator, so the tag must be at least four characters
// long.
void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

// The sound tests run on SDL's dummy sound driver, which plays in real time
// without a sound card, also when started by hand without the test
// environment; a driver chosen by the caller is kept.
const bool dummy_audio_chosen = setenv("SDL_AUDIODRIVER", "dummy", 0) == 0;

}  // namespace

std::vector<std::uint8_t> MakeWave(int rate, int bits, double seconds) {
    // Truncated: 22050 Hz for 0.4 s gives 8820 samples.
    const auto samples = static_cast<std::uint32_t>(rate * seconds);
    const std::uint32_t sample_bytes = static_cast<std::uint32_t>(bits / 8);
    const std::uint32_t data_bytes = samples * sample_bytes;
    std::vector<std::uint8_t> out;
    PutTag(out, "RIFF");
    // The RIFF size counts everything after this field: "WAVE" (4), the fmt chunk (8 + 16) and the
    // data chunk header (8) make 36, plus the samples.
    Put(out, 36 + data_bytes, 4);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put(out, 16, 4);
    Put(out, 1, 2);  // PCM
    Put(out, 1, 2);  // mono
    Put(out, static_cast<std::uint32_t>(rate), 4);
    // Byte rate of a mono stream: rate times bytes per sample, for example 22050 × 2 = 44100.
    Put(out, static_cast<std::uint32_t>(rate) * sample_bytes, 4);
    // Block align: one mono frame is one sample.
    Put(out, sample_bytes, 2);
    Put(out, static_cast<std::uint32_t>(bits), 2);
    PutTag(out, "data");
    Put(out, data_bytes, 4);
    for (std::uint32_t i = 0; i < samples; ++i) {
        // A 440 Hz sine at half of full scale.
        const double v = std::sin(2 * 3.14159265358979 * 440.0 * i / rate) * 0.5;
        // 8-bit samples are unsigned around 128; 16-bit samples are signed, and the cast through
        // int16_t keeps a negative value's two's-complement low two bytes.
        if (bits == 8)
            Put(out, static_cast<std::uint32_t>(128 + v * 127), 1);
        else
            Put(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(v * 32767)), 2);
    }
    return out;
}

std::vector<std::uint8_t> MakeMp3(int rate, double seconds) {
    // The same 440 Hz tone as MakeWave, at an amplitude of 16000 out of 32767.
    std::vector<short> pcm(static_cast<std::size_t>(rate * seconds));
    for (std::size_t i = 0; i < pcm.size(); ++i)
        pcm[i] = static_cast<short>(
            std::sin(2 * 3.14159265358979 * 440.0 * static_cast<double>(i) / rate) * 16000);
    // The deleter closes the encoder on every return path.
    std::unique_ptr<lame_global_flags, decltype(&lame_close)> lame(lame_init(), &lame_close);
    lame_set_in_samplerate(lame.get(), rate);
    lame_set_num_channels(lame.get(), 1);
    lame_set_mode(lame.get(), MONO);
    lame_init_params(lame.get());
    // Sized at 5/4 of the sample count plus 7200 bytes; the resize at the end trims it to what was
    // actually written.
    std::vector<std::uint8_t> out(pcm.size() * 5 / 4 + 7200);
    const int written =
        lame_encode_buffer(lame.get(), pcm.data(), pcm.data(), static_cast<int>(pcm.size()),
                           out.data(), static_cast<int>(out.size()));
    // Flushing writes the encoder's buffered last frames after the bytes already written.
    const int flushed =
        lame_encode_flush(lame.get(), out.data() + written, static_cast<int>(out.size()) - written);
    out.resize(static_cast<std::size_t>(written + flushed));
    return out;
}

bool PumpUntil(const std::function<bool()>& done, int timeout_ms) {
    // Absolute deadline in SDL ticks (milliseconds).
    const Uint64 end = SDL_GetTicks64() + static_cast<Uint64>(timeout_ms);
    while (!done()) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) platform::DispatchEventHooks(event);
        // Checks again right after dispatching, so a satisfied condition does not cost one more
        // delay.
        if (done() || SDL_GetTicks64() >= end) break;
        // A short sleep between polls keeps the loop from spinning.
        SDL_Delay(2);
    }
    // A condition that became true at the deadline still counts as success.
    return done();
}

void PumpFor(int ms) {
    // A condition that never holds makes PumpUntil pump for the full ms and then return false.
    PumpUntil([] { return false; }, ms);
}

TempFolder::TempFolder() {
    std::random_device random;
    path_ = std::filesystem::temp_directory_path() /
            ("zel_sound_test_" + std::to_string(random()) + std::to_string(random()));
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // The error_code overload keeps the destructor from throwing if removal fails.
    std::filesystem::remove_all(path_, ec);
}

}  // namespace platform::testing
