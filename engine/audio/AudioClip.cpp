/*
 * Turns files, encoded memory and raw samples into clips at the mixer's rate. LoadFile and
 * LoadMemory open a libsndfile handle and give it to DecodeOpened, which reads the frames, closes
 * the handle and passes the samples to FromSamples. There the extra channels are dropped, the rate
 * is converted and the final length is checked. ReadLength computes the same frame count from the
 * header alone, and OpenStream wraps a ClipStream. A load that fails is logged and gives null.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioFormat.h"
#include "engine/audio/ClipStream.h"
#include "engine/audio/Resample.h"
#include "engine/debug/Log.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <sndfile.h>
#include <string_view>

namespace engine::audio {

namespace {

// Accepted file rates; anything outside is a corrupt header rather than real audio.
constexpr int MIN_FILE_RATE = 1000;
constexpr int MAX_FILE_RATE = 768000;
constexpr int MAX_FILE_CHANNELS = 64;
constexpr sf_count_t READ_CHUNK_FRAMES = 16384;

// An encoded file in memory, read through libsndfile's virtual I/O.
struct MemoryFile {
    const unsigned char* bytes = nullptr;
    sf_count_t size = 0;
    sf_count_t offset = 0;
};

sf_count_t MemoryLength(void* user) {
    return static_cast<MemoryFile*>(user)->size;
}

sf_count_t MemorySeek(sf_count_t offset, int whence, void* user) {
    auto* file = static_cast<MemoryFile*>(user);
    sf_count_t target = offset;
    if (whence == SEEK_CUR)
        target = file->offset + offset;
    else if (whence == SEEK_END)
        target = file->size + offset;
    // The end itself is a valid position, so with size 100 a target of 100 is accepted and 101 is
    // not. A refused seek leaves the offset where it was.
    if (target < 0 || target > file->size) return -1;
    file->offset = target;
    return file->offset;
}

sf_count_t MemoryRead(void* out, sf_count_t count, void* user) {
    auto* file = static_cast<MemoryFile*>(user);
    const sf_count_t left = file->size - file->offset;
    const sf_count_t n = count < left ? count : left;
    // Near the end the read is short, and at the end it returns 0, which libsndfile takes as the
    // end of the file.
    if (n <= 0) return 0;
    std::memcpy(out, file->bytes + file->offset, static_cast<std::size_t>(n));
    file->offset += n;
    return n;
}

sf_count_t MemoryWrite(const void*, sf_count_t, void*) {
    // Fills the callback slot of a file that is opened for reading.
    return 0;
}

sf_count_t MemoryTell(void* user) {
    return static_cast<MemoryFile*>(user)->offset;
}

// Checks the header's format; closes the file and logs when it is unusable.
bool UsableFormat(SNDFILE* file, const SF_INFO& info, std::string_view origin) {
    // The lower bounds also keep zero out of the later divisions by channel count and sample rate.
    if (info.channels > 0 && info.channels <= MAX_FILE_CHANNELS && info.samplerate >= MIN_FILE_RATE &&
        info.samplerate <= MAX_FILE_RATE)
        return true;
    ENGINE_LOG_ERROR("Audio clip {}: unusable format ({} channels, {} Hz)", origin, info.channels,
                     info.samplerate);
    // Closed here, so a caller that gets false just returns and must not close the handle again.
    sf_close(file);
    return false;
}

// Reads every frame of an open file; libsndfile normalises integer formats to [-1, 1].
AudioClipPtr DecodeOpened(SNDFILE* file, const SF_INFO& info, std::string name, std::string_view origin) {
    // The handle belongs to this function from here on: each way out closes it.
    if (!UsableFormat(file, info, origin)) return nullptr;
    // The frame count in a header is only a claim; the limit holds for what is actually decoded.
    const std::int64_t maxFrames = MAX_CLIP_FRAMES * info.samplerate / OUTPUT_RATE + 1;
    // maxFrames counts frames at the file's own rate: a file at half of OUTPUT_RATE may hold half
    // of MAX_CLIP_FRAMES. The extra frame makes up for the division rounding down.
    std::vector<float> samples;
    // Capped by the limit, so a header that claims a huge count cannot reserve memory for it.
    if (info.frames > 0)
        samples.reserve(
            static_cast<std::size_t>(std::min<std::int64_t>(info.frames, maxFrames) * info.channels));
    std::vector<float> chunk(static_cast<std::size_t>(READ_CHUNK_FRAMES * info.channels));
    for (;;) {
        const sf_count_t got = sf_readf_float(file, chunk.data(), READ_CHUNK_FRAMES);
        // Zero means either the end or an error; sf_error tells them apart after the loop.
        if (got <= 0) break;
        // The count is in frames, so it is multiplied by the channels: 100 stereo frames append
        // 200 floats.
        samples.insert(samples.end(), chunk.begin(), chunk.begin() + got * info.channels);
        // Tested after each chunk, so the buffer passes the limit by one chunk at most.
        if (static_cast<std::int64_t>(samples.size()) / info.channels > maxFrames) {
            ENGINE_LOG_ERROR("Audio clip {}: longer than the {} minutes the mixer accepts", origin,
                             MAX_CLIP_FRAMES / OUTPUT_RATE / 60);
            sf_close(file);
            return nullptr;
        }
    }
    // Read before closing, since the handle is gone afterwards.
    const int error = sf_error(file);
    sf_close(file);
    if (error != SF_ERR_NO_ERROR) {
        if (samples.empty()) {
            ENGINE_LOG_ERROR("Audio clip {}: decoding failed ({})", origin, sf_error_number(error));
            return nullptr;
        }
        ENGINE_LOG_WARN("Audio clip {}: decoding stopped early ({}); keeping what was read", origin,
                        sf_error_number(error));
    }
    return AudioClip::FromSamples(std::move(name), std::move(samples), info.channels, info.samplerate);
}

} // namespace

// Members are initialised in the order the class declares them, so data_ is already filled when
// frames_ takes its size. The count must come from data_, because the parameter has been moved
// from.
AudioClip::AudioClip(std::string name, std::vector<float> data, int channels)
    : name_(std::move(name)), data_(std::move(data)), channels_(channels),
      frames_(static_cast<std::int64_t>(data_.size()) / channels) {}

// Leaves data_ empty, which is how HasSamples and Data recognise a clip without samples.
AudioClip::AudioClip(std::string name, std::int64_t frames, int channels)
    : name_(std::move(name)), channels_(channels), frames_(frames) {}

// stream_ is declared last in the class, so the channels and frames are read before the pointer is
// moved away.
AudioClip::AudioClip(std::string name, std::shared_ptr<ClipStream> stream)
    : name_(std::move(name)), channels_(stream->Channels()), frames_(stream->Frames()),
      stream_(std::move(stream)) {}

double AudioClip::Length() const {
    return static_cast<double>(frames_) / OUTPUT_RATE;
}

int AudioClip::Frequency() const {
    return OUTPUT_RATE;
}

AudioClipPtr AudioClip::LoadFile(const std::filesystem::path& path) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (file == nullptr) {
        // No handle exists after a failed open; a null one asks libsndfile for the error of that
        // open.
        ENGINE_LOG_ERROR("Audio clip {}: cannot open ({})", path.string(), sf_strerror(nullptr));
        return nullptr;
    }
    return DecodeOpened(file, info, path.stem().string(), path.string());
}

AudioClipPtr AudioClip::ReadLength(const std::filesystem::path& path) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (file == nullptr) {
        ENGINE_LOG_ERROR("Audio clip {}: cannot open ({})", path.string(), sf_strerror(nullptr));
        return nullptr;
    }
    if (!UsableFormat(file, info, path.string())) return nullptr;
    // A stream without a length in its header has to be decoded to be measured.
    const std::int64_t maxFrames = MAX_CLIP_FRAMES * info.samplerate / OUTPUT_RATE + 1;
    // A claim above the limit is not believed either: decoding settles whether the file is really
    // too long. A clip made this way does hold samples.
    if (info.frames <= 0 || info.frames > maxFrames || info.seekable == 0)
        return DecodeOpened(file, info, path.stem().string(), path.string());
    sf_close(file);
    // The same count FromSamples ends with: the front pair of many channels, resampled to the
    // output rate.
    const int channels = std::min(info.channels, 2);
    std::int64_t frames = info.frames;
    // One second at 22050 Hz, 22050 frames, becomes OUTPUT_RATE frames. The rounding has to agree
    // with the resampler's, or the length-only clip would end on another frame than the decoded
    // one.
    if (info.samplerate != OUTPUT_RATE)
        frames = std::llround(static_cast<double>(frames) * OUTPUT_RATE / info.samplerate);
    // Checked again after conversion: a single frame at more than twice OUTPUT_RATE rounds to 0,
    // and the spare frame in maxFrames can lead to a count just over the limit.
    if (frames <= 0 || frames > MAX_CLIP_FRAMES) {
        ENGINE_LOG_ERROR("Audio clip {}: no audio frames or longer than the mixer accepts", path.string());
        return nullptr;
    }
    return AudioClipPtr(new AudioClip(path.stem().string(), frames, channels));
}

AudioClipPtr AudioClip::OpenStream(const std::filesystem::path& path, bool background) {
    auto stream =
        ClipStream::Open(path, background ? ClipStream::Feed::Background : ClipStream::Feed::Inline);
    // LoadFile logs its own reason if the whole decode fails as well.
    if (!stream) return LoadFile(path);
    return AudioClipPtr(new AudioClip(path.stem().string(), std::move(stream)));
}

AudioClipPtr AudioClip::LoadMemory(const void* bytes, std::size_t size, std::string name) {
    if (bytes == nullptr || size == 0) {
        ENGINE_LOG_ERROR("Audio clip {}: no data", name);
        return nullptr;
    }
    // This struct lives on the stack, which is enough because DecodeOpened closes the file before
    // returning. The caller's bytes are needed only during this call.
    MemoryFile memory{static_cast<const unsigned char*>(bytes), static_cast<sf_count_t>(size), 0};
    SF_VIRTUAL_IO io{MemoryLength, MemorySeek, MemoryRead, MemoryWrite, MemoryTell};
    SF_INFO info{};
    SNDFILE* file = sf_open_virtual(&io, SFM_READ, &info, &memory);
    if (file == nullptr) {
        ENGINE_LOG_ERROR("Audio clip {}: not a readable audio file ({})", name, sf_strerror(nullptr));
        return nullptr;
    }
    // DecodeOpened takes the origin as a view, so it needs text of its own that outlives the move
    // of the name.
    const std::string origin = name;
    return DecodeOpened(file, info, std::move(name), origin);
}

AudioClipPtr AudioClip::FromSamples(std::string name, std::vector<float> interleaved, int channels,
                                    int frequency) {
    if (channels <= 0 || frequency < MIN_FILE_RATE || frequency > MAX_FILE_RATE) {
        ENGINE_LOG_ERROR("Audio clip {}: unusable format ({} channels, {} Hz)", name, channels, frequency);
        return nullptr;
    }
    const std::int64_t frames = static_cast<std::int64_t>(interleaved.size()) / channels;
    if (frames == 0) {
        ENGINE_LOG_ERROR("Audio clip {}: no audio frames", name);
        return nullptr;
    }
    // Drops an incomplete last frame: 7 floats in stereo count as 3 frames and shrink to 6.
    interleaved.resize(static_cast<std::size_t>(frames * channels));
    if (channels > 2) {
        // Only the front pair is kept: the mixer's output is stereo.
        std::vector<float> stereo(static_cast<std::size_t>(frames * 2));
        for (std::int64_t i = 0; i < frames; ++i) {
            // With 6 channels, frame 1 is read from floats 6 and 7 and written to 2 and 3.
            stereo[static_cast<std::size_t>(i * 2)] = interleaved[static_cast<std::size_t>(i * channels)];
            stereo[static_cast<std::size_t>(i * 2 + 1)] =
                interleaved[static_cast<std::size_t>(i * channels + 1)];
        }
        interleaved = std::move(stereo);
        channels = 2;
    }
    // Runs after the channel cut, so dropped channels are not resampled.
    interleaved = ResampleLinear(std::move(interleaved), channels, frequency, OUTPUT_RATE);
    // The limit counts frames at the output rate, so it can be applied exactly only after
    // resampling.
    if (static_cast<std::int64_t>(interleaved.size()) / channels > MAX_CLIP_FRAMES) {
        ENGINE_LOG_ERROR("Audio clip {}: longer than the mixer accepts", name);
        return nullptr;
    }
    // An empty buffer must not reach the constructor, since the clip would then pass for a
    // length-only one.
    if (interleaved.empty()) {
        ENGINE_LOG_ERROR("Audio clip {}: no audio frames", name);
        return nullptr;
    }
    // The constructors are private, so std::make_shared cannot reach them.
    return AudioClipPtr(new AudioClip(std::move(name), std::move(interleaved), channels));
}

} // namespace engine::audio
