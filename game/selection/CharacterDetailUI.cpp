/*
 * Fills and opens the song panel of one test character. Start publishes the panel as the shared
 * instance through which grid items reach it. Show compares the index with charId, rebuilds the
 * icon and cards only on a difference, and activates the container last. Hide only deactivates the
 * container, so reopening the same character reuses its cards.
 */
#include "game/selection/CharacterDetailUI.h"

#include "engine/core/Objects.h"
#include "engine/debug/Log.h"
#include "game/core/stores/GameStatic.h"
#include "game/selection/CharacterTestSongUI.h"
#include "game/selection/IconSprite.h"
#include "game/songs/LevelController.h"

#include <algorithm>

namespace game {

void CharacterDetailUI::Start() {
    instance = this;
}

int CharacterDetailUI::AdsLeft(int adsNeeded, int watched) {
    // 5 needed and 2 watched leave 3; 5 needed and 7 watched leave 0.
    return std::max(0, adsNeeded - watched);
}

void CharacterDetailUI::Show(int index, const CharacterData& data) {
    if (index != charId) {
        charId = index;
        if (engine::ui::Image* image = icon.Get()) {
            image->sprite = IconSprite(data.characterIcon);
            image->preserveAspect = true;
        }
        if (listSongContainer) {
            engine::Transform* list = listSongContainer->transform();
            // A copy, so that destroying the children cannot disturb the list being walked.
            const std::vector<engine::Transform*> old = list->children();
            for (engine::Transform* child : old) engine::Destroy(child->gameObject());
            LevelController* level = LevelController::ins();
            // Advances only for a song that gets a card: with the second of three ids unknown, the
            // cards are numbered 1 and 2.
            int position = 1;
            for (const std::string& songId : data.songIds) {
                const Song* song = level ? level->GetSong(songId) : nullptr;
                if (!song) {
                    ENGINE_LOG_WARN("character test: the song '{}' of '{}' is not in the catalogue; skipped",
                                    songId, data.characterID);
                    continue;
                }
                CharacterTestSongUI* templ = songUIPrefab.Get();
                if (!templ) break;
                engine::GameObject* go = engine::Instantiate(templ->gameObject(), list);
                go->SetActive(true);
                auto* card = go->GetComponent<CharacterTestSongUI>();
                card->SetCurrentCharacter(data);
                // The card works its lock out itself, from the character's own keys.
                card->SetInfo(std::to_string(position++), *song, GameStatic::getHighScoreStar(songId), 0,
                              false, false, 0, nullptr);
            }
        }
    }
    if (engine::GameObject* g = container.Get()) g->SetActive(true);
}

void CharacterDetailUI::Hide() {
    if (engine::GameObject* g = container.Get()) g->SetActive(false);
}

} // namespace game
