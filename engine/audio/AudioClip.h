#pragma once
// Decoded audio, immutable once made. Files (Ogg Vorbis, MP3, WAV, FLAC) are decoded whole with
// libsndfile and resampled to the mixer's rate, so mixing never converts rates and a clip's
// frame count is its length at the output rate. Clips are shared: sources and the audio
// callback hold them through AudioClipPtr and the data is freed with the last holder.
//
// A clip can also be read as length only (ReadLength): the header gives the frame count the
// decoded clip would have, and no samples are held. Such a clip plays, seeks and ends exactly like
// the decoded one but sounds silent; runs that nobody hears (headless, no capture) use it for
// music, which is most of what a song costs to load.
//
// A long clip that is heard can be streamed instead (OpenStream): it keeps a ClipStream that
// decodes a few seconds ahead of where it is read, so a song neither waits for nor holds its
// whole decode.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine::audio {

class AudioClip;
class ClipStream;
/// Shared handle of a clip; null means no clip (a failed load returns null).
using AudioClipPtr = std::shared_ptr<const AudioClip>;

/// A sound in memory: interleaved float frames at OUTPUT_RATE, one or two channels.
class AudioClip {
public:
    /// Decodes a file. The clip is named after the file name without its extension. Null (and an
    /// error in the log) when the file is missing, unreadable, not audio, empty or longer than
    /// MAX_CLIP_FRAMES. Packaged resources are given here by the file path they resolve to.
    static AudioClipPtr LoadFile(const std::filesystem::path& path);
    /// Reads only the header of a file: a clip of the length, channels and name the decoded file
    /// would have, without samples. Decodes the file instead when its header gives no length.
    /// Null (logged) where LoadFile fails on the header.
    static AudioClipPtr ReadLength(const std::filesystem::path& path);
    /// Opens a file to be decoded while it plays (see ClipStream); `background` chooses the decoder
    /// thread over decoding in the reader. Falls back to LoadFile when the file cannot stream (no
    /// length in its header, not seekable).
    static AudioClipPtr OpenStream(const std::filesystem::path& path, bool background);
    /// Decodes an encoded file held in memory (a downloaded body, a bundle entry). Null on failure.
    static AudioClipPtr LoadMemory(const void* bytes, std::size_t size, std::string name);
    /// Makes a clip from interleaved float samples at `frequency` (resampled when it differs from
    /// OUTPUT_RATE); channels beyond two are dropped. Null (logged) when the data is empty, the
    /// format unusable or the clip longer than MAX_CLIP_FRAMES.
    static AudioClipPtr FromSamples(std::string name, std::vector<float> interleaved, int channels,
                                    int frequency);

    /// The clip's name.
    const std::string& Name() const { return name_; }
    /// Length in seconds.
    double Length() const;
    /// Length in frames (one frame holds a sample per channel).
    std::int64_t Samples() const { return frames_; }
    /// Channels in the data: 1 (played on both sides) or 2.
    int Channels() const { return channels_; }
    /// Frames per second of the data; always OUTPUT_RATE once loaded.
    int Frequency() const;
    /// The interleaved samples, Samples() × Channels() floats; null for a length-only clip.
    const float* Data() const { return data_.empty() ? nullptr : data_.data(); }
    /// False for a clip read as length only or streamed: no samples in memory.
    bool HasSamples() const { return !data_.empty(); }
    /// The stream of a streamed clip, else null.
    ClipStream* Stream() const { return stream_.get(); }

private:
    AudioClip(std::string name, std::vector<float> data, int channels);
    AudioClip(std::string name, std::int64_t frames, int channels);
    AudioClip(std::string name, std::shared_ptr<ClipStream> stream);

    std::string name_;
    std::vector<float> data_;
    int channels_ = 1;
    std::int64_t frames_ = 0;
    std::shared_ptr<ClipStream> stream_;
};

} // namespace engine::audio
