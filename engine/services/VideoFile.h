#pragma once
// A local video file decoded with FFmpeg (its libraries are opened on the first video, see
// VideoLibrary): frames one after another as RGBA pixels, scaled to the file's own size, and the
// start of the audio track at once as float stereo for the mixer (only as much as the caller will
// play: a few MB of a long silent track would decode to GBs). Errors (missing file or decoder, no
// video stream, a codec that cannot open) are reported by Open and logged.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine::services {

/// An open video file.
class VideoFile {
public:
    /// Opens `path`; null (with `error` set when given) when it has no decodable video stream.
    static std::unique_ptr<VideoFile> Open(const std::filesystem::path& path, std::string* error = nullptr);
    ~VideoFile();
    VideoFile(const VideoFile&) = delete;
    VideoFile& operator=(const VideoFile&) = delete;

    int width() const;
    int height() const;
    /// Seconds of the video stream (0 when the file does not say).
    double duration() const;
    /// Decodes until the frame shown at `seconds` is the current one; true when it changed. At the
    /// end of the stream the last frame stays.
    bool AdvanceTo(double seconds);
    /// The current frame, width × height × 4 bytes (empty before the first).
    const std::vector<std::uint8_t>& rgba() const;
    /// Start time of the current frame in seconds (negative before the first).
    double frameTime() const;
    /// The first `maxSeconds` of the audio track as interleaved stereo floats at `sampleRate`
    /// (less when the track is shorter); decoding stops there. Empty without a track.
    std::vector<float> DecodeAudio(int sampleRate, double maxSeconds) const;

private:
    struct Impl;
    explicit VideoFile(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

} // namespace engine::services
