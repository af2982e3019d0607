/*
 * Main-thread side of one voice: keeps the state the game last asked for and sends each change to
 * the render side as a command. Because commands take effect later, changes to play state,
 * position or clip take a new generation through Bump, and a snapshot counts only once its
 * generation has caught up. Sync folds in what the render side did by itself, so it runs before
 * decisions that depend on the current state. Until a snapshot catches up, positionSet_ answers
 * for the position. Bump and Send need an attached engine, which their callers check first.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioCommand.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioFormat.h"
#include "engine/debug/Log.h"

#include <algorithm>
#include <cmath>

namespace engine::audio {

namespace {

constexpr float MAX_PITCH = 3.0f;
// DSP times past this (about 30 years) are treated as this, keeping frame counts in range.
constexpr double MAX_DSP_TIME = 1e9;

// Negative times become frame 0, which is never after the DSP clock, so a start there is
// immediate. At a rate of 48000, 0.5 s would be frame 24000.
std::int64_t DspFrameOf(double dspTime) {
    return std::llround(std::clamp(dspTime, 0.0, MAX_DSP_TIME) * OUTPUT_RATE);
}

// Compares loops first: position 5 of loop 1 comes after position 95 of loop 0.
bool Before(const ClipCursor& a, const ClipCursor& b) {
    return a.loops != b.loops ? a.loops < b.loops : a.position < b.position;
}

} // namespace

AudioSource::AudioSource(AudioEngine& engine) {
    std::uint64_t generation = 0;
    const int slot = engine.AttachSource(*this, generation);
    // Without a slot the constructor returns before engine_ is assigned.
    if (slot < 0) return;
    engine_ = &engine;
    slot_ = slot;
    // All three start at the generation given with the slot, so snapshots older than it are not
    // taken for this source's.
    stateGeneration_ = positionGeneration_ = stopGeneration_ = generation;
}

AudioSource::~AudioSource() {
    if (engine_ != nullptr) engine_->DetachSource(*this, slot_);
}

// With engine_ cleared, the destructor no longer calls DetachSource and the setters only keep
// their values. The group is dropped too, as it belongs to the engine's mixer.
void AudioSource::Detach() {
    engine_ = nullptr;
    slot_ = -1;
    group_ = nullptr;
    state_ = PlayState::STOPPED;
}

// Call before Send, which stamps the command with stateGeneration_. Commands sent without a Bump,
// such as volume or pitch, repeat the current generation.
std::uint64_t AudioSource::Bump() {
    stateGeneration_ = engine_->NextGeneration();
    return stateGeneration_;
}

void AudioSource::Send(AudioCommand& command) {
    command.slot = slot_;
    command.generation = stateGeneration_;
    engine_->Submit(command);
}

// Const, yet it updates the cached state, so even a query can move the source to STOPPED. The
// generation test matters right after Play: if Play took generation 8, a STOPPED snapshot of
// generation 7 is from before it and is ignored; STOPPED at 8 means the voice has ended.
VoiceSnapshot AudioSource::Sync() const {
    if (engine_ == nullptr) return {};
    VoiceSnapshot s = engine_->ReadVoice(slot_);
    // The render side stopped the voice on its own: the clip ended or its scheduled end came.
    if (s.generation >= stateGeneration_ && s.state == VoiceState::STOPPED && state_ != PlayState::STOPPED) {
        state_ = PlayState::STOPPED;
        positionSet_ = s.position;
        positionGeneration_ = stateGeneration_;
        floorValid_ = false;
    }
    return s;
}

// Estimates the position between blocks, starting from the last published cursor and adding the
// time since it was stamped. Falls back to positionSet_ while the render side has not yet applied
// the latest position change.
ClipCursor AudioSource::SmoothCursor(const VoiceSnapshot& s) const {
    ClipCursor cursor{positionSet_, 0};
    if (engine_ != nullptr && s.generation >= positionGeneration_) {
        cursor = {s.position, s.loops};
        const bool running = state_ == PlayState::PLAYING && s.generation >= stateGeneration_ &&
                             s.state == VoiceState::PLAYING;
        if (running && engine_->Interpolates() && clip_) {
            const double elapsed =
                static_cast<double>(std::max<std::int64_t>(0, engine_->NowNs() - s.stampNs));
            const double step = static_cast<double>(s.step);
            // At most one block ahead, so a late or stalled render side cannot make time run away.
            // With 512-frame blocks and a step of 2 * POSITION_ONE, the estimate gains at most
            // 1024 clip frames.
            const double advance = std::min(elapsed * 1e-9 * OUTPUT_RATE * step, s.blockFrames * step);
            const std::int64_t end = FramesToPosition(clip_->Samples());
            cursor.position += static_cast<std::int64_t>(advance);
            if (cursor.position >= end) {
                if (loop_) {
                    cursor.loops += cursor.position / end;
                    cursor.position %= end;
                } else {
                    cursor.position = end;
                }
            }
        }
    }
    // Holds the last reported value when a new snapshot lands behind the estimate, so time does
    // not step backwards. Code that moves the position on purpose clears floorValid_ first.
    if (floorValid_ && Before(cursor, floor_)) cursor = floor_;
    floor_ = cursor;
    floorValid_ = true;
    return cursor;
}

bool AudioSource::OneShotsActive(const VoiceSnapshot& s) const {
    // Until the render side has seen the last Stop, only one-shots sent after it can still sound.
    if (s.generation < stopGeneration_) return oneShotsSent_ > oneShotsAtStop_;
    // The finished count includes one-shots dropped for lack of room, so the two numbers meet once
    // all are done.
    return s.oneShotsFinished < oneShotsSent_;
}

void AudioSource::SetClip(AudioClipPtr clip) {
    // Setting the same clip again changes nothing, and a playing voice goes on.
    if (clip == clip_) return;
    clip_ = std::move(clip);
    state_ = PlayState::STOPPED;
    positionSet_ = 0;
    floorValid_ = false;
    if (engine_ == nullptr) return;
    // One generation serves both state and position, so snapshots of the old clip count for
    // neither.
    positionGeneration_ = Bump();
    AudioCommand c;
    c.type = AudioCommandType::SET_CLIP;
    c.clip = engine_->LendClip(clip_);
    Send(c);
}

// Resumes when paused, restarts from 0 when already playing, and otherwise starts at positionSet_,
// which a seek made while stopped may have set.
void AudioSource::StartPlaying(std::int64_t dspFrame) {
    // A voice that has just ended must count as stopped here, not as still playing.
    Sync();
    AudioCommand c;
    c.type = AudioCommandType::PLAY;
    c.dspFrame = dspFrame;
    const std::uint64_t generation = Bump();
    if (state_ == PlayState::PAUSED) {
        // Tells the render side to keep its cursor; positionGeneration_ stays as it is because the
        // published position remains valid.
        c.position = -1;
    } else {
        c.position = state_ == PlayState::PLAYING ? 0 : positionSet_;
        positionSet_ = c.position;
        positionGeneration_ = generation;
        floorValid_ = false;
    }
    state_ = PlayState::PLAYING;
    Send(c);
}

void AudioSource::Play() {
    if (engine_ == nullptr) return;
    if (!clip_) {
        ENGINE_LOG_WARN("Audio source: Play without a clip");
        return;
    }
    StartPlaying(-1);
}

void AudioSource::PlayScheduled(double dspTime) {
    if (engine_ == nullptr) return;
    if (!clip_) {
        ENGINE_LOG_WARN("Audio source: PlayScheduled without a clip");
        return;
    }
    if (!std::isfinite(dspTime)) {
        ENGINE_LOG_WARN("Audio source: scheduled start is not a finite time; playing now");
        StartPlaying(-1);
        return;
    }
    StartPlaying(DspFrameOf(dspTime));
}

void AudioSource::Pause() {
    if (engine_ == nullptr) return;
    // A clip that has already ended must not become paused.
    Sync();
    if (state_ != PlayState::PLAYING) return;
    state_ = PlayState::PAUSED;
    Bump();
    AudioCommand c;
    c.type = AudioCommandType::PAUSE;
    Send(c);
}

void AudioSource::UnPause() {
    if (engine_ == nullptr) return;
    Sync();
    if (state_ != PlayState::PAUSED) return;
    state_ = PlayState::PLAYING;
    Bump();
    AudioCommand c;
    c.type = AudioCommandType::UNPAUSE;
    Send(c);
}

void AudioSource::Stop() {
    if (engine_ == nullptr) return;
    state_ = PlayState::STOPPED;
    positionSet_ = 0;
    floorValid_ = false;
    // stopGeneration_ marks when the render side has ended the one-shots; until then
    // OneShotsActive cannot use its finished count.
    positionGeneration_ = stopGeneration_ = Bump();
    // After three one-shots and a Stop this is 3, so the source is silent at once, and a fourth
    // makes it active again.
    oneShotsAtStop_ = oneShotsSent_;
    AudioCommand c;
    c.type = AudioCommandType::STOP;
    Send(c);
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
    if (engine_ == nullptr) return;
    if (!clip) {
        ENGINE_LOG_WARN("Audio source: PlayOneShot without a clip");
        return;
    }
    if (std::isnan(volumeScale)) {
        ENGINE_LOG_WARN("Audio source: one-shot volume is not a number; using 1");
        volumeScale = 1.0f;
    }
    // Each one-shot counted here is counted as finished once by the render side, whether it plays
    // out, is ended or is dropped.
    ++oneShotsSent_;
    AudioCommand c;
    c.type = AudioCommandType::PLAY_ONE_SHOT;
    c.clip = engine_->LendClip(clip);
    c.value = std::max(0.0f, volumeScale);
    Send(c);
}

// Call after Play or PlayScheduled, since starting a voice clears its scheduled end.
void AudioSource::SetScheduledEndTime(double dspTime) {
    if (engine_ == nullptr) return;
    if (!std::isfinite(dspTime)) {
        ENGINE_LOG_WARN("Audio source: scheduled end is not a finite time; ignored");
        return;
    }
    AudioCommand c;
    c.type = AudioCommandType::SET_END;
    c.dspFrame = DspFrameOf(dspTime);
    Send(c);
}

bool AudioSource::IsPlaying() const {
    const VoiceSnapshot s = Sync();
    return state_ == PlayState::PLAYING || OneShotsActive(s);
}

// Seconds for smooth display, estimated between blocks; TimeSamples gives the published position,
// which moves in block steps.
double AudioSource::Time() const {
    if (!clip_) return 0.0;
    const ClipCursor cursor = SmoothCursor(Sync());
    return PositionToFramesExact(cursor.position) / clip_->Frequency();
}

std::int64_t AudioSource::TimeSamples() const {
    if (!clip_) return 0;
    const VoiceSnapshot s = Sync();
    // After a seek the old snapshot is passed over, so the sought position reads back at once.
    const bool published = engine_ != nullptr && s.generation >= positionGeneration_;
    return PositionToFrames(published ? s.position : positionSet_);
}

void AudioSource::SetPosition(std::int64_t position) {
    positionSet_ = position;
    floorValid_ = false;
    if (engine_ == nullptr) return;
    // Raises the position generation as well, so snapshots from before the seek are not read as
    // the new position.
    positionGeneration_ = Bump();
    AudioCommand c;
    c.type = AudioCommandType::SEEK;
    c.position = position;
    Send(c);
}

void AudioSource::SetTime(double seconds) {
    if (!clip_) {
        ENGINE_LOG_WARN("Audio source: cannot set the time without a clip");
        return;
    }
    if (std::isnan(seconds)) {
        ENGINE_LOG_WARN("Audio source: time is not a number; ignored");
        return;
    }
    const double frames = seconds * clip_->Frequency();
    const double last = static_cast<double>(clip_->Samples());
    if (frames < 0.0 || frames > last) {
        ENGINE_LOG_WARN("Audio source: time {} s lies outside clip {} ({} s); clamped", seconds,
                        clip_->Name(), clip_->Length());
    }
    // Clamped to the clip's end inclusive, then scaled: 1.5 s at 44100 Hz is 66150 frames, times
    // POSITION_ONE.
    SetPosition(std::llround(std::clamp(frames, 0.0, last) * static_cast<double>(POSITION_ONE)));
}

void AudioSource::SetTimeSamples(std::int64_t frames) {
    if (!clip_) {
        ENGINE_LOG_WARN("Audio source: cannot set the time without a clip");
        return;
    }
    if (frames < 0 || frames > clip_->Samples()) {
        ENGINE_LOG_WARN("Audio source: frame {} lies outside clip {} ({} frames); clamped", frames,
                        clip_->Name(), clip_->Samples());
    }
    SetPosition(FramesToPosition(std::clamp<std::int64_t>(frames, 0, clip_->Samples())));
}

void AudioSource::SetVolume(float volume) {
    if (std::isnan(volume)) {
        ENGINE_LOG_WARN("Audio source: volume is not a number; ignored");
        return;
    }
    // Kept even without an engine; on the render side it scales the voice's one-shots too.
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (engine_ == nullptr) return;
    AudioCommand c;
    c.type = AudioCommandType::SET_VOLUME;
    c.value = volume_;
    Send(c);
}

void AudioSource::SetPitch(float pitch) {
    if (std::isnan(pitch)) {
        ENGINE_LOG_WARN("Audio source: pitch is not a number; ignored");
        return;
    }
    pitch_ = std::clamp(pitch, 0.0f, MAX_PITCH);
    if (engine_ == nullptr) return;
    AudioCommand c;
    c.type = AudioCommandType::SET_PITCH;
    // Clip frames per output step in position units: pitch 1.5 gives 1.5 * POSITION_ONE.
    c.step = std::llround(static_cast<double>(pitch_) * static_cast<double>(POSITION_ONE));
    Send(c);
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    if (engine_ == nullptr) return;
    AudioCommand c;
    c.type = AudioCommandType::SET_LOOP;
    c.flag = loop;
    Send(c);
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    if (engine_ == nullptr) return;
    AudioCommand c;
    c.type = AudioCommandType::SET_MUTE;
    c.flag = mute;
    Send(c);
}

void AudioSource::SetOutputGroup(AudioMixerGroup* group) {
    if (engine_ == nullptr) return;
    // A group index has meaning only within its own mixer, so a foreign group would select an
    // unrelated gain.
    if (group != nullptr && &group->Mixer() != &engine_->Mixer()) {
        ENGINE_LOG_ERROR("Audio source: group {} belongs to another engine; using the master group",
                         group->Name());
        group = nullptr;
    }
    group_ = group;
    AudioCommand c;
    c.type = AudioCommandType::SET_GROUP;
    c.group = group != nullptr ? group->Index() : 0;
    Send(c);
}

} // namespace engine::audio
