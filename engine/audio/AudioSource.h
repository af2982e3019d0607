#pragma once
// A playable voice: a clip with play, pause, seek, pitch, volume, loop, one-shots and schedules.
// Calls return at once; they reach the render side as commands. The source keeps what it has
// asked for, so reads right after a call already answer with it, and folds in what the render
// side reports (a clip that ended, one-shots that finished).
//
// Time: the render side publishes each voice's position in frames after every block. In pumped
// (headless) runs Time() is exactly that position. When a device callback renders, Time()
// interpolates from the last block with the clock, never more than one block ahead, and never
// goes backwards between two reads unless the source was seeked, stopped, given a new clip or
// restarted. TimeSamples() is always the exact published frame.
//
// Main thread only. A source lives in an AudioEngine's voice slot; it goes silent (and every call
// does nothing) if the engine is destroyed first.

#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipMixing.h"
#include "engine/audio/VoiceSnapshot.h"

#include <cstdint>

namespace engine::audio {

class AudioEngine;
class AudioMixerGroup;
struct AudioCommand;

/// One sound source of an AudioEngine.
class AudioSource {
public:
    /// Takes a voice slot of `engine`; when none is free the source stays silent (logged).
    explicit AudioSource(AudioEngine& engine);
    /// Frees the voice slot; what it was playing stops.
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    /// The clip played by Play, or null.
    const AudioClipPtr& Clip() const { return clip_; }
    /// Sets the clip; a different clip stops the source and rewinds it to 0. One-shots go on.
    void SetClip(AudioClipPtr clip);

    /// Plays the clip: resumes when paused, restarts from 0 when already playing, otherwise starts
    /// from the current time. Cancels a scheduled end. Does nothing without a clip (logged).
    void Play();
    /// Like Play, but the first frame sounds when the DSP clock reaches `dspTime` (seconds); a time
    /// already passed starts at once. Counts as playing while it waits.
    void PlayScheduled(double dspTime);
    /// Holds the position; one-shots of this source hold too.
    void Pause();
    /// Continues after Pause.
    void UnPause();
    /// Stops, rewinds to 0 and ends the one-shots.
    void Stop();
    /// Plays `clip` once over whatever the source plays, at the source's volume × `volumeScale`,
    /// pitch, mute and group. Several can overlap.
    void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1.0f);
    /// Stops the clip when the DSP clock reaches `dspTime` (seconds); Play clears it.
    void SetScheduledEndTime(double dspTime);

    /// True while the clip plays (or waits for its scheduled start) or a one-shot still sounds.
    bool IsPlaying() const;
    /// Playback position in seconds (see the header note on interpolation).
    double Time() const;
    /// Moves to `seconds` (clamped to the clip; logged when outside). Needs a clip.
    void SetTime(double seconds);
    /// Playback position in frames of the clip, exactly as last rendered.
    std::int64_t TimeSamples() const;
    /// Moves to frame `frames` (clamped to the clip; logged when outside). Needs a clip.
    void SetTimeSamples(std::int64_t frames);

    /// Volume in [0, 1].
    float Volume() const { return volume_; }
    /// Sets the volume, clamped to [0, 1].
    void SetVolume(float volume);
    /// Playback speed and tone together: 1 normal, 2 twice as fast.
    float Pitch() const { return pitch_; }
    /// Sets the pitch, clamped to [0, 3].
    void SetPitch(float pitch);
    /// Whether the clip starts over at its end.
    bool Loop() const { return loop_; }
    /// Sets looping.
    void SetLoop(bool loop);
    /// Whether the source is silenced (it still advances).
    bool Mute() const { return mute_; }
    /// Sets muting.
    void SetMute(bool mute);
    /// The mixer group the source plays through; null means the master group.
    AudioMixerGroup* OutputGroup() const { return group_; }
    /// Routes the source to `group` (null: master). A group of another engine is refused (logged).
    void SetOutputGroup(AudioMixerGroup* group);

private:
    friend class AudioEngine;
    enum class PlayState : std::uint8_t { STOPPED, PLAYING, PAUSED };

    void Detach();
    void Send(AudioCommand& command);
    std::uint64_t Bump();
    VoiceSnapshot Sync() const;
    ClipCursor SmoothCursor(const VoiceSnapshot& snapshot) const;
    void SetPosition(std::int64_t position);
    void StartPlaying(std::int64_t dspFrame);
    bool OneShotsActive(const VoiceSnapshot& snapshot) const;

    AudioEngine* engine_ = nullptr;
    int slot_ = -1;
    AudioClipPtr clip_;
    AudioMixerGroup* group_ = nullptr;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool mute_ = false;

    // What the source last asked for, corrected by what the render side reported.
    mutable PlayState state_ = PlayState::STOPPED;
    mutable std::int64_t positionSet_ = 0;
    mutable std::uint64_t stateGeneration_ = 0;
    mutable std::uint64_t positionGeneration_ = 0;
    std::uint64_t stopGeneration_ = 0;
    std::uint64_t oneShotsSent_ = 0;
    std::uint64_t oneShotsAtStop_ = 0;
    // The last smooth position handed out, so that reads never go backwards.
    mutable ClipCursor floor_;
    mutable bool floorValid_ = false;
};

} // namespace engine::audio
