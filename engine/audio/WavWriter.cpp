/*
 * Writes float frames through libsndfile into the temporary file of output_, which Close either
 * commits to the requested path or discards. A failed write sets failed_, which makes later Writes
 * do nothing and Close throw the recording away.
 */
#include "engine/audio/WavWriter.h"

#include "engine/debug/Log.h"

#include <sndfile.h>
#include <system_error>

namespace engine::audio {

WavWriter::~WavWriter() {
    Close();
}

bool WavWriter::Open(const std::filesystem::path& path, WavSampleFormat format, int rate, int channels) {
    // Runs before error_ is cleared and path_ replaced, since finishing the earlier recording uses
    // both.
    Close();
    error_.clear();
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = SF_FORMAT_WAV | (format == WavSampleFormat::PCM16 ? SF_FORMAT_PCM_16 : SF_FORMAT_FLOAT);
    if (!output_.Begin(path)) {
        error_ = output_.error();
        ENGINE_LOG_ERROR("Audio capture: cannot create {} ({})", path.string(), error_);
        return false;
    }
    file_ = sf_open(output_.TempPath().c_str(), SFM_WRITE, &info);
    if (file_ == nullptr) {
        error_ = sf_strerror(nullptr);
        ENGINE_LOG_ERROR("Audio capture: cannot create {} ({})", path.string(), error_);
        output_.Discard();
        return false;
    }
    // Without clipping, samples beyond [-1, 1] would wrap around when converted to integers.
    if (format == WavSampleFormat::PCM16) sf_command(file_, SFC_SET_CLIPPING, nullptr, SF_TRUE);
    path_ = path;
    frames_ = 0;
    failed_ = false;
    return true;
}

void WavWriter::Write(const float* interleaved, std::int64_t frames) {
    if (file_ == nullptr || failed_ || frames <= 0) return;
    const sf_count_t written = sf_writef_float(file_, interleaved, frames);
    // A short write still counts the frames that got through.
    frames_ += written;
    if (written != frames) {
        ENGINE_LOG_ERROR("Audio capture: write to {} failed ({}); the recording stops here", path_.string(),
                         sf_strerror(file_));
        failed_ = true;
        error_ = std::string("write failed: ") + sf_strerror(file_);
    }
}

bool WavWriter::Close() {
    // With nothing open this returns false and leaves error_ alone, so the destructor can call it
    // after an explicit Close.
    if (file_ == nullptr) return false;
    sf_write_sync(file_);
    const bool closed = sf_close(file_) == 0;
    file_ = nullptr;
    if (!closed || failed_) {
        // An earlier write error is kept as the reason, being closer to the cause.
        if (error_.empty()) error_ = "close failed";
        output_.Discard();
    } else if (!output_.Commit()) {
        error_ = output_.error();
    }
    if (!error_.empty()) {
        ENGINE_LOG_ERROR("Audio capture: could not complete {} ({})", path_.string(), error_);
        return false;
    }
    ENGINE_LOG_INFO("Audio capture: {} frames written to {}", frames_, path_.string());
    return true;
}

} // namespace engine::audio
