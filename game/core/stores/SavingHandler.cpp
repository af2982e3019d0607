/*
 * Copies one integer between bestScore and the preference store; SaveData overwrites without
 * comparing, so callers decide what counts as better.
 */
#include "game/core/stores/SavingHandler.h"

#include "engine/store/PreferenceStore.h"

namespace game {

void SavingHandler::LoadData() {
    bestScore = engine::store::PreferenceStore::Default().GetInt("bestScore", 0);
}

void SavingHandler::SaveData() {
    engine::store::PreferenceStore::Default().SetInt("bestScore", bestScore);
}

void SavingHandler::OnInstanceCreated() {
    LoadData();
}

} // namespace game
