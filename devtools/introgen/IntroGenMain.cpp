// Writes the home intro: 2.5 s of 320x568 frames at 24 frames per second (a rising sun of arrows in
// the game's colours over a dark stage, the four lane arrows lighting one after another) with a
// rising four-note chime, as MPEG-4 video and 16-bit PCM audio in an AVI file. The food mode's three
// clips are made the same way, 1.5 s each: covered plates appearing (food-enter), a dish eaten down
// to nothing (food-eat), a plate sinking into red (food-lose). The test stage's two clips last 1 s:
// red curtains opening on the lane arrows (stage-open) and closing on them (stage-close).
//
// usage: ostrebay_introgen OUTPUT.avi [intro|food-enter|food-eat|food-lose|stage-open|stage-close]

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
}

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {
// Both dimensions must stay even: DrawFrame halves them for the colour planes.
constexpr int WIDTH = 320, HEIGHT = 568, FPS = 24;

enum class Clip { INTRO, FOOD_ENTER, FOOD_EAT, FOOD_LOSE, STAGE_OPEN, STAGE_CLOSE };
// Set once by main before anything is drawn; frame count, pictures and chime all read it, so it
// must not change midway.
Clip clip = Clip::INTRO;

// Length in frames at 24 per second: 60 give 2.5 s, 36 give 1.5 s and 24 give 1 s. The audio
// length in main is derived from it too.
int FrameCount() {
    if (clip == Clip::STAGE_OPEN || clip == Clip::STAGE_CLOSE) return 24;
    return clip == Clip::INTRO ? 60 : 36;
}
constexpr int RATE = 48000;
constexpr double PI = 3.14159265358979323846;

// Components run from 0 to 1, but the pixel functions may go above 1; DrawFrame cuts the excess
// before converting.
struct Rgb {
    double r, g, b;
};
constexpr Rgb LANES[4] = {{0.76, 0.29, 0.60}, {0.00, 1.00, 1.00}, {0.07, 0.98, 0.02}, {0.98, 0.22, 0.25}};

int Fail(const char* what) {
    std::fprintf(stderr, "introgen: %s\n", what);
    return 1;
}

// The intro's picture at time t: the rising sun and the lane arrows.
Rgb IntroPixel(int x, int y, double t) {
    // y grows downwards, so the sun climbs from y = 426 at the start to y = 284 at 1.5 s and then
    // rests there.
    const double sunY = HEIGHT * (0.75 - 0.25 * std::min(1.0, t / 1.5));
    const double shade = 0.06 + 0.10 * y / HEIGHT;
    Rgb c{shade, shade * 0.7, shade * 1.6};
    const double dx = x - WIDTH / 2.0, dy = y - sunY;
    const double d = std::sqrt(dx * dx + dy * dy);
    const double glow = std::max(0.0, 1.0 - d / 120.0);
    c = {c.r + glow * 1.0, c.g + glow * 0.62, c.b + glow * 0.2};
    // Four arrow heads along the bottom, each lighting up in turn.
    for (int lane = 0; lane < 4; ++lane) {
        const double cx = WIDTH * (lane + 0.5) / 4.0, cy = HEIGHT * 0.86;
        // ay is the distance below the arrow's tip, which lies 22 pixels above cy. The half width
        // grows with it to 26.4 pixels at the base, so the heads point up and, with centres 80
        // pixels apart, do not touch.
        const double ax = std::abs(x - cx), ay = y - cy + 22;
        if (ay >= 0 && ay <= 44 && ax <= ay * 0.6) {
            // The lanes light at 0.25, 0.75, 1.25 and 1.75 s, exactly when Chime starts the
            // intro's four notes; change the two together.
            const bool lit = t * 2.0 >= lane + 0.5;
            const double k = lit ? 1.0 : 0.3;
            c = {LANES[lane].r * k, LANES[lane].g * k, LANES[lane].b * k};
        }
    }
    return c;
}

// The stage clips' pictures at time t (0 .. 1 s): the intro's lit arrows behind two curtains.
Rgb StagePixel(int x, int y, double t) {
    // At 2.5 s the sun is at rest and every arrow is lit, so the backdrop stands still while the
    // curtains move.
    const Rgb back = IntroPixel(x, y, 2.5);
    // The movement takes 0.9 s of the 1 s clip. Frame 22 is at 0.917 s, so the clamp holds the end
    // position for the last two frames.
    const double open = std::clamp(clip == Clip::STAGE_OPEN ? t / 0.9 : 1.0 - t / 0.9, 0.0, 1.0);
    // Width of the curtain on each side: half open gives 80, which leaves the picture visible
    // within 80 pixels of the middle.
    const double edge = WIDTH / 2.0 * (1.0 - open);
    const double fromMiddle = std::abs(x - WIDTH / 2.0);
    if (fromMiddle < WIDTH / 2.0 - edge) return back;
    // Folds of the cloth, darker in their hollows.
    const double fold = 0.75 + 0.25 * std::sin(x * 0.18);
    return {0.62 * fold, 0.06 * fold, 0.10 * fold};
}

// The food clips' pictures at time t (0 .. 1.5 s).
Rgb FoodPixel(int x, int y, double t) {
    const double shade = 0.05 + 0.08 * y / HEIGHT;
    Rgb c{shade * 1.2, shade, shade * 1.4};
    // Overwrites the colour instead of blending, so the order of calls is the stacking order:
    // plate first, then what lies on it.
    auto disc = [&](double cx, double cy, double r, Rgb colour) {
        const double dx = x - cx, dy = y - cy;
        if (dx * dx + dy * dy <= r * r) c = colour;
    };
    switch (clip) {
    case Clip::FOOD_ENTER:
        // Three covered plates, one after another.
        for (int i = 0; i < 3; ++i) {
            // Each plate grows over 0.4 s, starting at 0, 0.3 and 0.6 s, so the last is full size
            // at 1.0 s. The clamp keeps the radius at zero before a plate's turn.
            const double k = std::clamp((t - 0.3 * i) / 0.4, 0.0, 1.0);
            const double cx = WIDTH * (i + 1) / 4.0, cy = HEIGHT * 0.5;
            disc(cx, cy, 42 * k, {0.92, 0.92, 0.95});
            disc(cx, cy, 34 * k, {0.72, 0.76, 0.84});
        }
        break;
    case Clip::FOOD_EAT: {
        // A dish on its plate, eaten down to nothing, with a warm glow of health rising.
        const double k = std::clamp(1.0 - t / 1.2, 0.0, 1.0);
        disc(WIDTH / 2.0, HEIGHT * 0.55, 70, {0.92, 0.92, 0.95});
        disc(WIDTH / 2.0, HEIGHT * 0.55, 50 * k, {0.98, 0.55, 0.20});
        const double glowY = HEIGHT * (0.55 - 0.3 * std::min(1.0, t / 1.5));
        const double d = std::hypot(x - WIDTH / 2.0, y - glowY);
        // The first factor fades with distance, reaching zero at 90 pixels; the second fades the
        // glow in over 0.6 s. It is added after the discs, so it tints plate and dish as well.
        const double glow = std::max(0.0, 1.0 - d / 90.0) * std::min(1.0, t / 0.6);
        c = {std::min(1.0, c.r + glow * 0.3), std::min(1.0, c.g + glow * 0.9),
             std::min(1.0, c.b + glow * 0.3)};
        break;
    }
    case Clip::FOOD_LOSE: {
        // An empty plate sinking while the screen turns red.
        const double red = std::min(1.0, t / 1.2);
        // The tint goes on before the disc, so the background reddens and the plate keeps its
        // grey.
        c = {c.r + 0.55 * red, c.g, c.b};
        disc(WIDTH / 2.0, HEIGHT * (0.45 + 0.25 * std::min(1.0, t / 1.5)), 60, {0.55, 0.55, 0.6});
        break;
    }
    // DrawFrame sends these clips to the other pixel functions; they are listed so that the switch
    // names every clip.
    case Clip::INTRO:
    case Clip::STAGE_OPEN:
    case Clip::STAGE_CLOSE:
        break;
    }
    return c;
}

// One frame in YUV 4:2:0.
void DrawFrame(AVFrame* f, int index) {
    const double t = static_cast<double>(index) / FPS;
    std::vector<Rgb> rgb(static_cast<std::size_t>(WIDTH) * HEIGHT);
    for (int y = 0; y < HEIGHT; ++y)
        for (int x = 0; x < WIDTH; ++x) {
            const Rgb c = clip == Clip::INTRO                                     ? IntroPixel(x, y, t)
                          : clip == Clip::STAGE_OPEN || clip == Clip::STAGE_CLOSE ? StagePixel(x, y, t)
                                                                                  : FoodPixel(x, y, t);
            rgb[static_cast<std::size_t>(y) * WIDTH + x] = {std::min(1.0, c.r), std::min(1.0, c.g),
                                                            std::min(1.0, c.b)};
        }
    for (int y = 0; y < HEIGHT; ++y)
        for (int x = 0; x < WIDTH; ++x) {
            const Rgb& c = rgb[static_cast<std::size_t>(y) * WIDTH + x];
            // BT.601 limited range: black gives 16 and white 16 + 65.481 + 128.553 + 24.966 = 235.
            // Rows are addressed through linesize, which may exceed the width because of padding.
            const double yy = 16 + 65.481 * c.r + 128.553 * c.g + 24.966 * c.b;
            f->data[0][y * f->linesize[0] + x] = static_cast<std::uint8_t>(std::clamp(yy, 16.0, 235.0));
        }
    for (int y = 0; y < HEIGHT / 2; ++y)
        for (int x = 0; x < WIDTH / 2; ++x) {
            // Takes the top left pixel of each 2x2 block rather than an average. The weights of u
            // and of v each sum to zero, so any grey gives 128, the neutral value.
            const Rgb& c = rgb[static_cast<std::size_t>(y * 2) * WIDTH + x * 2];
            const double u = 128 - 37.797 * c.r - 74.203 * c.g + 112.0 * c.b;
            const double v = 128 + 112.0 * c.r - 93.786 * c.g - 18.214 * c.b;
            f->data[1][y * f->linesize[1] + x] = static_cast<std::uint8_t>(std::clamp(u, 16.0, 240.0));
            f->data[2][y * f->linesize[2] + x] = static_cast<std::uint8_t>(std::clamp(v, 16.0, 240.0));
        }
}

double Chime(int sample) {
    const double t = static_cast<double>(sample) / RATE;
    constexpr double RISING[4] = {523.25, 659.25, 783.99, 1046.5};
    constexpr double FALLING[4] = {392.0, 329.63, 261.63, 196.0};
    const double* NOTES = clip == Clip::FOOD_LOSE || clip == Clip::STAGE_CLOSE ? FALLING : RISING;
    // The food clips chime faster, within their 1.5 s.
    const double step = clip == Clip::INTRO                                     ? 0.5
                        : clip == Clip::STAGE_OPEN || clip == Clip::STAGE_CLOSE ? 0.15
                                                                                : 0.3;
    double v = 0;
    for (int n = 0; n < 4; ++n) {
        const double start = 0.25 + n * step;
        if (t < start) continue;
        const double age = t - start;
        v += 0.18 * std::exp(-age * 3.0) * std::sin(2 * PI * NOTES[n] * age);
    }
    return v;
}

// Sends one frame to the encoder and writes every packet it has ready, which may be none or
// several. A null frame tells the encoder to hand out what it still holds. Returns 0 on success
// and -1 on failure.
int Write(AVFormatContext* out, AVCodecContext* codec, AVStream* stream, AVFrame* frame) {
    if (avcodec_send_frame(codec, frame) < 0) return -1;
    AVPacket* packet = av_packet_alloc();
    int rc = 0;
    while ((rc = avcodec_receive_packet(codec, packet)) == 0) {
        // Encoder times count in frames or samples, while the muxer may have chosen another unit
        // for the stream when the header was written.
        av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
        packet->stream_index = stream->index;
        // Takes over the packet's data and leaves the packet blank, so the loop can reuse it.
        if (av_interleaved_write_frame(out, packet) < 0) {
            av_packet_free(&packet);
            return -1;
        }
    }
    av_packet_free(&packet);
    // EAGAIN means the encoder wants more input and EOF that it is drained; both are normal ends
    // of the loop.
    return rc == AVERROR(EAGAIN) || rc == AVERROR_EOF ? 0 : -1;
}
} // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3)
        return Fail("usage: ostrebay_introgen OUTPUT.avi "
                    "[intro|food-enter|food-eat|food-lose|stage-open|stage-close]");
    if (argc == 3) {
        const std::string name = argv[2];
        if (name == "food-enter")
            clip = Clip::FOOD_ENTER;
        else if (name == "food-eat")
            clip = Clip::FOOD_EAT;
        else if (name == "food-lose")
            clip = Clip::FOOD_LOSE;
        else if (name == "stage-open")
            clip = Clip::STAGE_OPEN;
        else if (name == "stage-close")
            clip = Clip::STAGE_CLOSE;
        else if (name != "intro")
            return Fail("unknown clip");
    }
    const int FRAMES = FrameCount();
    AVFormatContext* out = nullptr;
    if (avformat_alloc_output_context2(&out, nullptr, "avi", argv[1]) < 0 || !out)
        return Fail("no AVI muxer");

    const AVCodec* videoCodec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    const AVCodec* audioCodec = avcodec_find_encoder(AV_CODEC_ID_PCM_S16LE);
    if (!videoCodec || !audioCodec) return Fail("no MPEG-4 or PCM encoder");
    AVStream* vs = avformat_new_stream(out, nullptr);
    AVStream* as = avformat_new_stream(out, nullptr);
    AVCodecContext* vc = avcodec_alloc_context3(videoCodec);
    AVCodecContext* ac = avcodec_alloc_context3(audioCodec);
    vc->width = WIDTH;
    vc->height = HEIGHT;
    vc->time_base = {1, FPS};
    vc->framerate = {FPS, 1};
    vc->pix_fmt = AV_PIX_FMT_YUV420P;
    vc->gop_size = 12;
    vc->bit_rate = 800000;
    ac->sample_rate = RATE;
    ac->sample_fmt = AV_SAMPLE_FMT_S16;
    ac->ch_layout = AV_CHANNEL_LAYOUT_STEREO;
    ac->time_base = {1, RATE};
    // Some containers want the codec headers once, up front, instead of in the stream. The
    // encoders must know this before they are opened.
    if (out->oformat->flags & AVFMT_GLOBALHEADER) {
        vc->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        ac->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    }
    if (avcodec_open2(vc, videoCodec, nullptr) < 0 || avcodec_open2(ac, audioCodec, nullptr) < 0)
        return Fail("cannot open the encoders");
    // Copied after opening, because the encoder fills in part of its parameters, such as extra
    // header data, only then.
    avcodec_parameters_from_context(vs->codecpar, vc);
    avcodec_parameters_from_context(as->codecpar, ac);
    vs->time_base = vc->time_base;
    as->time_base = ac->time_base;
    if (avio_open(&out->pb, argv[1], AVIO_FLAG_WRITE) < 0) return Fail("cannot write the output");
    if (avformat_write_header(out, nullptr) < 0) return Fail("cannot write the header");

    AVFrame* frame = av_frame_alloc();
    frame->format = vc->pix_fmt;
    frame->width = WIDTH;
    frame->height = HEIGHT;
    av_frame_get_buffer(frame, 0);
    AVFrame* sound = av_frame_alloc();
    constexpr int CHUNK = 1024;
    sound->format = AV_SAMPLE_FMT_S16;
    sound->nb_samples = CHUNK;
    av_channel_layout_copy(&sound->ch_layout, &ac->ch_layout);
    sound->sample_rate = RATE;
    av_frame_get_buffer(sound, 0);

    // For the intro 48000 * 60 / 24 = 120000 samples, or 2000 for each frame.
    const int totalSamples = RATE * FRAMES / FPS;
    int sample = 0;
    for (int i = 0; i < FRAMES; ++i) {
        // The encoder may still hold a reference to the previous picture; this gives the frame its
        // own buffer before it is drawn over.
        av_frame_make_writable(frame);
        DrawFrame(frame, i);
        frame->pts = i;
        if (Write(out, vc, vs, frame) < 0) return Fail("video encoding failed");
        // Audio up to the end of this frame, in whole chunks.
        const int until = std::min(totalSamples, RATE * (i + 1) / FPS);
        // Audio stays at or just behind the video: after frame 0 one chunk fits into 2000 samples,
        // and the rest waits. The last frame lifts that limit, so the tail goes out as a chunk
        // padded with silence; the intro ends with 192 real samples and 832 silent ones.
        while (sample + CHUNK <= until || (i == FRAMES - 1 && sample < totalSamples)) {
            av_frame_make_writable(sound);
            auto* pcm = reinterpret_cast<std::int16_t*>(sound->data[0]);
            for (int s = 0; s < CHUNK; ++s) {
                const double v = sample + s < totalSamples ? Chime(sample + s) : 0.0;
                // Left and right are interleaved and carry the same value. Scaling by 32000 keeps
                // the result inside the 16-bit range.
                pcm[2 * s] = pcm[2 * s + 1] = static_cast<std::int16_t>(std::clamp(v, -1.0, 1.0) * 32000);
            }
            sound->pts = sample;
            if (Write(out, ac, as, sound) < 0) return Fail("audio encoding failed");
            sample += CHUNK;
        }
    }
    // Both encoders must be drained before the trailer is written, or the packets they hold back
    // would be lost.
    Write(out, vc, vs, nullptr);
    Write(out, ac, as, nullptr);
    av_write_trailer(out);
    avio_closep(&out->pb);
    av_frame_free(&frame);
    av_frame_free(&sound);
    avcodec_free_context(&vc);
    avcodec_free_context(&ac);
    avformat_free_context(out);
    return 0;
}
