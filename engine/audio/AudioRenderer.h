#pragma once
// The render side of the mixer. Everything here that Render touches is allocated when the
// renderer is made: the voices, the one-shot pool, the group gains, the queues and the published
// state. Render applies queued commands, mixes every playing voice into the output, hands
// released clips back, and publishes each voice's position under a sequence lock.
//
// Threads: Render (and ProcessCommands) run on the render thread, the audio callback or the main
// thread when pumped. Submit, TakeReturnedClip, ReadVoice and the counters are for the main
// thread only.

#include "engine/audio/AudioCommand.h"
#include "engine/audio/AudioFormat.h"
#include "engine/audio/ClipMixing.h"
#include "engine/audio/SpscQueue.h"
#include "engine/audio/VoiceSnapshot.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine::audio {

/// Sizes fixed when the renderer is made.
struct AudioRendererLimits {
    /// Voice slots (one per source).
    int voices = 256;
    /// One-shot sounds playing at once, over all voices.
    int oneShots = 128;
    /// Mixer groups.
    int groups = 64;
    /// Commands that can wait between two render blocks.
    int commands = 8192;
    /// Captured samples that can wait for the main thread (interleaved floats).
    int captureSamples = 1 << 17;
};

/// Mixes voices on the render thread; talks to the main thread only through queues and atomics.
class AudioRenderer {
public:
    /// Allocates everything Render will ever use.
    explicit AudioRenderer(const AudioRendererLimits& limits);

    AudioRenderer(const AudioRenderer&) = delete;
    AudioRenderer& operator=(const AudioRenderer&) = delete;

    /// Render thread: applies waiting commands, then mixes `frames` frames into `out`
    /// (interleaved stereo, overwritten) and publishes the result.
    void Render(float* out, int frames);
    /// Render thread: applies waiting commands now (also done by Render).
    void ProcessCommands();

    /// Main thread: queues a command; false when the queue is full.
    bool Submit(const AudioCommand& command);
    /// Main thread: takes one clip the render side no longer uses; false when none waits.
    bool TakeReturnedClip(const AudioClip*& clip);
    /// Main thread: the last published state of a voice slot with the DSP clock of that block.
    VoiceSnapshot ReadVoice(int slot) const;
    /// Main thread: DSP frames rendered, as last published.
    std::int64_t DspFrames() const { return publishedDspFrames_.load(std::memory_order_acquire); }
    /// Blocks rendered so far (a change tells the main thread that a block has passed).
    std::uint64_t BlocksRendered() const { return blocksRendered_.load(std::memory_order_acquire); }

    /// Clock read when a block is published, in nanoseconds; set before rendering starts.
    void SetClock(std::function<std::int64_t()> clockNs) { clock_ = std::move(clockNs); }
    /// Turns mixing on or off. Off, voices and one-shots advance, end and report as usual but add
    /// nothing: for pumped runs whose output nobody hears or records.
    void SetMixing(bool on) { mixing_.store(on, std::memory_order_release); }
    /// Turns copying of every rendered frame into the capture queue on or off.
    void SetCapture(bool on) { captureOn_.store(on, std::memory_order_release); }
    /// Main thread: takes up to `max` captured samples (interleaved); returns how many.
    std::size_t TakeCaptured(float* out, std::size_t max) { return capture_.PopSome(out, max); }
    /// Captured samples that can wait at most.
    std::size_t CaptureCapacity() const { return capture_.Capacity(); }

    /// One-shots dropped because the pool was full.
    std::uint64_t DroppedOneShots() const { return droppedOneShots_.load(std::memory_order_relaxed); }
    /// Frames missing from the capture because the main thread did not take them in time.
    std::uint64_t DroppedCaptureFrames() const { return droppedCapture_.load(std::memory_order_relaxed); }
    /// Number of voice slots.
    int VoiceCount() const { return static_cast<int>(voices_.size()); }
    /// Number of one-shots that can play at once.
    int OneShotCount() const { return static_cast<int>(oneShots_.size()); }
    /// Number of mixer groups.
    int GroupCount() const { return static_cast<int>(groupGains_.size()); }
    /// Commands that can wait at most.
    std::size_t CommandCapacity() const { return commands_.Capacity(); }

private:
    struct Voice {
        const AudioClip* clip = nullptr;
        ClipCursor cursor;
        std::int64_t step = POSITION_ONE;
        std::int64_t startFrame = -1;
        std::int64_t endFrame = -1;
        std::uint64_t generation = 0;
        std::uint64_t oneShotsFinished = 0;
        float volume = 1.0f;
        int group = 0;
        VoiceState state = VoiceState::STOPPED;
        bool mute = false;
        bool loop = false;
    };
    struct OneShot {
        const AudioClip* clip = nullptr;
        ClipCursor cursor;
        float volumeScale = 1.0f;
        int voice = -1;
    };
    struct PublishedVoice {
        std::atomic<std::uint64_t> generation{0};
        std::atomic<std::int64_t> position{0};
        std::atomic<std::int64_t> loops{0};
        std::atomic<std::int64_t> step{0};
        std::atomic<std::uint64_t> oneShotsFinished{0};
        std::atomic<std::uint8_t> state{0};
    };

    void Apply(const AudioCommand& command);
    void Return(const AudioClip* clip);
    void StopVoice(Voice& voice);
    void EndOneShots(int voice);
    void MixVoices(float* out, int frames);
    void MixOneShots(float* out, int frames);
    void Publish(int frames);

    std::vector<Voice> voices_;
    std::vector<OneShot> oneShots_;
    std::vector<float> groupGains_;
    SpscQueue<AudioCommand> commands_;
    SpscQueue<const AudioClip*> returns_;
    SpscQueue<float> capture_;
    std::function<std::int64_t()> clock_;
    std::int64_t dspFrames_ = 0;
    /// Slots Publish copies: every slot the first time, then those a command has reached (the
    /// others never change), so a block costs the voices in use rather than every slot.
    std::size_t publishSlots_ = 0;
    std::size_t usedSlots_ = 0;

    std::unique_ptr<PublishedVoice[]> published_;
    std::atomic<std::uint64_t> sequence_{0};
    std::atomic<std::int64_t> publishedDspFrames_{0};
    std::atomic<std::int64_t> publishedStamp_{0};
    std::atomic<int> publishedBlock_{0};
    std::atomic<std::uint64_t> blocksRendered_{0};
    std::atomic<bool> captureOn_{false};
    std::atomic<bool> mixing_{true};
    std::atomic<std::uint64_t> droppedOneShots_{0};
    std::atomic<std::uint64_t> droppedCapture_{0};
};

} // namespace engine::audio
