/*
 * Loads a WAV file through SDL and converts it to mono float samples for a clip. Decode does the
 * reading and reports failure as an empty result plus a reason; LoadWavClip turns that into one
 * log line and a silent clip, so its callers get a clip either way. The conversion keeps the
 * file's own rate, since AudioClip::SampleAt looks samples up by time.
 */
#include "engine/audio/WavClip.h"

#include <SDL.h>

#include <cstring>
#include <optional>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"

namespace eng {
namespace {

// The file's sound as mono float samples and its rate, or the reason it cannot be had.
struct Decoded {
    std::vector<float> samples;
    int rate = 0;
};

std::optional<Decoded> Decode(const std::filesystem::path& file, std::string& error) {
    SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb");
    if (!stream) {
        error = SDL_GetError();
        return std::nullopt;
    }
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV_RW(stream, 1, &spec, &buffer, &bytes)) { // closes the stream either way
        error = SDL_GetError();
        return std::nullopt;
    }
    SDL_AudioCVT convert{};
    // The same rate is given for both sides, so only the sample format and the channel count
    // change.
    if (SDL_BuildAudioCVT(&convert, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, 1, spec.freq) < 0) {
        error = SDL_GetError();
        SDL_FreeWAV(buffer);
        return std::nullopt;
    }
    // SDL converts in place, so the buffer needs room for the largest stage of the conversion, not
    // just for the file's bytes: 1000 bytes of 16-bit mono become 2000 bytes of float.
    std::vector<Uint8> work(static_cast<size_t>(bytes) * static_cast<size_t>(convert.len_mult));
    if (bytes > 0) std::memcpy(work.data(), buffer, bytes);
    SDL_FreeWAV(buffer);
    convert.buf = work.data();
    convert.len = static_cast<int>(bytes);
    // A file that is already mono float needs no conversion, and its bytes are used as they are.
    if (convert.needed && SDL_ConvertAudio(&convert) != 0) {
        error = SDL_GetError();
        return std::nullopt;
    }
    // SDL sets len_cvt when it converts; without a conversion the size is still the one loaded.
    const size_t converted = convert.needed ? static_cast<size_t>(convert.len_cvt) : bytes;
    Decoded decoded;
    decoded.rate = spec.freq;
    // The division drops an incomplete sample at the end: 10 bytes give 2 floats.
    decoded.samples.resize(converted / sizeof(float));
    std::memcpy(decoded.samples.data(), work.data(), decoded.samples.size() * sizeof(float));
    // Counts as a failure, so the caller falls back to the stated length instead of a clip of
    // length 0.
    if (decoded.samples.empty() || decoded.rate <= 0) {
        error = "it holds no sound";
        return std::nullopt;
    }
    return decoded;
}

} // namespace

std::shared_ptr<AudioClip> LoadWavClip(const std::filesystem::path& file, std::string name,
                                       float statedLength) {
    std::error_code ec;
    std::string error;
    std::optional<Decoded> decoded;
    // With the error code, a path that cannot be examined gives false instead of throwing. A
    // directory is turned away here too.
    if (!std::filesystem::is_regular_file(file, ec))
        error = "no such file";
    else
        decoded = Decode(file, error);
    if (!decoded) {
        Log::Error("Sound '{0}' is silent: the file '{1}' cannot be read ({2})", name, file.string(), error);
        // The name is moved only now, after the log line has used it.
        return AudioClip::Create(std::move(name), statedLength);
    }
    return AudioClip::FromSamples(std::move(name), std::move(decoded->samples), decoded->rate);
}

} // namespace eng
