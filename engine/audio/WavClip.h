#pragma once
// Reads a sound file into a clip: a WAV file in any encoding SDL2 reads (8, 16 or 32-bit PCM,
// float, ADPCM ...), mixed down to mono samples at the file's own rate.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace eng {

// The clip of the file, named name. A file that is missing, short or not a WAV SDL reads: one
// error line naming the file and why, and a silent clip of statedLength seconds, so that whatever
// plays it keeps time as it would with the sound.
[[nodiscard]] std::shared_ptr<AudioClip> LoadWavClip(const std::filesystem::path& file, std::string name,
                                                     float statedLength);

} // namespace eng
