#pragma once
// A long clip decoded while it plays: the file stays open and a window of its frames, converted to
// the output rate, is kept in a ring ahead of where the mixer reads. Songs are minutes long and
// most of their decoded samples would sit unused in memory; the ring holds a few seconds.
//
// Two ways of feeding the ring:
// - Background: the decoder thread fills it; the mixer (the audio callback) never decodes, and a
//   frame that is not there yet (just after a seek) sounds silent for that block.
// - Inline: the reader decodes what it asks for. Pumped runs that record their output use it: they
//   mix faster than real time on the main thread, and a thread could not keep up.
// Either way a frame has the value the whole decoded clip would give it.
//
// The ring's floats are relaxed atomics, so a block read while the decoder moves the window is
// detected (the window and a reset count are checked after the copy) instead of being a data race.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace engine::audio {

class ClipStream {
public:
    enum class Feed { Background, Inline };

    /// Opens `path` for streaming. Null (logged) when it cannot be opened, is not audio, gives no
    /// length in its header, cannot seek or is longer than the mixer accepts.
    static std::shared_ptr<ClipStream> Open(const std::filesystem::path& path, Feed feed);
    ~ClipStream();
    ClipStream(const ClipStream&) = delete;
    ClipStream& operator=(const ClipStream&) = delete;

    /// Frames at the output rate (what the decoded clip would hold).
    std::int64_t Frames() const { return frames_; }
    /// 1 or 2: a file of more channels gives its front pair.
    int Channels() const { return channels_; }

    /// Copies output frames [first, first + count) into `out` (interleaved). Background: false when
    /// they are not all in the ring yet (the decoder is told where the reader is). Inline: decodes
    /// what is missing first. count must not exceed RING_FRAMES / 4.
    bool Read(std::int64_t first, int count, float* out);

    /// Decoder side: moves the window to the reader and decodes one chunk ahead of it. False when
    /// the ring is as full as it may be (nothing to do).
    bool FillChunk();

    /// Frames the ring holds: about 5.5 s at the output rate.
    static constexpr std::int64_t RING_FRAMES = std::int64_t{1} << 18;

private:
    ClipStream() = default;
    bool Covered(std::int64_t first, int count) const;
    void Reset(std::int64_t at);
    // Source frames [from, to] present in the source buffer (decoded from the file); false at the
    // end of what the file gives.
    void EnsureSource(std::int64_t from, std::int64_t to);
    float SourceSample(std::int64_t frame, int channel) const;

    void* file_ = nullptr; // SNDFILE*, used by the decoder side only
    Feed feed_ = Feed::Inline;
    int fileChannels_ = 0;
    int channels_ = 0;
    int fileRate_ = 0;
    std::int64_t sourceFrames_ = 0;
    std::int64_t frames_ = 0;

    // Decoder side: source frames [sourceBase_, sourceBase_ + sourceCount_) as read from the file,
    // all channels; the file's read position is just after them.
    std::vector<float> source_;
    std::int64_t sourceBase_ = 0;
    std::int64_t sourceCount_ = 0;
    std::int64_t fileNext_ = 0;
    std::vector<float> chunk_;

    std::unique_ptr<std::atomic<float>[]> ring_;
    // Output frames [windowStart_, filledEnd_) are in the ring, frame f at slot f % RING_FRAMES.
    std::atomic<std::int64_t> windowStart_{0};
    std::atomic<std::int64_t> filledEnd_{0};
    // Where the reader last asked to read; the decoder keeps the window on it.
    std::atomic<std::int64_t> wanted_{0};
    // Counts window resets, so a reader can tell its copy crossed one.
    std::atomic<std::uint64_t> resets_{0};
};

} // namespace engine::audio
