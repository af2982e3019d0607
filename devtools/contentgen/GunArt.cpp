/*
 * Draws each gun's pictures and synthesises its shot from one row of a constant table, and adds a
 * tap line that the guns share. WriteGuns creates the folders first, then hands the row to one
 * function per output. The functions share no state, so their order within a gun is free. Success
 * flags are combined with &=, which still runs the call on its right, so one failed file does not
 * stop the next.
 */
#include "GunArt.h"

#include "Canvas.h"
#include "Palette.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <sndfile.h>
#include <vector>

namespace contentgen {
namespace {

constexpr int RATE = 48000;
constexpr float TAU = 6.28318530718f;

// One gun's look and voice. The ids are those of assets/guns/GunsConfig.json.
struct Gun {
    // Names both the sprite folder and the WAV, so it must be unique and valid as a file name.
    const char* id;
    Rgba body;
    Rgba trim;
    Rgba sight;
    float barrelWidth; // pixels
    float pitch;       // Hz of the shot's thump
    float noise;       // share of noise in the crack
};

constexpr std::array<Gun, 3> GUNS = {{
    {"gun-1", {0.32f, 0.34f, 0.40f, 1}, {0.95f, 0.75f, 0.2f, 1}, {1.0f, 0.3f, 0.3f, 1}, 26, 140, 0.8f},
    {"gun-2", {0.2f, 0.5f, 0.75f, 1}, {0.75f, 0.95f, 1.0f, 1}, {0.3f, 1.0f, 0.9f, 1}, 20, 260, 0.5f},
    {"gun-3", {0.55f, 0.2f, 0.55f, 1}, {1.0f, 0.55f, 0.9f, 1}, {1.0f, 0.9f, 0.3f, 1}, 34, 90, 1.0f},
}};

bool Body(const std::string& file, const Gun& gun) {
    constexpr int W = 160, H = 320;
    Mask grip(W, H);
    grip.RoundedRect(50, 190, 112, 318, 16);
    Mask frame(W, H);
    frame.RoundedRect(36, 120, 124, 220, 18);
    // The barrel is centred on x = 80, so a width of 26 gives half = 13 and spans 67 to 93.
    const float half = gun.barrelWidth * 0.5f;
    Mask barrel(W, H);
    barrel.RoundedRect(80 - half, 8, 80 + half, 150, 8);
    Mask all(W, H);
    all.Add(grip);
    all.Add(frame);
    all.Add(barrel);
    Canvas c(W, H);
    // The outline comes from the union of the three parts. Outlining them one by one would draw
    // dark seams where they overlap.
    c.Paint(all.Dilated(5), OUTLINE);
    c.Paint(grip, Mix(gun.body, Rgba{0, 0, 0, 1}, 0.35f));
    c.Paint(frame, gun.body);
    // The barrel keeps the body colour along its middle and lightens towards both sides: 13 pixels
    // out, the share of white is 0.25 * 13 / 20, about 0.16.
    c.Paint(barrel, [&](int x, int) {
        return Mix(gun.body, Rgba{1, 1, 1, 1}, 0.25f * std::fabs(x - 80.0f) / 20);
    });
    Mask stripe(W, H);
    stripe.RoundedRect(44, 150, 116, 162, 5);
    c.Paint(stripe, gun.trim);
    Mask muzzle(W, H);
    muzzle.Circle({80, 14}, half * 0.55f);
    c.Paint(muzzle, Rgba{0.05f, 0.05f, 0.08f, 1});
    return c.SavePng(file);
}

bool Sight(const std::string& file, const Gun& gun) {
    constexpr int S = 128;
    Mask ring(S, S);
    ring.Circle({64, 64}, 50);
    Mask hole(S, S);
    hole.Circle({64, 64}, 40);
    // The hole is cut before the ticks and the dot are added, because they reach into it: the top
    // tick ends at y = 34, while the hole starts at y = 24. Cutting later would remove those
    // parts.
    ring.Subtract(hole);
    ring.RoundedRect(61, 4, 67, 34, 3);
    ring.RoundedRect(61, 94, 67, 124, 3);
    ring.RoundedRect(4, 61, 34, 67, 3);
    ring.RoundedRect(94, 61, 124, 67, 3);
    ring.Circle({64, 64}, 6);
    Canvas c(S, S);
    c.Paint(ring.Dilated(3), OUTLINE);
    c.Paint(ring, gun.sight);
    return c.SavePng(file);
}

bool Flash(const std::string& file, const Gun& gun) {
    constexpr int S = 64;
    Mask glow(S, S);
    glow.Circle({32, 32}, 26);
    Canvas c(S, S);
    c.Paint(glow.Blurred(6), [&](int x, int y) {
        const float d = std::hypot(x - 32.0f, y - 32.0f) / 32.0f;
        // The trim colour is reached at d = 1 / 1.4, about 23 pixels from the centre, so the
        // blurred rim is purely trim coloured.
        return Mix(Rgba{1, 1, 0.9f, 1}, gun.trim, std::min(1.0f, d * 1.4f));
    });
    return c.SavePng(file);
}

bool Shot(const std::string& file, const Gun& gun) {
    std::vector<float> s(static_cast<std::size_t>(0.18f * RATE));
    // The seed depends only on the pitch, so a gun gets the same noise on every run.
    std::uint32_t state = 0x9e3779b9u ^ static_cast<std::uint32_t>(gun.pitch);
    float low = 0, phase = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / RATE;
        state = state * 1664525u + 1013904223u;
        // The top 24 bits fit a float exactly and are mapped to the range from -1 up to, but not
        // including, 1.
        const float n = static_cast<float>(state >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
        low += (n - low) * 0.35f;
        // Phase is summed step by step so that the falling pitch causes no jumps. It ends at half
        // the start: 140 Hz falls to 70 Hz.
        phase += TAU * gun.pitch * (1.0f - 0.5f * t / 0.18f) / RATE;
        // The crack dies away faster than the thump. With noise at most 1 the sum stays within 0.5
        // + 0.45 = 0.95, below clipping; larger shares need this checked again.
        s[i] = 0.5f * gun.noise * low * std::exp(-t * 40) + 0.45f * std::sin(phase) * std::exp(-t * 22);
    }
    const std::size_t edge = RATE / 500;
    // Fades out the last 96 samples (2 ms), ending on exactly zero. The start is left alone to
    // keep the attack sharp.
    for (std::size_t i = 0; i < edge; ++i) s[s.size() - 1 - i] *= static_cast<float>(i) / edge;
    SF_INFO info{};
    info.samplerate = RATE;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* f = sf_open(file.c_str(), SFM_WRITE, &info);
    if (!f) return false;
    const sf_count_t count = static_cast<sf_count_t>(s.size());
    const bool ok = sf_writef_float(f, s.data(), count) == count;
    return sf_close(f) == 0 && ok;
}

// The shooting line across the four lanes: a bright core in a soft glow, white to be tinted.
bool TapLine(const std::string& file) {
    constexpr int W = 720, H = 40;
    Mask core(W, H);
    core.RoundedRect(8, 16, W - 8, 24, 4);
    Canvas c(W, H);
    c.Paint(core.Dilated(6).Blurred(5), Rgba{1, 1, 1, 0.45f});
    c.Paint(core, Rgba{1, 1, 1, 1});
    return c.SavePng(file);
}

} // namespace

bool WriteGuns(const std::string& sprites, const std::string& sounds) {
    bool ok = true;
    std::error_code ec;
    std::filesystem::create_directories(sounds + "/guns", ec);
    ok &= !ec;
    std::filesystem::create_directories(sprites + "/guns", ec);
    ok &= !ec && TapLine(sprites + "/guns/tap_line.png");
    for (const Gun& gun : GUNS) {
        const std::string folder = sprites + "/guns/" + gun.id;
        std::filesystem::create_directories(folder, ec);
        // Without its folder none of this gun's pictures could be saved, so the run ends here and
        // later guns are not written.
        if (ec) return false;
        ok &= Body(folder + "/body.png", gun);
        ok &= Sight(folder + "/sight.png", gun);
        ok &= Flash(folder + "/flash.png", gun);
        ok &= Shot(sounds + "/guns/" + gun.id + ".wav", gun);
    }
    return ok;
}

} // namespace contentgen
