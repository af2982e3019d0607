#pragma once
// The values of the current play that the song clock takes from the level controller and the
// settings, handed in by the game when it sets the clock up.

#include "engine/audio/AudioClip.h"
#include "game/core/modes/GameDifficulty.h"

namespace game {

/// What the song clock needs to know about the current play.
struct MusicSongContext {
    /// Practice range start in whole seconds; used when 1 or more.
    int startTimeCustom = 0;
    /// Practice range end in whole seconds; used when 1 or more and after the start.
    int endTimeCustom = 0;
    /// A player-chosen clip that replaces the song's audio; null for the song's own.
    engine::audio::AudioClipPtr customAudioClip;
    /// Difficulty of the play.
    GameDifficulty difficulty = GameDifficulty::normal;
    /// The player's note delay in milliseconds.
    float noteDelayMs = 0.0f;
    /// The player sings the opponent's part.
    bool isSwapCharacter = false;
    /// The character-test mode (its charts live in "LevelCharacterTest/").
    bool characterTest = false;
    /// Rows of simultaneous notes are thinned (the combine-notes setting).
    bool combineNotes = false;
};

} // namespace game
