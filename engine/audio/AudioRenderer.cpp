/*
 * Renders audio one block at a time. Render applies the waiting commands, adds the voices and then
 * the one-shots to the output, copies the block for capture when asked, moves the DSP clock on and
 * publishes the result. Commands change voices in Apply, while the mixing passes stop voices that
 * reach their end. A clip pointer arrives in a command, is held by a voice or a one-shot, and goes
 * back through Return once dropped. Each voice carries the generation of the last command applied
 * to it, so the main thread can tell whether a snapshot already reflects what it sent.
 */
#include "engine/audio/AudioRenderer.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioFormat.h"

#include <algorithm>
#include <thread>

namespace engine::audio {

namespace {

// Every clip reference the render side can hold at once: one per waiting command, voice and
// one-shot. The main thread empties the return queue before each command, so it never overflows.
std::size_t ReturnCapacity(const AudioRendererLimits& limits) {
    return static_cast<std::size_t>(limits.commands) + static_cast<std::size_t>(limits.voices) +
           static_cast<std::size_t>(limits.oneShots);
}

} // namespace

// publishSlots_ starts at every slot so that the first Publish writes the voices' defaults, such
// as a step of POSITION_ONE where the published field starts at 0. Group gains start at 1, so a
// group is heard at full level until a SET_GROUP_GAIN arrives.
AudioRenderer::AudioRenderer(const AudioRendererLimits& limits)
    : voices_(static_cast<std::size_t>(std::max(1, limits.voices))),
      oneShots_(static_cast<std::size_t>(std::max(1, limits.oneShots))),
      groupGains_(static_cast<std::size_t>(std::max(1, limits.groups)), 1.0f),
      commands_(static_cast<std::size_t>(std::max(16, limits.commands))),
      returns_(ReturnCapacity(limits) + 16),
      capture_(static_cast<std::size_t>(std::max(1024, limits.captureSamples))),
      publishSlots_(voices_.size()), published_(std::make_unique<PublishedVoice[]>(voices_.size())) {}

// On false the command was not queued, so a clip in it will not come back through
// TakeReturnedClip.
bool AudioRenderer::Submit(const AudioCommand& command) {
    return commands_.TryPush(command);
}

bool AudioRenderer::TakeReturnedClip(const AudioClip*& clip) {
    return returns_.TryPop(clip);
}

void AudioRenderer::Return(const AudioClip* clip) {
    // Cannot fail while the main thread drains before submitting (see ReturnCapacity).
    if (clip != nullptr) returns_.TryPush(clip);
}

void AudioRenderer::ProcessCommands() {
    AudioCommand command;
    while (commands_.TryPop(command)) Apply(command);
}

// Keeps the clip, so a later PLAY can start it again, and leaves the generation alone: STOPPED
// under an unchanged generation is how the main thread sees that the voice ended by itself.
void AudioRenderer::StopVoice(Voice& voice) {
    voice.state = VoiceState::STOPPED;
    voice.cursor = {};
    voice.startFrame = -1;
    voice.endFrame = -1;
}

// Counts each ended one-shot as finished, because the main thread compares that count with the
// number it sent.
void AudioRenderer::EndOneShots(int voice) {
    for (OneShot& shot : oneShots_) {
        if (shot.clip == nullptr || shot.voice != voice) continue;
        Return(shot.clip);
        shot = {};
        ++voices_[static_cast<std::size_t>(voice)].oneShotsFinished;
    }
}

void AudioRenderer::Apply(const AudioCommand& c) {
    // Handled before the slot check because this command concerns a group and no voice.
    if (c.type == AudioCommandType::SET_GROUP_GAIN) {
        if (c.group >= 0 && c.group < GroupCount()) groupGains_[static_cast<std::size_t>(c.group)] = c.value;
        return;
    }
    if (c.slot < 0 || c.slot >= VoiceCount()) {
        // The clip goes back even though the command is dropped; otherwise the main thread would
        // never get it returned.
        Return(c.clip);
        return;
    }
    usedSlots_ = std::max(usedSlots_, static_cast<std::size_t>(c.slot) + 1);
    publishSlots_ = std::max(publishSlots_, usedSlots_);
    Voice& v = voices_[static_cast<std::size_t>(c.slot)];
    // Length of the clip held before this command, in position units; PLAY and SEEK limit the
    // cursor with it.
    const std::int64_t end = v.clip != nullptr ? FramesToPosition(v.clip->Samples()) : 0;
    switch (c.type) {
    case AudioCommandType::ACQUIRE_VOICE:
        Return(v.clip);
        EndOneShots(c.slot);
        // Clears oneShotsFinished along with the rest, after EndOneShots has raised it, so a
        // slot's next user counts from zero.
        v = Voice{};
        break;
    case AudioCommandType::RELEASE_VOICE:
        Return(v.clip);
        EndOneShots(c.slot);
        v = Voice{};
        break;
    case AudioCommandType::SET_CLIP:
        Return(v.clip);
        v.clip = c.clip;
        StopVoice(v);
        break;
    case AudioCommandType::PLAY:
        if (v.clip == nullptr) {
            StopVoice(v);
            break;
        }
        // A negative position means resume: the cursor stays where the pause left it.
        if (c.position >= 0) v.cursor = {std::min(c.position, end), 0};
        v.startFrame = c.dspFrame;
        // PLAY clears the scheduled end, so SET_END has to come after the PLAY it is meant for.
        v.endFrame = -1;
        // A start frame at or before the current clock, such as the -1 of an unscheduled Play,
        // begins with the next mixed block.
        v.state = c.dspFrame > dspFrames_ ? VoiceState::SCHEDULED : VoiceState::PLAYING;
        break;
    case AudioCommandType::STOP:
        StopVoice(v);
        EndOneShots(c.slot);
        break;
    case AudioCommandType::PAUSE:
        if (v.state == VoiceState::PLAYING || v.state == VoiceState::SCHEDULED) v.state = VoiceState::PAUSED;
        break;
    case AudioCommandType::UNPAUSE:
        if (v.state == VoiceState::PAUSED) v.state = VoiceState::PLAYING;
        break;
    case AudioCommandType::SEEK:
        v.cursor = {std::clamp<std::int64_t>(c.position, 0, end), 0};
        break;
    case AudioCommandType::SET_VOLUME:
        v.volume = c.value;
        break;
    case AudioCommandType::SET_PITCH:
        v.step = c.step;
        break;
    case AudioCommandType::SET_MUTE:
        v.mute = c.flag;
        break;
    case AudioCommandType::SET_LOOP:
        v.loop = c.flag;
        break;
    case AudioCommandType::SET_GROUP:
        v.group = (c.group >= 0 && c.group < GroupCount()) ? c.group : 0;
        break;
    case AudioCommandType::SET_END:
        v.endFrame = c.dspFrame;
        break;
    case AudioCommandType::PLAY_ONE_SHOT: {
        auto free =
            std::find_if(oneShots_.begin(), oneShots_.end(), [](const OneShot& s) { return !s.clip; });
        if (c.clip == nullptr || free == oneShots_.end()) {
            if (c.clip != nullptr) droppedOneShots_.fetch_add(1, std::memory_order_relaxed);
            Return(c.clip);
            // A one-shot that cannot start still counts as finished; otherwise the source would
            // report itself as playing for good.
            ++v.oneShotsFinished;
        } else {
            *free = OneShot{c.clip, {}, c.value, c.slot};
        }
        break;
    }
    case AudioCommandType::SET_GROUP_GAIN:
        break;
    }
    // Set last because acquiring or releasing replaces the whole voice, generation included.
    v.generation = c.generation;
}

// Mixes only the part of the block in which a voice sounds. With the clock at 1000 and 512 frames,
// a start at 1200 and an end at 1300 give begin 200, stop 300 and 100 wanted frames, written from
// float 400 of the stereo output.
void AudioRenderer::MixVoices(float* out, int frames) {
    const bool mixing = mixing_.load(std::memory_order_acquire);
    const std::int64_t blockEnd = dspFrames_ + frames;
    for (Voice& v : voices_) {
        if (v.clip == nullptr) continue;
        int begin = 0;
        if (v.state == VoiceState::SCHEDULED) {
            if (v.startFrame >= blockEnd) continue;
            begin = static_cast<int>(std::max<std::int64_t>(0, v.startFrame - dspFrames_));
            v.state = VoiceState::PLAYING;
        } else if (v.state != VoiceState::PLAYING) {
            continue;
        }
        int stop = frames;
        // An end exactly on the block edge is left to the next block, where nothing is wanted and
        // the voice stops.
        const bool endsHere = v.endFrame >= 0 && v.endFrame < blockEnd;
        if (endsHere)
            stop = static_cast<int>(std::clamp<std::int64_t>(v.endFrame - dspFrames_, begin, frames));
        // A muted voice is still passed to MixClip with zero gain, so its cursor moves on and it
        // ends on time.
        const float gain =
            v.mute || !mixing ? 0.0f : v.volume * groupGains_[static_cast<std::size_t>(v.group)];
        const int wanted = stop - begin;
        const int produced = MixClip(*v.clip, v.cursor, v.step, v.loop, gain, out + 2 * begin, wanted);
        // The AtClipEnd test catches a clip whose last frame falls on the block edge; it stops now
        // rather than one block later.
        if (produced < wanted || endsHere || (!v.loop && AtClipEnd(*v.clip, v.cursor))) StopVoice(v);
    }
}

void AudioRenderer::MixOneShots(float* out, int frames) {
    const bool mixing = mixing_.load(std::memory_order_acquire);
    for (OneShot& shot : oneShots_) {
        if (shot.clip == nullptr) continue;
        Voice& v = voices_[static_cast<std::size_t>(shot.voice)];
        // Only a paused voice holds its one-shots; they play on when the voice itself is stopped
        // or waiting for its start.
        if (v.state == VoiceState::PAUSED) continue;
        const float gain = v.mute || !mixing
                               ? 0.0f
                               : shot.volumeScale * v.volume * groupGains_[static_cast<std::size_t>(v.group)];
        // One-shots do not loop, and they follow the voice's current step, volume, mute and group,
        // so later changes reach sounds already playing.
        const int produced = MixClip(*shot.clip, shot.cursor, v.step, false, gain, out, frames);
        if (produced < frames || AtClipEnd(*shot.clip, shot.cursor)) {
            Return(shot.clip);
            shot = {};
            ++v.oneShotsFinished;
        }
    }
}

void AudioRenderer::Render(float* out, int frames) {
    ProcessCommands();
    // With no frames the commands are still applied, but the clock stays and nothing is published.
    if (frames <= 0) return;
    // Output nobody hears or records is not cleared either: unmixed voices leave it untouched.
    if (mixing_.load(std::memory_order_acquire) || captureOn_.load(std::memory_order_acquire))
        std::fill(out, out + static_cast<std::size_t>(frames) * OUTPUT_CHANNELS, 0.0f);
    MixVoices(out, frames);
    MixOneShots(out, frames);
    if (captureOn_.load(std::memory_order_acquire)) {
        const std::size_t samples = static_cast<std::size_t>(frames) * OUTPUT_CHANNELS;
        // A block is captured whole or not at all, so a full queue cannot leave part of one
        // behind.
        if (capture_.FreeSpace() >= samples) {
            capture_.PushSome(out, samples);
        } else {
            droppedCapture_.fetch_add(static_cast<std::uint64_t>(frames), std::memory_order_relaxed);
        }
    }
    // Moved on before Publish, so the published clock is the end of the block just mixed.
    dspFrames_ += frames;
    Publish(frames);
}

void AudioRenderer::Publish(int frames) {
    // Sequence lock: odd while writing, so a reader retries instead of mixing two blocks.
    const std::uint64_t seq = sequence_.load(std::memory_order_relaxed);
    sequence_.store(seq + 1, std::memory_order_relaxed);
    // Keeps the field writes below from becoming visible before the odd sequence number.
    std::atomic_thread_fence(std::memory_order_release);
    for (std::size_t i = 0; i < publishSlots_; ++i) {
        const Voice& v = voices_[i];
        PublishedVoice& p = published_[i];
        p.generation.store(v.generation, std::memory_order_relaxed);
        p.position.store(v.cursor.position, std::memory_order_relaxed);
        p.loops.store(v.cursor.loops, std::memory_order_relaxed);
        p.step.store(v.step, std::memory_order_relaxed);
        p.oneShotsFinished.store(v.oneShotsFinished, std::memory_order_relaxed);
        p.state.store(static_cast<std::uint8_t>(v.state), std::memory_order_relaxed);
    }
    publishSlots_ = usedSlots_;
    publishedStamp_.store(clock_ ? clock_() : 0, std::memory_order_relaxed);
    publishedBlock_.store(frames, std::memory_order_relaxed);
    publishedDspFrames_.store(dspFrames_, std::memory_order_relaxed);
    sequence_.store(seq + 2, std::memory_order_release);
    // Raised after the sequence is even again, so a thread that sees the new count can read this
    // block's state.
    blocksRendered_.fetch_add(1, std::memory_order_release);
}

// Returns a default snapshot for a slot out of range. Otherwise it copies the fields and accepts
// them only if the sequence was even and unchanged around the copy.
VoiceSnapshot AudioRenderer::ReadVoice(int slot) const {
    VoiceSnapshot s;
    if (slot < 0 || slot >= VoiceCount()) return s;
    const PublishedVoice& p = published_[static_cast<std::size_t>(slot)];
    for (int attempt = 0;; ++attempt) {
        const std::uint64_t before = sequence_.load(std::memory_order_acquire);
        if ((before & 1) == 0) {
            s.generation = p.generation.load(std::memory_order_relaxed);
            s.position = p.position.load(std::memory_order_relaxed);
            s.loops = p.loops.load(std::memory_order_relaxed);
            s.step = p.step.load(std::memory_order_relaxed);
            s.oneShotsFinished = p.oneShotsFinished.load(std::memory_order_relaxed);
            s.state = static_cast<VoiceState>(p.state.load(std::memory_order_relaxed));
            s.stampNs = publishedStamp_.load(std::memory_order_relaxed);
            s.blockFrames = publishedBlock_.load(std::memory_order_relaxed);
            s.dspFrames = publishedDspFrames_.load(std::memory_order_relaxed);
            // Keeps the loads above from moving past the second look at the sequence.
            std::atomic_thread_fence(std::memory_order_acquire);
            if (sequence_.load(std::memory_order_relaxed) == before) return s;
        }
        // The first 65 failed tries spin; later ones give up the time slice so the writer can
        // finish.
        if (attempt > 64) std::this_thread::yield();
    }
}

} // namespace engine::audio
