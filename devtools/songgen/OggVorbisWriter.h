#pragma once
// Writes a generated track as an Ogg Vorbis file through libsndfile, the decoder the game reads
// its music with.

#include "devtools/songgen/StereoBuffer.h"

#include <cstdint>
#include <filesystem>

namespace songgen {

/// Encodes the track (48 kHz stereo) and replaces the file at `path` with it, the stream serial
/// fixed to `serial` so equal tracks give equal files. False, with the error logged, on failure.
bool WriteOggVorbis(const std::filesystem::path& path, const StereoBuffer& track, std::uint32_t serial);

} // namespace songgen
