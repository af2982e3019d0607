#pragma once
// The header of a long-form chart: the song object with its characters, tempo, speed and the
// per-section flags. The notes themselves become BoxBaseData records (see LevelData).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

/// One section of a long-form chart. Only the side, partner and tempo flags affect the notes;
/// the others are carried as read.
struct Note {
    /// Beats in the section (carried).
    std::int32_t sectionBeats = 0;
    /// Section kind (carried).
    std::int32_t typeOfSection = 0;
    /// The partner sings this section.
    bool partnerSection = false;
    /// Alternative sing poses (carried).
    bool altAnim = false;
    /// The section belongs to the player's side.
    bool mustHitSection = false;
    /// The tempo changes at this section.
    bool changeBPM = false;
    /// The new tempo when changeBPM is set.
    std::int32_t bpm = 0;

    /// Field-by-field equality.
    bool operator==(const Note&) const = default;
};

/// The song object of a long-form chart. Texts are absent when the chart does not give them.
struct Level {
    /// Player-side character.
    std::optional<std::string> player1;
    /// Partner character; taken from partner when the chart only gives that.
    std::optional<std::string> partnerVersion;
    /// Partner character under its older key.
    std::optional<std::string> partner;
    /// The sections in chart order.
    std::vector<Note> notes;
    /// Opponent character.
    std::optional<std::string> player2;
    /// Third character.
    std::optional<std::string> player3;
    /// Fourth character.
    std::optional<std::string> player4;
    /// Note-splash skin.
    std::optional<std::string> splashSkin;
    /// Song name, lower case with spaces turned into "-".
    std::string song;
    /// Voice flag of the chart, as text.
    std::optional<std::string> needsVoices;
    /// Arrow skin.
    std::optional<std::string> arrowSkin;
    /// Stage name.
    std::optional<std::string> stage;
    /// Score-validity flag of the chart, as text.
    std::optional<std::string> validScore;
    /// Tempo in beats per minute.
    float bpm = 0.0f;
    /// Scroll-speed factor; 1 is the base speed.
    float speed = 0.0f;

    /// Field-by-field equality.
    bool operator==(const Level&) const = default;
};

/// The root object of a long-form chart.
struct LevelSong {
    /// The "song" object.
    Level song;

    /// Field-by-field equality.
    bool operator==(const LevelSong&) const = default;
};

} // namespace game
