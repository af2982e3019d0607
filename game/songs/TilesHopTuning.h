#pragma once
// The tile-hop mode's constants: the ball's speed, the landing distances of the judgements, the
// spacing and moving rules of the track's platforms, the hold step and the theme palette.

#include <array>

namespace game {

/// Time thresholds for how far the track may jump between lanes, for a range of player experience.
struct DNBChangeLaneConfig {
    int exp_from = 0;
    int exp_to = 0;
    float time_change_4_lane = 0;
    float time_change_3_lane = 0;
    float time_change_2_lane = 0;
    float time_change_1_lane = 0; ///< not read
};

/// One colour of the theme palette, channels 0..1.
struct TilesHopRgb {
    float r, g, b;
};

/// Constants of the tile-hop mode.
struct TilesHopTuning {
    static constexpr float BASE_SPEED = 15.0f;
    static constexpr float PERFECT_DISTANCE = 0.6f;
    static constexpr float GOOD_DISTANCE = 0.8f;
    static constexpr float COOL_DISTANCE = 1.2f;
    /// A note closer than this to the last platform's time gets no platform.
    static constexpr float MIN_PLATFORM_GAP = 0.15f;
    static constexpr float MOVING_MIN_GAP_AFTER = 0.5f;
    static constexpr float MOVING_MIN_GAP_BEFORE = 0.5f;
    static constexpr float MOVING_CHANCE_STEP = 30.0f;
    static constexpr float DEFAULT_SENSITIVITY = 2.7f;
    static constexpr float PLATFORM_LEAD = 0.2f;
    static constexpr float PLATFORM_LEAD_ALT = 0.3f;
    /// Seconds per tile of a hold note, and the base of the hold threshold (twice it).
    static constexpr float HOLD_PIECE_LENGTH = 0.2f;
    static constexpr float HOLD_STEP = HOLD_PIECE_LENGTH;
    /// The lowest forward speed: a chart speed far below 1 must not stop or reverse the ball.
    static constexpr float MIN_SPEED = 1.0f;

    static constexpr std::array<DNBChangeLaneConfig, 1> LANE_CHANGE_CONFIGS{
        {{0, 9999999, 0.8f, 0.6f, 0.15f, 0.1f}}};
    /// The config made when no entry matches the player's experience.
    static constexpr DNBChangeLaneConfig FALLBACK_LANE_CHANGE{0, 0, 1.5f, 0.9f, 0.4f, 0.2f};
    static constexpr std::array<TilesHopRgb, 4> THEME_COLORS{{{0.12941177f, 0.43529412f, 0.41568628f},
                                                              {0.3647059f, 0.13725491f, 0.87058824f},
                                                              {0.015686275f, 0.2509804f, 1.0f},
                                                              {0.7019608f, 0.15294118f, 0.22352941f}}};

    /// PLATFORM_LEAD for an even n, PLATFORM_LEAD_ALT for an odd one.
    static constexpr float GetPlatformLead(int n) { return n % 2 == 0 ? PLATFORM_LEAD : PLATFORM_LEAD_ALT; }
};

} // namespace game
