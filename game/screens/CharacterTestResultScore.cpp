/*
 * Finds the character under test and stores a finished test game's score as that character's best
 * on the song. An empty id from the lookup is refused by the recording step, so a caller can pass
 * it straight on.
 */
#include "game/screens/CharacterTestResultScore.h"

#include "engine/debug/Log.h"
#include "engine/res/Resources.h"
#include "game/core/records/CharacterTestScoreKey.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/presentation/characters/CharacterConfig.h"
#include "game/songs/LevelController.h"

namespace game {

std::string CurrentTestCharacterId() {
    auto config = engine::res::Resources::Load<CharacterConfig>(CharacterConfig::RESOURCE_PATH);
    const LevelController* level = LevelController::ins();
    const int index = level ? level->currentCharacterIndex : 0;
    // The sign is tested before the cast, since -1 would turn into a huge index.
    if (!config || index < 0 || static_cast<std::size_t>(index) >= config->characterData.size()) return {};
    return config->characterData[static_cast<std::size_t>(index)].characterID;
}

bool RecordCharacterTestHighScore(const MatchRecorder& record, const std::string& characterId,
                                  bool isBotPlay) {
    if (isBotPlay || record.GetMatchGameMode() != GameMode::CharacterTest) return false;
    if (characterId.empty() || record.SongId.empty()) return false;
    // The key joins character and song, so each pair has its own best. A refused score returns
    // false without a log line.
    if (!PlayerDataStore::TrySetHighScore(GameMode::CharacterTest,
                                          CharacterTestScoreKey(characterId, record.SongId), record.Score))
        return false;
    ENGINE_LOG_INFO("character test: new best {} for '{}' on '{}'", record.Score, characterId, record.SongId);
    return true;
}

} // namespace game
