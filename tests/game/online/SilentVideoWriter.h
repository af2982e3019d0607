/*
 * Builds an AVI in a temporary file and hands its bytes back as a string. One still picture and
 * one silent sound frame are sent again and again with rising timestamps through Encode, which
 * moves finished packets from a codec to the file. The order matters: each codec is opened before
 * its parameters are copied to its stream, the header comes before the packets, and both codecs
 * are emptied before the trailer. The flag ok carries the first failure forward, so later encoding
 * is skipped while the cleanup still runs.
 */
#pragma once
// Writes small test videos with FFmpeg: a still 16x16 MPEG-4 picture at one frame per second and a
// silent 8 kHz FLAC track, each of its own length, in AVI (which keeps each stream's length). Silence
// packs tight: twelve minutes of it is a few hundred KB that would decode to a few hundred MB.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
}

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace onlinetest {

namespace silentvideo {
// A null frame tells the codec that no more input comes, so the same loop then empties what it
// still holds.
inline bool Encode(AVFormatContext* out, AVCodecContext* codec, AVStream* stream, AVFrame* frame) {
    if (avcodec_send_frame(codec, frame) < 0) return false;
    AVPacket* packet = av_packet_alloc();
    int rc = 0;
    // One frame may yield no packet or several. The loop runs until the codec wants more input
    // (EAGAIN) or is drained (EOF), and both count as success.
    while ((rc = avcodec_receive_packet(codec, packet)) == 0) {
        // Writing the header may change the stream's time base, so the codec's ticks are converted
        // for each packet.
        av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
        packet->stream_index = stream->index;
        if (av_interleaved_write_frame(out, packet) < 0) rc = -1;
        if (rc < 0) break;
    }
    av_packet_free(&packet);
    return rc == AVERROR(EAGAIN) || rc == AVERROR_EOF;
}
} // namespace silentvideo

/// The bytes of a video of `pictureSeconds` of picture and `soundSeconds` of silence; empty when
/// the encoders are missing.
inline std::string SilentVideoBytes(int pictureSeconds, int soundSeconds) {
    constexpr int RATE = 8000;
    // The process id keeps test processes that run side by side from writing the same file.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("silent-video-" + std::to_string(::getpid()) + ".avi");
    AVFormatContext* out = nullptr;
    const AVCodec* videoCodec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    const AVCodec* audioCodec = avcodec_find_encoder(AV_CODEC_ID_FLAC);
    if (!videoCodec || !audioCodec || avformat_alloc_output_context2(&out, nullptr, "avi", file.c_str()) < 0)
        return {};
    AVStream* vs = avformat_new_stream(out, nullptr);
    AVStream* as = avformat_new_stream(out, nullptr);
    AVCodecContext* vc = avcodec_alloc_context3(videoCodec);
    AVCodecContext* ac = avcodec_alloc_context3(audioCodec);
    vc->width = vc->height = 16;
    // One tick is one second, so a picture's timestamp is simply its second.
    vc->time_base = {1, 1};
    vc->framerate = {1, 1};
    vc->pix_fmt = AV_PIX_FMT_YUV420P;
    vc->gop_size = 600;
    ac->sample_rate = RATE;
    ac->sample_fmt = AV_SAMPLE_FMT_S16;
    ac->ch_layout = AV_CHANNEL_LAYOUT_MONO;
    ac->time_base = {1, RATE};
    bool ok = avcodec_open2(vc, videoCodec, nullptr) >= 0 && avcodec_open2(ac, audioCodec, nullptr) >= 0;
    ok = ok && avcodec_parameters_from_context(vs->codecpar, vc) >= 0 &&
         avcodec_parameters_from_context(as->codecpar, ac) >= 0;
    vs->time_base = vc->time_base;
    as->time_base = ac->time_base;
    ok = ok && avio_open(&out->pb, file.c_str(), AVIO_FLAG_WRITE) >= 0 &&
         avformat_write_header(out, nullptr) >= 0;
    AVFrame* picture = av_frame_alloc();
    picture->format = vc->pix_fmt;
    picture->width = picture->height = 16;
    av_frame_get_buffer(picture, 0);
    // Rows may be padded beyond the picture's width, so the fills go by linesize. In 4:2:0 the two
    // colour planes have 8 rows for 16 of brightness, and 128 in them means no colour.
    std::memset(picture->data[0], 80, static_cast<std::size_t>(picture->linesize[0]) * 16);
    std::memset(picture->data[1], 128, static_cast<std::size_t>(picture->linesize[1]) * 8);
    std::memset(picture->data[2], 128, static_cast<std::size_t>(picture->linesize[2]) * 8);
    AVFrame* sound = av_frame_alloc();
    sound->format = ac->sample_fmt;
    // The codec sets frame_size when it opens; zero means it fixed none, and 1024 is used.
    sound->nb_samples = ac->frame_size > 0 ? ac->frame_size : 1024;
    av_channel_layout_copy(&sound->ch_layout, &ac->ch_layout);
    sound->sample_rate = RATE;
    av_frame_get_buffer(sound, 0);
    std::memset(sound->data[0], 0, static_cast<std::size_t>(sound->linesize[0]));
    std::int64_t sample = 0;
    for (int second = 0; ok && second < std::max(pictureSeconds, soundSeconds); ++second) {
        if (second < pictureSeconds) {
            picture->pts = second;
            ok = silentvideo::Encode(out, vc, vs, picture);
        }
        // Sound is written up to the end of the current second, so both tracks grow together. With
        // 3 seconds of sound, second 5 gives min(6, 3) = 3 and the bound stays at 24000 samples.
        // Whole frames are sent, so the track may run over by less than one frame.
        while (ok && sample < std::int64_t{RATE} * std::min(second + 1, soundSeconds)) {
            sound->pts = sample;
            ok = silentvideo::Encode(out, ac, as, sound);
            sample += sound->nb_samples;
        }
    }
    ok = ok && silentvideo::Encode(out, vc, vs, nullptr) && silentvideo::Encode(out, ac, as, nullptr);
    ok = ok && av_write_trailer(out) >= 0;
    avio_closep(&out->pb);
    av_frame_free(&picture);
    av_frame_free(&sound);
    avcodec_free_context(&vc);
    avcodec_free_context(&ac);
    avformat_free_context(out);
    std::string bytes;
    // The file is read only after avio_closep has written out its buffer.
    if (ok) {
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::filesystem::remove(file);
    return bytes;
}

} // namespace onlinetest
