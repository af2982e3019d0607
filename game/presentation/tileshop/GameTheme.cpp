/*
 * Tweens one palette colour onto the background objects, the road quads and a platform colour that
 * other code reads. SetTheme records start and end colours and resets the clock; Update then
 * advances it each frame and Apply writes the blend, until t reaches 1. Each tween starts from the
 * colours showing at that moment, so a change in mid-tween makes no jump.
 */
#include "game/presentation/tileshop/GameTheme.h"

#include "engine/core/Random.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/text/TextRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/songs/TilesHopTuning.h"

#include <algorithm>

namespace game {

namespace {
engine::Color ToColor(GameColor c) {
    return {c.r, c.g, c.b, c.a};
}
engine::Color Mix(engine::Color a, engine::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// The colour the themed object shows now, and a way to set it.
engine::Color* ColourOf(engine::GameObject& go) {
    // The first match in this order is the one themed, so an object with both an image and a text
    // has only its image tinted. The pointer leads into the component, so Apply looks it up again
    // each time instead of keeping it.
    if (auto* image = go.GetComponent<engine::ui::Image>()) return &image->color;
    if (auto* text = go.GetComponent<engine::ui::Text>()) return &text->color;
    if (auto* sprite = go.GetComponent<engine::gfx::SpriteRenderer>()) return &sprite->color;
    if (auto* quad = go.GetComponent<engine::gfx::WorldQuad>()) return &quad->color;
    return nullptr;
}
} // namespace

GameColor GameTheme::PaletteColor(int index) {
    const auto& palette = TilesHopTuning::THEME_COLORS;
    const TilesHopRgb c =
        palette[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(palette.size()) - 1))];
    return {c.r, c.g, c.b, 1.0f};
}

GameColor GameTheme::GetColor(GameColor colour, float alpha) {
    if (alpha >= 0) colour.a = alpha;
    return colour;
}

void GameTheme::Awake() {
    ins = engine::Ref<GameTheme>(this);
}

void GameTheme::OnDestroy() {
    // Another theme may hold `ins` by now, and its entry must stay.
    if (ins.Get() == this) ins = {};
}

void GameTheme::RandomTheme() {
    const int count = static_cast<int>(TilesHopTuning::THEME_COLORS.size());
    // With a single colour at index 0, the redraw below would never end.
    if (count < 2) {
        SetTheme(0);
        return;
    }
    int index = currentThemeIndex;
    while (index == currentThemeIndex) index = engine::Random::Global().Range(0, count);
    SetTheme(index);
}

void GameTheme::SetTheme(int index) {
    currentThemeIndex = index;
    currentGameColor = PaletteColor(index);
    const GameColor c = currentGameColor;
    objects_.clear();
    for (const auto& ref : bgList) {
        engine::GameObject* go = ref.Get();
        engine::Color* colour = go ? ColourOf(*go) : nullptr;
        if (!colour) continue;
        // Each object keeps its own alpha, so only red, green and blue move.
        objects_.push_back({ref, *colour, {c.r, c.g, c.b, colour->a}});
    }
    roadFrom_ = roadNow_;
    roadTo_ = ToColor(GetColor(c, roadAlpha < 0 ? c.a : roadAlpha));
    platformFrom_ = platformNow_;
    platformTo_ = ToColor(c.MultiplyRgb(platformColorFactor));
    platformTo_.a = platformNow_.a;
    elapsed_ = 0.0f;
    tweening_ = true;
    // A tweenTime of zero or less shows the theme at once and ends the tween within this call.
    if (!(tweenTime > 0)) Apply(1.0f);
}

void GameTheme::Apply(float t) {
    for (const Tweened& piece : objects_)
        if (engine::GameObject* go = piece.object.Get())
            if (engine::Color* colour = ColourOf(*go)) *colour = Mix(piece.from, piece.to, t);
    roadNow_ = Mix(roadFrom_, roadTo_, t);
    for (const auto& ref : roadShaderList)
        if (engine::gfx::WorldQuad* road = ref.Get()) road->color = roadNow_;
    platformNow_ = Mix(platformFrom_, platformTo_, t);
    if (t >= 1.0f) tweening_ = false;
}

void GameTheme::Update() {
    if (!tweening_) return;
    elapsed_ += engine::Time::deltaTime();
    // The cap makes the last step land exactly on the target: 2.01 seconds into a 2 second tween
    // gives 1, not 1.005.
    Apply(tweenTime > 0 ? std::min(1.0f, elapsed_ / tweenTime) : 1.0f);
}

} // namespace game
