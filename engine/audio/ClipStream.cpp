/*
 * Decodes a sound file chunk by chunk into a ring of frames at the output rate, from which a
 * reader copies without locks. Read publishes the frame it wants in wanted_, and FillChunk decodes
 * ahead of it; an inline stream calls FillChunk from Read, a background one is handed to
 * StreamDecoder. The reader learns what the ring holds from windowStart_, filledEnd_ and resets_,
 * and checks them again after copying. The file handle, source_ and chunk_ have no such
 * protection, so only one thread at a time may run FillChunk.
 */
#include "engine/audio/ClipStream.h"

#include "engine/audio/AudioFormat.h"
#include "engine/audio/StreamDecoder.h"
#include "engine/debug/Log.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <sndfile.h>

namespace engine::audio {

namespace {

constexpr int MIN_FILE_RATE = 1000;
constexpr int MAX_FILE_RATE = 768000;
constexpr int MAX_FILE_CHANNELS = 64;
// Output frames decoded per step of the decoder.
constexpr std::int64_t CHUNK_FRAMES = 4096;
// Frames behind the reader that the decoder leaves alone: what one mix block can still read.
constexpr std::int64_t GUARD_FRAMES = ClipStream::RING_FRAMES / 4;
// A reader this far past the filled end is reached faster by seeking than by decoding up to it.
constexpr std::int64_t SEEK_AHEAD_FRAMES = ClipStream::RING_FRAMES / 2;

SNDFILE* File(void* file) {
    return static_cast<SNDFILE*>(file);
}

} // namespace

std::shared_ptr<ClipStream> ClipStream::Open(const std::filesystem::path& path, Feed feed) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (file == nullptr) {
        ENGINE_LOG_ERROR("Audio stream {}: cannot open ({})", path.string(), sf_strerror(nullptr));
        return nullptr;
    }
    // FillChunk jumps about in the file, so one that cannot seek is refused along with those whose
    // sizes are out of range.
    const bool usable = info.channels > 0 && info.channels <= MAX_FILE_CHANNELS &&
                        info.samplerate >= MIN_FILE_RATE && info.samplerate <= MAX_FILE_RATE &&
                        info.frames > 0 && info.seekable != 0;
    std::int64_t frames = info.frames;
    // Lengths and positions outside EnsureSource's file reads count output frames: 1000 frames at
    // half the output rate become 2000.
    if (usable && info.samplerate != OUTPUT_RATE)
        frames = std::llround(static_cast<double>(info.frames) * OUTPUT_RATE / info.samplerate);
    if (!usable || frames <= 0 || frames > MAX_CLIP_FRAMES) {
        ENGINE_LOG_ERROR("Audio stream {}: not streamable ({} channels, {} Hz, {} frames, seekable {})",
                         path.string(), info.channels, info.samplerate, static_cast<long long>(info.frames),
                         info.seekable);
        sf_close(file);
        return nullptr;
    }
    std::shared_ptr<ClipStream> stream(new ClipStream());
    // From here the stream owns the handle and its destructor closes it; the failure path above
    // has to close it itself.
    stream->file_ = file;
    stream->feed_ = feed;
    stream->fileChannels_ = info.channels;
    // Files with more than two channels play only their first two; the others are decoded but not
    // copied.
    stream->channels_ = std::min(info.channels, 2);
    stream->fileRate_ = info.samplerate;
    stream->sourceFrames_ = info.frames;
    stream->frames_ = frames;
    stream->ring_ =
        std::make_unique<std::atomic<float>[]>(static_cast<std::size_t>(RING_FRAMES * stream->channels_));
    stream->chunk_.resize(static_cast<std::size_t>(CHUNK_FRAMES * stream->channels_));
    // Registration comes last, when the ring and the chunk buffer already exist for the decoder to
    // fill.
    if (feed == Feed::Background) StreamDecoder::Get().Add(stream);
    return stream;
}

ClipStream::~ClipStream() {
    if (file_ != nullptr) sf_close(File(file_));
}

// The window is half open: it holds windowStart_ up to, but not including, filledEnd_.
bool ClipStream::Covered(std::int64_t first, int count) const {
    return first >= windowStart_.load(std::memory_order_acquire) &&
           first + count <= filledEnd_.load(std::memory_order_acquire);
}

// Only a true result makes `out` valid, since the last check can fail after samples were copied. A
// range that runs past the end is cut, and the frames beyond it are left unwritten.
bool ClipStream::Read(std::int64_t first, int count, float* out) {
    if (count <= 0) return true;
    first = std::clamp<std::int64_t>(first, 0, frames_);
    count = static_cast<int>(std::min<std::int64_t>(count, frames_ - first));
    if (count <= 0) return false;
    // Stored before the coverage test, so even a read that fails tells the decoder where to go.
    wanted_.store(first, std::memory_order_release);
    if (feed_ == Feed::Inline) {
        // Ends when the range is covered or when FillChunk has nothing more it may decode.
        while (!Covered(first, count))
            if (!FillChunk()) break;
    }
    const std::uint64_t resets = resets_.load(std::memory_order_acquire);
    if (!Covered(first, count)) return false;
    const std::size_t slot = static_cast<std::size_t>(first % RING_FRAMES);
    for (int i = 0; i < count; ++i) {
        const std::size_t s = (slot + static_cast<std::size_t>(i)) % static_cast<std::size_t>(RING_FRAMES);
        for (int c = 0; c < channels_; ++c)
            out[i * channels_ + c] =
                ring_[s * static_cast<std::size_t>(channels_) + static_cast<std::size_t>(c)].load(
                    std::memory_order_relaxed);
    }
    // The decoder moves the window start before it overwrites a slot; seeing the same window and
    // reset count after the copy means nothing copied was overwritten.
    std::atomic_thread_fence(std::memory_order_acquire);
    return resets_.load(std::memory_order_relaxed) == resets &&
           first >= windowStart_.load(std::memory_order_relaxed);
}

// Empties the window and restarts it at `at`. The counter is needed for jumps backwards: a reader
// copying frame 50000 while the window restarts at 0 would still pass the test against
// windowStart_.
void ClipStream::Reset(std::int64_t at) {
    resets_.fetch_add(1, std::memory_order_relaxed);
    windowStart_.store(at, std::memory_order_relaxed);
    filledEnd_.store(at, std::memory_order_relaxed);
    std::atomic_thread_fence(std::memory_order_release);
}

// Makes source_ hold file frames `from` to `to`, reusing what it already has. When `from` is
// exactly one past the held frames, everything is dropped but no seek is needed, as the file
// already stands there.
void ClipStream::EnsureSource(std::int64_t from, std::int64_t to) {
    to = std::min(to, sourceFrames_ - 1);
    if (from < sourceBase_ || from > sourceBase_ + sourceCount_) {
        // Not next to what is held: start over from `from`.
        if (sf_seek(File(file_), from, SEEK_SET) < 0) {
            ENGINE_LOG_WARN("Audio stream: seek to frame {} failed ({})", static_cast<long long>(from),
                            sf_strerror(File(file_)));
        }
        sourceBase_ = from;
        sourceCount_ = 0;
        fileNext_ = from;
    } else if (from > sourceBase_) {
        // Drop what is behind `from`.
        const std::int64_t drop = from - sourceBase_;
        const std::size_t width = static_cast<std::size_t>(fileChannels_);
        std::memmove(source_.data(), source_.data() + static_cast<std::size_t>(drop) * width,
                     static_cast<std::size_t>(sourceCount_ - drop) * width * sizeof(float));
        sourceBase_ = from;
        sourceCount_ -= drop;
    }
    const std::int64_t need = to - sourceBase_ + 1;
    if (need <= sourceCount_) return;
    // Resizing keeps the held frames at the front, because need is larger than sourceCount_ here.
    source_.resize(static_cast<std::size_t>(need * fileChannels_));
    while (sourceCount_ < need && fileNext_ < sourceFrames_) {
        const sf_count_t got =
            sf_readf_float(File(file_), source_.data() + sourceCount_ * fileChannels_, need - sourceCount_);
        if (got <= 0) break;
        sourceCount_ += got;
        fileNext_ += got;
    }
    // Frames the header promised but the file does not give are silent.
    if (sourceCount_ < need) {
        std::fill(source_.begin() + sourceCount_ * fileChannels_, source_.begin() + need * fileChannels_,
                  0.0f);
        sourceCount_ = need;
        // Marking the file as used up stops further read attempts, so later frames are silent too
        // until a seek sets fileNext_ again.
        fileNext_ = sourceFrames_;
    }
}

float ClipStream::SourceSample(std::int64_t frame, int channel) const {
    return source_[static_cast<std::size_t>((frame - sourceBase_) * fileChannels_ + channel)];
}

// Decodes at most one chunk and returns false when the ring is already as full as the reader's
// position allows.
bool ClipStream::FillChunk() {
    const std::int64_t wanted = wanted_.load(std::memory_order_acquire);
    std::int64_t start = windowStart_.load(std::memory_order_relaxed);
    std::int64_t end = filledEnd_.load(std::memory_order_relaxed);
    // A jump back inside the window needs no reset, and neither does one up to half a ring past
    // the end; that gap is decoded through.
    if (wanted < start || wanted > end + SEEK_AHEAD_FRAMES) {
        Reset(wanted);
        start = end = wanted;
    }
    // Filling stops three quarters of a ring past the wanted frame, so the quarter behind it is
    // never overwritten.
    const std::int64_t limit = std::min(frames_, wanted + RING_FRAMES - GUARD_FRAMES);
    if (end >= limit) return false;
    const std::int64_t n = std::min(CHUNK_FRAMES, limit - end);

    // The same arithmetic as the whole-clip conversion, so every frame comes out identical.
    const double ratio = static_cast<double>(fileRate_) / OUTPUT_RATE;
    const bool sameRate = fileRate_ == OUTPUT_RATE;
    auto sourceIndex = [&](std::int64_t i) {
        if (sameRate) return i;
        return std::min(static_cast<std::int64_t>(static_cast<double>(i) * ratio), sourceFrames_ - 1);
    };
    const std::int64_t firstSource = sourceIndex(end);
    // One extra frame is loaded for interpolation. At half the output rate, output frames 0 to
    // 4095 need source frames 0 to 2048, and the next chunk starts at 2048, which is still held.
    const std::int64_t lastSource = std::min(sourceIndex(end + n - 1) + 1, sourceFrames_ - 1);
    EnsureSource(firstSource, lastSource);
    for (std::int64_t k = 0; k < n; ++k) {
        const std::int64_t i = end + k;
        float* o = chunk_.data() + k * channels_;
        if (sameRate) {
            for (int c = 0; c < channels_; ++c) o[c] = SourceSample(i, c);
            continue;
        }
        const double source = static_cast<double>(i) * ratio;
        const std::int64_t i0 = sourceIndex(i);
        // At the last source frame both ends are the same sample, so f has no effect. Elsewhere,
        // output frame 5 at ratio 0.5 lies at 2.5 and mixes frames 2 and 3 equally.
        const std::int64_t i1 = i0 + 1 < sourceFrames_ ? i0 + 1 : i0;
        const float f = static_cast<float>(source - static_cast<double>(i0));
        for (int c = 0; c < channels_; ++c) {
            const float a = SourceSample(i0, c), b = SourceSample(i1, c);
            o[c] = a + (b - a) * f;
        }
    }

    // Move the window start past the slots about to be overwritten before writing them.
    if (end + n - RING_FRAMES > start) {
        // If the new end is one ring plus 4096, slots 0 to 4095 get new frames, so the window must
        // first start at 4096.
        windowStart_.store(end + n - RING_FRAMES, std::memory_order_relaxed);
        std::atomic_thread_fence(std::memory_order_release);
    }
    for (std::int64_t k = 0; k < n; ++k) {
        const std::size_t s =
            static_cast<std::size_t>((end + k) % RING_FRAMES) * static_cast<std::size_t>(channels_);
        for (int c = 0; c < channels_; ++c)
            ring_[s + static_cast<std::size_t>(c)].store(chunk_[static_cast<std::size_t>(k * channels_ + c)],
                                                         std::memory_order_relaxed);
    }
    // Published after the samples with release order, so a reader that sees the new end in Covered
    // also sees the samples before it.
    filledEnd_.store(end + n, std::memory_order_release);
    return true;
}

} // namespace engine::audio
