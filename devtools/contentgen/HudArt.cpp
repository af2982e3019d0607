/*
 * Paints the HUD's words, bars, buttons and panel, and saves each as a PNG. Word turns text into
 * an outlined canvas through TextMask, so the HUD font must be open before digits or judgements
 * are written. The Write functions are independent of each other and expect their folder to exist,
 * as they create none. Each goes on after a failed save and reports the failure at the end.
 */
#include "HudArt.h"

#include "Canvas.h"
#include "CharacterArt.h"
#include "Palette.h"
#include "TextArt.h"

namespace contentgen {

namespace {
// A word in a colour, lighter at the top, with a dark outline.
Canvas Word(const std::string& text, Rgba color, int outline) {
    // The margin exceeds the outline by 2 pixels, so the widened shape is not cut off at the
    // canvas edge.
    Mask shape = TextMask(text, outline + 2);
    Canvas c(shape.width(), shape.height());
    c.Paint(shape.Dilated(outline), OUTLINE);
    const float h = static_cast<float>(shape.height());
    c.Paint(shape,
            [&](int, int y) { return Mix(Mix(color, WHITE, 0.45f), color, static_cast<float>(y) / h); });
    return c;
}

// Places a canvas centred in a cell of a fixed size.
Canvas Centred(const Canvas& inner, int width, int height) {
    Canvas c(width, height);
    // Integer division puts an odd spare pixel on the right or bottom: 39 spare columns become 19
    // on the left and 20 on the right.
    c.Draw(inner, (width - inner.width()) / 2, (height - inner.height()) / 2);
    return c;
}
} // namespace

bool WriteDigits(const std::string& folder) {
    bool ok = true;
    for (int d = 0; d <= 9; ++d) {
        // White mixed with white stays white, so digits show no gradient. The cell is 100 pixels
        // wide for every digit, which keeps a narrow 1 in step with a wide 8; the height stays the
        // digit's own.
        Canvas digit = Word(std::to_string(d), WHITE, 6);
        ok &= Centred(digit, 100, digit.height()).SavePng(folder + "/digit_" + std::to_string(d) + ".png");
    }
    return ok;
}

bool WriteJudgements(const std::string& folder) {
    struct Judgement {
        const char* file;
        const char* word;
        Rgba color;
    };
    const Judgement all[] = {
        {"perfect", "PERFECT", {1.0f, 0.80f, 0.15f, 1}}, {"good", "GOOD", {0.25f, 0.90f, 0.35f, 1}},
        {"cool", "COOL", {0.25f, 0.75f, 1.0f, 1}},       {"bad", "BAD", {0.95f, 0.45f, 0.20f, 1}},
        {"miss", "MISS", {0.85f, 0.15f, 0.20f, 1}},
    };
    bool ok = true;
    for (const auto& j : all) ok &= Word(j.word, j.color, 7).SavePng(folder + "/" + j.file + ".png");
    return ok;
}

bool WriteHealthBar(const std::string& folder) {
    bool ok = true;
    Canvas back(620, 40);
    Mask edge(620, 40), inner(620, 40);
    edge.RoundedRect(0, 0, 620, 40, 20);
    // This trough measures 608 by 28 with radius 14, the same as the fill image below, so a fill
    // placed at (6, 6) covers it exactly. Change both together.
    inner.RoundedRect(6, 6, 614, 34, 14);
    back.Paint(edge, OUTLINE);
    back.Paint(inner, Rgba{0.22f, 0.22f, 0.26f, 1});
    ok &= back.SavePng(folder + "/background.png");

    // White so that the game tints it with each side's colour.
    Canvas fill(608, 28);
    Mask bar(608, 28);
    bar.RoundedRect(0, 0, 608, 28, 14);
    fill.Paint(bar, [](int, int y) { return Mix(WHITE, Rgba{0.8f, 0.8f, 0.8f, 1}, y / 28.0f); });
    ok &= fill.SavePng(folder + "/fill.png");

    ok &= CharacterIcon(CharacterRole::HERO).SavePng(folder + "/icon_hero.png");
    ok &= CharacterIcon(CharacterRole::OPPONENT).SavePng(folder + "/icon_opponent.png");
    return ok;
}

bool WriteUi(const std::string& folder) {
    bool ok = true;
    auto button = [&](bool pressed) {
        Canvas c(400, 124);
        // Pressing moves the button down 4 pixels inside an unchanged 400 by 124 canvas, so
        // swapping the two images needs no layout change. The edge then ends at 120, still within
        // the height.
        const float shift = pressed ? 4.0f : 0.0f;
        Mask shadow(400, 124), edge(400, 124), face(400, 124), shine(400, 124);
        shadow.RoundedRect(0, 8, 400, 124, 34);
        edge.RoundedRect(0, shift, 400, 116 + shift, 34);
        face.RoundedRect(6, 6 + shift, 394, 110 + shift, 28);
        shine.RoundedRect(18, 12 + shift, 382, 50 + shift, 18);
        const Rgba top = pressed ? Rgba{0.20f, 0.45f, 0.75f, 1} : Rgba{0.35f, 0.65f, 1.0f, 1};
        const Rgba bottom = pressed ? Rgba{0.12f, 0.28f, 0.55f, 1} : Rgba{0.18f, 0.42f, 0.85f, 1};
        // Painted first so that only the 8 rows below the raised edge, 116 to 124, show as shadow.
        if (!pressed) c.Paint(shadow, Rgba{0, 0, 0, 0.45f});
        c.Paint(edge, OUTLINE);
        c.Paint(face, [&](int, int y) { return Mix(top, bottom, y / 124.0f); });
        c.Paint(shine, Rgba{1, 1, 1, pressed ? 0.10f : 0.22f});
        return c;
    };
    ok &= button(false).SavePng(folder + "/button.png");
    ok &= button(true).SavePng(folder + "/button_pressed.png");

    Canvas panel(640, 480);
    Mask edge(640, 480), face(640, 480);
    edge.RoundedRect(0, 0, 640, 480, 40);
    face.RoundedRect(8, 8, 632, 472, 33);
    // The edge colour fills the whole panel, not just the rim, so the slightly translucent face is
    // laid over it and not over empty pixels.
    panel.Paint(edge, Rgba{0.45f, 0.50f, 0.78f, 1});
    panel.Paint(face, [](int, int y) {
        return Mix(Rgba{0.16f, 0.17f, 0.27f, 0.95f}, Rgba{0.09f, 0.10f, 0.17f, 0.95f}, y / 480.0f);
    });
    ok &= panel.SavePng(folder + "/panel.png");
    return ok;
}

} // namespace contentgen
