#pragma once
// The tile-hop track's colour theme: one colour of the mode's palette shared by the background
// pieces, the road and the platforms. A new theme tweens all of them to its colour over
// `tweenTime`: the themed objects' own colours, the road tint (translucent, `roadAlpha`) and the
// platforms' colour (brightened by `platformColorFactor`), which every platform reads.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/gfx/WorldQuad.h"
#include "game/core/math/GameColor.h"

#include <vector>

namespace game {

/// The scene's theme.
class GameTheme : public engine::Component {
public:
    ENGINE_COMPONENT(GameTheme)

    /// The theme of the running scene; empty outside one.
    static inline engine::Ref<GameTheme> ins;

    /// Themed objects: UI images and texts, sprites, world quads (each tweened to the colour).
    std::vector<engine::Ref<engine::GameObject>> bgList;
    /// The road's pieces, tinted with the colour at roadAlpha.
    std::vector<engine::Ref<engine::gfx::WorldQuad>> roadShaderList;
    /// Negative: the palette colour's own alpha.
    float roadAlpha = 0.4f;
    float platformColorFactor = 1.3f;
    float tweenTime = 2.0f;
    int currentThemeIndex = 0;
    GameColor currentGameColor{};

    /// The palette colour `index` (clamped to the palette).
    static GameColor PaletteColor(int index);
    /// The colour with its alpha replaced when `alpha` is at least 0.
    static GameColor GetColor(GameColor colour, float alpha);

    /// A palette index other than the current one, drawn uniformly, then SetTheme with it.
    void RandomTheme();
    /// Tweens every themed piece to palette colour `index`.
    void SetTheme(int index);
    /// The platforms' colour now (mid-tween while one runs).
    engine::Color PlatformColor() const { return platformNow_; }
    /// The road's tint now.
    engine::Color RoadColor() const { return roadNow_; }

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    struct Tweened {
        engine::Ref<engine::GameObject> object;
        engine::Color from, to;
    };
    void Apply(float t);
    std::vector<Tweened> objects_;
    engine::Color roadFrom_{}, roadTo_{}, roadNow_{1, 1, 1, 0.4f};
    engine::Color platformFrom_{}, platformTo_{}, platformNow_{1, 1, 1, 1};
    float elapsed_ = 0.0f;
    bool tweening_ = false;
};

} // namespace game
