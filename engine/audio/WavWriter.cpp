#include "engine/audio/WavWriter.h"

#include "engine/debug/Log.h"

#include <sndfile.h>
#include <system_error>

namespace engine::audio {

WavWriter::~WavWriter() {
    Close();
}

bool WavWriter::Open(const std::filesystem::path& path, WavSampleFormat format, int rate, int channels) {
    Close();
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = SF_FORMAT_WAV | (format == WavSampleFormat::PCM16 ? SF_FORMAT_PCM_16 : SF_FORMAT_FLOAT);
    partPath_ = path;
    partPath_ += ".part";
    file_ = sf_open(partPath_.c_str(), SFM_WRITE, &info);
    if (file_ == nullptr) {
        ENGINE_LOG_ERROR("Audio capture: cannot create {} ({})", path.string(), sf_strerror(nullptr));
        return false;
    }
    if (format == WavSampleFormat::PCM16) sf_command(file_, SFC_SET_CLIPPING, nullptr, SF_TRUE);
    path_ = path;
    frames_ = 0;
    failed_ = false;
    return true;
}

void WavWriter::Write(const float* interleaved, std::int64_t frames) {
    if (file_ == nullptr || failed_ || frames <= 0) return;
    const sf_count_t written = sf_writef_float(file_, interleaved, frames);
    frames_ += written;
    if (written != frames) {
        ENGINE_LOG_ERROR("Audio capture: write to {} failed ({}); the recording stops here", path_.string(),
                         sf_strerror(file_));
        failed_ = true;
    }
}

bool WavWriter::Close() {
    if (file_ == nullptr) return false;
    sf_write_sync(file_);
    const bool closed = sf_close(file_) == 0;
    file_ = nullptr;
    std::error_code ec;
    std::filesystem::rename(partPath_, path_, ec);
    if (!closed || ec) {
        ENGINE_LOG_ERROR("Audio capture: could not complete {} ({})", path_.string(),
                         ec ? ec.message() : "close failed");
        return false;
    }
    ENGINE_LOG_INFO("Audio capture: {} frames written to {}", frames_, path_.string());
    return !failed_;
}

} // namespace engine::audio
