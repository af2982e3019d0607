/*
 * Checks skin ids against the collections held now and writes the matches to the preferences.
 * Characters are handled first, by searching the three role collections; the other four kinds then
 * go through Choose one after another. The first unknown id fills the message and ends the call,
 * and keys written before it stay written.
 */
#include "game/presentation/skins/SkinChoices.h"

#include "engine/store/PreferenceStore.h"
#include "game/core/stores/StatePrefs.h"
#include "game/presentation/skins/SelectedCharacterResource.h"
#include "game/presentation/skins/SelectedSkinResources.h"

#include <algorithm>
#include <cctype>

namespace game {

namespace {
// Takes its argument by value, so the caller's text keeps its case.
std::string Lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Matches without regard to case but stores the collection's own spelling: typing "GOLD" for an
// item "gold" stores "gold". With null items nothing is known, so a non-empty id is refused with
// an empty list.
template <class Items>
bool Choose(const std::string& id, const Items* items, const std::string& key, const char* kind,
            std::string& problem) {
    if (id.empty()) return true;
    std::string known;
    if (items)
        for (const auto& item : *items) {
            if (Lowered(item.Id()) == Lowered(id)) {
                prefs::Prefs().SetString(key, item.Id());
                return true;
            }
            known += (known.empty() ? "" : ", ") + item.Id();
        }
    problem = std::string("unknown ") + kind + " '" + id + "' (known: " + known + ")";
    return false;
}
} // namespace

bool ApplySkinChoices(const SkinChoices& choices, std::string& problem) {
    if (!choices.characters.empty()) {
        SelectedCharacterResource* selection = SelectedCharacterResource::Instance();
        for (const std::string& id : choices.characters) {
            bool found = false;
            std::string known;
            // The order decides ties: an id listed for both heroes and partners goes to the hero
            // key. When two given ids belong to the same role, the later one overwrites the
            // earlier.
            for (const auto& [collection, key] : {std::pair{selection->heroes, "InUseCharacter"},
                                                  std::pair{selection->partners, "PARTNER-InUseCharacter"},
                                                  std::pair{selection->opponents, "OP-InUseCharacter"}}) {
                if (!collection) continue;
                for (const CharacterResource& r : collection->Resources()) {
                    known += (known.empty() ? "" : ", ") + r.id;
                    // Character ids must match exactly, case included. The found flag keeps the
                    // first match, while the loops run on to complete the list of known ids.
                    if (r.id == id && !found) {
                        prefs::Prefs().SetString(key, r.id);
                        found = true;
                    }
                }
            }
            if (!found) {
                problem = "unknown character '" + id + "' (known: " + known + ")";
                return false;
            }
        }
        // The selection caches each role's choice, so the caches are emptied to make the next
        // request read the keys just written.
        selection->SetHero(nullptr);
        selection->SetPartner(nullptr);
        selection->SetOpponent(nullptr);
    }
    // Gives Choose the item list, or null when no collection could be loaded. Collection() loads
    // the packaged one on demand, so this works before a download has finished.
    auto items = [](auto* selection) {
        const auto* c = selection->Collection();
        return c ? &c->Collection() : nullptr;
    };
    // The emptiness test comes first, so a kind without a given id is not looked up and keeps its
    // stored choice.
    if (!choices.noteSkin.empty() && !Choose(choices.noteSkin, items(SelectedNoteResource::Instance()),
                                             "NOTE-InUseCharacter", "note skin", problem))
        return false;
    if (!choices.healthBar.empty() && !Choose(choices.healthBar, items(SelectedHealthBarResource::Instance()),
                                              "healthbar-InUseCharacter", "health bar", problem))
        return false;
    if (!choices.touchEffect.empty() &&
        !Choose(choices.touchEffect, items(SelectedTouchEffectResource::Instance()),
                "toucheffect-InUseCharacter", "touch effect", problem))
        return false;
    if (!choices.comboText.empty() && !Choose(choices.comboText, items(SelectedComboTextResource::Instance()),
                                              "combotext-InUseCharacter", "combo text", problem))
        return false;
    return true;
}

} // namespace game
