/*
 * Shows the best score for a mode and key, and hides its object when that score is below 1.
 * RefreshInfo remembers the pair once a score is found, which lets the language listener rebuild
 * the caption.
 */
#include "game/presentation/widgets/HighScore.h"

#include "engine/core/GameObject.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/core/text/GameUtils.h"
#include "game/core/text/LanguageEvents.h"
#include "game/core/text/TextTranslator.h"

namespace game {

void HighScore::Awake() {
    if (!label) label = gameObject()->GetComponentInChildren<engine::ui::Text>(true);
    engine::Ref<HighScore> self(this);
    connection_ = onLanguageChanged.Connect([self] {
        if (self && self->hasKey_) self->RefreshInfo(self->gameMode, self->id);
    });
}

void HighScore::Start() {
    // Covers a key set directly in the field before Start.
    if (hasKey_ || !id.empty()) RefreshInfo(gameMode, id);
}

void HighScore::OnDestroy() {
    onLanguageChanged.Disconnect(connection_);
}

std::string HighScore::Caption(int best) {
    return TextTranslator::Instance()->GetCurrentLanguageText("text_3000", "HighScore") + ": " +
           GameUtils::FormatNumber(best);
}

void HighScore::RefreshInfo(GameMode mode, const std::string& key) {
    const int best = PlayerDataStore::GetHighScore(mode, key);
    if (best < 1) {
        gameObject()->SetActive(false);
        return;
    }
    gameMode = mode;
    // The listener and Start pass `id` itself as `key`, so this may be a harmless self-assignment.
    id = key;
    hasKey_ = true;
    if (engine::ui::Text* text = label.Get()) text->SetText(Caption(best));
    gameObject()->SetActive(true);
}

} // namespace game
