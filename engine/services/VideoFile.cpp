/*
 * Decodes video frames and audio through the FFmpeg functions that VideoLibrary looks up at run
 * time. Open requires that table first and then fills an Impl with the demuxer, decoder and
 * working buffers, on which the other methods rely. AdvanceTo drives playback: DecodeNext yields a
 * frame, which waits as pending until its time comes, and Convert then writes it into the RGBA
 * buffer. DecodeAudio opens the file a second time with a demuxer and decoder of its own, so it
 * does not disturb the video position.
 */
#include "engine/services/VideoFile.h"

#include "engine/debug/Log.h"
#include "engine/services/VideoLibrary.h"

extern "C" {
#include <libavutil/channel_layout.h>
}

#include <algorithm>

namespace engine::services {
namespace {
// Only reached once Open has found the libraries loaded.
const VideoLibrary& Av() {
    return *VideoLibrary::Get();
}

// FFmpeg's close and free functions here take the address of a pointer and null it. That pointer
// is the deleter's own parameter, so the unique_ptr is not affected; sws_freeContext takes the
// pointer itself.
struct FormatCloser {
    void operator()(AVFormatContext* c) const { Av().avformat_close_input(&c); }
};
struct CodecFreer {
    void operator()(AVCodecContext* c) const { Av().avcodec_free_context(&c); }
};
struct FrameFreer {
    void operator()(AVFrame* f) const { Av().av_frame_free(&f); }
};
struct PacketFreer {
    void operator()(AVPacket* p) const { Av().av_packet_free(&p); }
};
struct SwsFreer {
    void operator()(SwsContext* c) const { Av().sws_freeContext(c); }
};
struct SwrFreer {
    void operator()(SwrContext* c) const { Av().swr_free(&c); }
};
using Format = std::unique_ptr<AVFormatContext, FormatCloser>;
using Codec = std::unique_ptr<AVCodecContext, CodecFreer>;
using Frame = std::unique_ptr<AVFrame, FrameFreer>;
using Packet = std::unique_ptr<AVPacket, PacketFreer>;

std::string AvError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    Av().av_strerror(code, text, sizeof text);
    return text;
}

Format OpenFormat(const std::filesystem::path& path, std::string& error) {
    AVFormatContext* raw = nullptr;
    // On failure avformat_open_input frees the context itself, so there is nothing to close yet.
    // Once Format owns it, the later error return closes it.
    if (int rc = Av().avformat_open_input(&raw, path.c_str(), nullptr, nullptr); rc < 0) {
        error = "cannot open: " + AvError(rc);
        return nullptr;
    }
    Format format(raw);
    if (int rc = Av().avformat_find_stream_info(format.get(), nullptr); rc < 0) {
        error = "no stream information: " + AvError(rc);
        return nullptr;
    }
    return format;
}

// Null covers every failure: no such stream, no decoder for it, or a decoder that does not open.
// streamIndex may then hold a negative error code, so it is meaningful only with a non-null
// result.
Codec OpenCodec(AVFormatContext* format, AVMediaType type, int& streamIndex) {
    const AVCodec* decoder = nullptr;
    streamIndex = Av().av_find_best_stream(format, type, -1, -1, &decoder, 0);
    if (streamIndex < 0 || !decoder) return nullptr;
    Codec codec(Av().avcodec_alloc_context3(decoder));
    if (!codec) return nullptr;
    if (Av().avcodec_parameters_to_context(codec.get(), format->streams[streamIndex]->codecpar) < 0)
        return nullptr;
    if (Av().avcodec_open2(codec.get(), decoder, nullptr) < 0) return nullptr;
    return codec;
}
} // namespace

// Creating an Impl already calls the library to allocate the frame and packet, so it must come
// after VideoLibrary::Get has succeeded. Members are destroyed in reverse order, which frees the
// decoder before the demuxer.
struct VideoFile::Impl {
    Format format;
    Codec codec;
    int stream = -1;
    std::filesystem::path path;
    Frame frame{Av().av_frame_alloc()};
    Packet packet{Av().av_packet_alloc()};
    std::unique_ptr<SwsContext, SwsFreer> scaler;
    std::vector<std::uint8_t> pixels;
    // A negative time means that no frame has been shown; pendingTime counts only while hasPending
    // is set.
    double currentTime = -1.0;
    double pendingTime = -1.0;
    bool hasPending = false;
    bool ended = false;

    // Timestamps count in units of the stream's time base: 3003 at 1/30000 is 0.1001 seconds. A
    // frame without one takes the current frame's time, or 0 for the first, and is therefore not
    // held back.
    double FrameSeconds(const AVFrame& f) const {
        const std::int64_t pts = f.best_effort_timestamp != AV_NOPTS_VALUE ? f.best_effort_timestamp : f.pts;
        if (pts == AV_NOPTS_VALUE) return currentTime < 0 ? 0.0 : currentTime;
        return static_cast<double>(pts) * av_q2d(format->streams[stream]->time_base);
    }

    // The next decoded frame into `frame`; false at the end or on an error.
    bool DecodeNext() {
        // The decoder is asked before the file is read, because one packet may yield no frame or
        // several. Only EAGAIN means that it needs more input.
        while (true) {
            int rc = Av().avcodec_receive_frame(codec.get(), frame.get());
            if (rc == 0) return true;
            if (rc != AVERROR(EAGAIN)) return false;
            if (ended) return false;
            rc = Av().av_read_frame(format.get(), packet.get());
            if (rc < 0) {
                ended = true;
                // A null packet starts draining: frames the decoder held back come out of the
                // following receive calls, until it reports the end and the loop returns false.
                Av().avcodec_send_packet(codec.get(), nullptr);
                continue;
            }
            // Packets of other streams are skipped, but each one is unreferenced, since the same
            // packet object is reused for the next read.
            if (packet->stream_index == stream) Av().avcodec_send_packet(codec.get(), packet.get());
            Av().av_packet_unref(packet.get());
        }
    }

    void Convert() {
        const int w = codec->width, h = codec->height;
        // sws_getCachedContext returns the old context if it still fits, or frees it and makes a
        // new one. Ownership must therefore be released to it first; keeping the pointer as well
        // would free it twice.
        scaler.reset(Av().sws_getCachedContext(scaler.release(), frame->width, frame->height,
                                               static_cast<AVPixelFormat>(frame->format), w, h,
                                               AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
        if (!scaler) return;
        // Four bytes per pixel with no row padding: 640 x 360 gives 921600 bytes and a stride of
        // 2560.
        pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
        std::uint8_t* dst[1] = {pixels.data()};
        int dstStride[1] = {w * 4};
        Av().sws_scale(scaler.get(), frame->data, frame->linesize, 0, frame->height, dst, dstStride);
    }
};

VideoFile::VideoFile(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
VideoFile::~VideoFile() = default;

std::unique_ptr<VideoFile> VideoFile::Open(const std::filesystem::path& path, std::string* error) {
    std::string why;
    // A decoder that cannot be loaded skips the video, as a missing file does (the reason is
    // logged once, when the loading fails).
    if (!VideoLibrary::Get(&why)) {
        if (error) *error = "no video decoder: " + why;
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->path = path;
    impl->format = OpenFormat(path, why);
    if (impl->format) {
        impl->codec = OpenCodec(impl->format.get(), AVMEDIA_TYPE_VIDEO, impl->stream);
        if (!impl->codec) why = "no decodable video stream";
    }
    // A file that did not open, a missing decoder and an empty picture size all end here. Only the
    // last leaves `why` empty, so it gets its text now.
    if (!impl->codec || impl->codec->width <= 0 || impl->codec->height <= 0) {
        if (why.empty()) why = "the video has no size";
        ENGINE_LOG_WARN("video {}: {}", path.string(), why);
        if (error) *error = why;
        return nullptr;
    }
    // The constructor is private, which std::make_unique could not reach.
    return std::unique_ptr<VideoFile>(new VideoFile(std::move(impl)));
}

int VideoFile::width() const {
    return impl_->codec->width;
}
int VideoFile::height() const {
    return impl_->codec->height;
}

double VideoFile::duration() const {
    const AVStream* s = impl_->format->streams[impl_->stream];
    // The stream's own length comes first, in its time base; the container's is in AV_TIME_BASE
    // units, so 12500000 means 12.5 seconds.
    if (s->duration != AV_NOPTS_VALUE) return static_cast<double>(s->duration) * av_q2d(s->time_base);
    if (impl_->format->duration != AV_NOPTS_VALUE)
        return static_cast<double>(impl_->format->duration) / AV_TIME_BASE;
    return 0.0;
}

// With frames at 0, 0.04 and 0.08, a first call for 0.05 shows 0, then 0.04, keeps 0.08 pending
// and returns true; a call for 0.06 then returns false. There is no seeking, so an earlier time
// does not go back. The pending frame stays in d.frame, which is why nothing more is decoded until
// it has been shown.
bool VideoFile::AdvanceTo(double seconds) {
    Impl& d = *impl_;
    bool changed = false;
    while (true) {
        if (!d.hasPending) {
            if (!d.DecodeNext()) break;
            d.pendingTime = d.FrameSeconds(*d.frame);
            d.hasPending = true;
        }
        // The first frame shows at once; later ones when their time has come.
        if (d.currentTime >= 0 && d.pendingTime > seconds) break;
        d.Convert();
        d.currentTime = d.pendingTime;
        d.hasPending = false;
        Av().av_frame_unref(d.frame.get());
        changed = true;
    }
    return changed;
}

const std::vector<std::uint8_t>& VideoFile::rgba() const {
    return impl_->pixels;
}

double VideoFile::frameTime() const {
    return impl_->currentTime;
}

std::vector<float> VideoFile::DecodeAudio(int sampleRate, double maxSeconds) const {
    std::vector<float> out;
    // Written as a negation so that NaN is rejected too.
    if (!(maxSeconds > 0) || sampleRate <= 0) return out;
    // The limit counts floats, two per sample: 2 seconds at 48000 Hz is 192000. The cap of 1e7
    // seconds keeps an infinite or huge request within the range of size_t.
    const std::size_t limit = static_cast<std::size_t>(std::min(maxSeconds, 1e7) * sampleRate) * 2;
    std::string why;
    Format format = OpenFormat(impl_->path, why);
    if (!format) return out;
    int stream = -1;
    Codec codec = OpenCodec(format.get(), AVMEDIA_TYPE_AUDIO, stream);
    if (!codec) return out;
    AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    SwrContext* raw = nullptr;
    if (Av().swr_alloc_set_opts2(&raw, &stereo, AV_SAMPLE_FMT_FLT, sampleRate, &codec->ch_layout,
                                 codec->sample_fmt, codec->sample_rate, 0, nullptr) < 0 ||
        !raw)
        return out;
    std::unique_ptr<SwrContext, SwrFreer> resampler(raw);
    if (Av().swr_init(resampler.get()) < 0) return out;
    Frame frame(Av().av_frame_alloc());
    Packet packet(Av().av_packet_alloc());
    // Appends one frame's resampled output. `room` is an upper bound per channel, so the vector
    // grows first and is then cut to what arrived: from 1000 floats, room 1100 and got 1024 give
    // 3200, then 3048. dst is taken after the resize, which may move the storage.
    auto drain = [&](AVFrame* f) {
        const int inSamples = f ? f->nb_samples : 0;
        const int room = Av().swr_get_out_samples(resampler.get(), inSamples);
        if (room <= 0) return;
        const std::size_t at = out.size();
        out.resize(at + static_cast<std::size_t>(room) * 2);
        auto* dst = reinterpret_cast<std::uint8_t*>(out.data() + at);
        const int got =
            Av().swr_convert(resampler.get(), &dst, room,
                             f ? const_cast<const std::uint8_t**>(f->extended_data) : nullptr, inSamples);
        out.resize(at + static_cast<std::size_t>(got > 0 ? got : 0) * 2);
    };
    bool flushed = false;
    while (!flushed && out.size() < limit) {
        if (Av().av_read_frame(format.get(), packet.get()) < 0) {
            Av().avcodec_send_packet(codec.get(), nullptr);
            // The frames released by the null packet are still collected by the inner loop below
            // before the outer one ends.
            flushed = true;
        } else {
            if (packet->stream_index == stream) Av().avcodec_send_packet(codec.get(), packet.get());
            Av().av_packet_unref(packet.get());
        }
        while (Av().avcodec_receive_frame(codec.get(), frame.get()) == 0) {
            drain(frame.get());
            Av().av_frame_unref(frame.get());
        }
    }
    // A null frame fetches the samples still delayed inside the resampler. They are not needed
    // once the limit is reached, and any overshoot from the last frame is cut off next.
    if (out.size() < limit) drain(nullptr);
    if (out.size() > limit) out.resize(limit);
    return out;
}

} // namespace engine::services
