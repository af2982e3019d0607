#pragma once
// The result of a character-test game as a best score of the character that sang it.

#include "game/core/records/MatchRecorder.h"

#include <string>

namespace game {

/// The id of the character under test (the "CharacterConfig" entry at the level controller's
/// character index); empty when there is none.
std::string CurrentTestCharacterId();

/// Keeps the record's score as the best of `characterId` on its song when it beats the stored one.
/// Only first character-test games count, and a game that played itself counts for nothing. True
/// when a new best was stored.
bool RecordCharacterTestHighScore(const MatchRecorder& record, const std::string& characterId,
                                  bool isBotPlay);

} // namespace game
