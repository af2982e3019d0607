/*
 * Encodes a track into a sibling file ending in .partial, reads that back, rewrites its stream
 * serial in memory and only then writes the result to the final path. A failed encode or a
 * malformed stream therefore leaves the file at the final path untouched. The partial file is
 * removed on success and failure alike.
 */
#include "devtools/songgen/OggVorbisWriter.h"

#include "devtools/songgen/OggStreamSerial.h"
#include "engine/debug/Log.h"
#include "engine/store/FileIO.h"

#include <algorithm>
#include <sndfile.h>

namespace songgen {
namespace {

// The encoder copies each write into its own analysis buffer; a whole song in one call is
// more than it copes with.
constexpr sf_count_t FRAMES_PER_WRITE = 4096;

bool Encode(const std::filesystem::path& path, const StereoBuffer& track) {
    SF_INFO info{};
    info.samplerate = SAMPLE_RATE;
    info.channels = 2;
    info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (file == nullptr) {
        ENGINE_LOG_ERROR("cannot open {} for writing: {}", path.string(), sf_strerror(nullptr));
        return false;
    }
    const float* samples = track.Samples().data();
    const auto frames = static_cast<sf_count_t>(track.Frames());
    bool ok = true;
    for (sf_count_t at = 0; at < frames && ok; at += FRAMES_PER_WRITE) {
        // The last write is usually short: 10000 frames go out as 4096, 4096 and 1808.
        const sf_count_t count = std::min(FRAMES_PER_WRITE, frames - at);
        // Counts are in frames while the samples are interleaved floats, hence the factor 2 on the
        // offset.
        ok = sf_writef_float(file, samples + 2 * at, count) == count;
    }
    if (!ok) ENGINE_LOG_ERROR("encoding {} failed: {}", path.string(), sf_strerror(file));
    // The file is closed after a failed write too, and an error while finishing it fails the
    // encode even if every write succeeded.
    if (sf_close(file) != 0) ok = false;
    return ok;
}

} // namespace

bool WriteOggVorbis(const std::filesystem::path& path, const StereoBuffer& track, std::uint32_t serial) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    std::filesystem::path partial = path;
    partial += ".partial";
    bool ok = Encode(partial, track);
    std::optional<std::vector<std::uint8_t>> bytes;
    if (ok) bytes = engine::store::ReadBinaryFile(partial);
    ok = bytes.has_value() && SetOggStreamSerial(*bytes, serial);
    if (bytes && !ok) ENGINE_LOG_ERROR("{} is not a well-formed Ogg stream", partial.string());
    if (ok) ok = engine::store::WriteFileAtomic(path, *bytes);
    std::filesystem::remove(partial, ec);
    return ok;
}

} // namespace songgen
