/*
 * GrantReward sends each reward to the helper for its type, which writes the grant to
 * PlayerDataStore at once and adds an entry to the popup queue if it was given one. The public
 * handlers empty the queue, grant everything and then show the first entry, now or after a delay.
 * From there the popup's Hide pulls the remaining entries one at a time. The popups only report: a
 * grant stands whether or not its entry is shown.
 */
#include "game/progression/rewards/RewardSystem.h"

#include "engine/debug/Log.h"
#include "game/core/config/GameConfig.h"
#include "game/core/math/RandomPick.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/core/text/TextTranslator.h"
#include "game/online/delivery/AssetDeliveryDownload.h"
#include "game/presentation/flow/PlayerInfo.h"
#include "game/presentation/skins/SelectedCharacterResource.h"
#include "game/presentation/skins/SelectedSkinResources.h"
#include "game/progression/rewards/GachaPopup.h"
#include "game/progression/rewards/RewardReceivedPopup.h"
#include "game/songs/LevelController.h"

#include <fmt/args.h>
#include <fmt/format.h>
#include <string_view>

namespace game {
namespace {
using Queue = std::deque<RewardPopupEntry>;

bool IsDefaultId(std::string_view id) {
    // Matches anywhere in the id, not just at the start, so "hero-default-1" counts too.
    return id.find("default-") != std::string_view::npos;
}

// Chooses the targets: the one named by SpecialRewardId, else up to Num of the locked pool.
template <class Item, class IsLocked>
std::vector<const Item*> ChooseTargets(const std::vector<Item>& candidates, const RewardData& reward,
                                       IsLocked isLocked) {
    // A named target is returned without asking isLocked, so it is chosen even if already
    // unlocked. When no candidate has that id, the choice falls through to the random pool.
    if (!reward.specialRewardId.empty())
        for (const Item& item : candidates)
            if (item.Id() == reward.specialRewardId) return {&item};
    std::vector<const Item*> pool;
    for (const Item& item : candidates)
        if (isLocked(item)) pool.push_back(&item);
    // The result points into candidates, so the caller must keep that vector alive and unchanged
    // while using it.
    return RandomPick::TakeRandom(pool, reward.num);
}

template <class Item>
void UnlockSkins(const std::vector<Item>* candidates, std::string_view prefix, const RewardData& reward,
                 Queue* queue, std::string_view logText) {
    if (!candidates) return;
    // The random pool takes items that are still locked, can be unlocked by ads and are not
    // defaults. None of these tests applies to an item named by the reward.
    auto targets = ChooseTargets(*candidates, reward, [prefix](const Item& item) {
        return !PlayerDataStore::IsCharacterUnlocked(prefix, item.Id()) && item.CanUnlockByAds() &&
               !IsDefaultId(item.Id());
    });
    for (const Item* item : targets) {
        PlayerDataStore::UnlockCharacter(prefix, item->Id(), 1);
        // The entry's fields are type, icon, message, amount and description; a skin fills in only
        // the icon. A null queue grants without announcing.
        if (queue) queue->push_back({reward.rewardType, std::string(item->Icon()), "", "", ""});
        ENGINE_LOG_INFO("{}{}", logText, item->Id());
    }
}

void UnlockCharacters(const RewardData& reward, Queue* queue) {
    SelectedCharacterResource* selected = SelectedCharacterResource::Instance();
    const CharacterResourceCollection* collection = nullptr;
    // The prefix is part of the key under which an unlock is stored, so it must change together
    // with the collection. Heroes use this starting value.
    const char* prefix = CharacterResourceCollection::HERO_PREFIX;
    if (selected) {
        if (reward.rewardType == RewardType::UNLOCK_CHARACTER_HERO) collection = selected->heroes.get();
        if (reward.rewardType == RewardType::UNLOCK_CHARACTER_PARTNER) {
            collection = selected->partners.get();
            prefix = CharacterResourceCollection::PARTNER_PREFIX;
        }
        if (reward.rewardType == RewardType::UNLOCK_CHARACTER_OP) {
            collection = selected->opponents.get();
            prefix = CharacterResourceCollection::OP_PREFIX;
        }
    }
    // If the resource holder or the collection is absent, a null list is passed and UnlockSkins
    // grants nothing.
    UnlockSkins(collection ? &collection->characterResources : nullptr, prefix, reward, queue,
                fmt::format("REWARD UNLOCK character :: {} -- ", prefix));
}

// The song-based unlocks read the offline songs of the catalogue.
std::vector<Song> OfflineSongs() {
    const LevelController* level = LevelController::ins();
    // With no level controller or song data the list is empty, and the song rewards then find no
    // target.
    if (!level || !level->songData) return {};
    // Songs downloaded to the device count too: they play offline like the packaged ones.
    return level->songData->listSongOffline(
        [](const Song& song) { return AssetDeliveryDownload::Instance()->IsDownloaded(song); });
}

std::string Translated(std::string_view english, const std::string& name) {
    const std::string text = TextTranslator::Instance()->GetCurrentLanguageTextByContentDefault(english);
    fmt::dynamic_format_arg_store<fmt::format_context> args;
    // The name goes in as an argument and not as part of the format, so braces in a song title
    // stay plain text. "Unlocked: {0}" with "Moon" gives "Unlocked: Moon".
    args.push_back(name);
    try {
        return fmt::vformat(text, args);
    } catch (const fmt::format_error&) {
        return text; // a translation with a broken placeholder shows as it is
    }
}

void UnlockSongs(const RewardData& reward, Queue* queue, bool music) {
    // This local copy must live to the end of the function, because targets and pool hold pointers
    // into it.
    const std::vector<Song> songs = OfflineSongs();
    // Separate prefixes keep the two unlocks apart: owning a song's background does not mark its
    // music as unlocked.
    const std::string_view prefix = music ? "SONG-" : "MAP-";
    std::vector<const Song*> targets;
    // The named song must be a background song even for a music reward. If it is not found, the
    // random choice below takes over.
    if (!reward.specialRewardId.empty())
        for (const Song& song : songs)
            if (song.id == reward.specialRewardId && song.isSelectBackground) {
                targets = {&song};
                break;
            }
    if (targets.empty()) {
        std::vector<const Song*> pool;
        for (const Song& song : songs) {
            // Only the random choice skips songs that are already unlocked; a named song is not
            // checked for that.
            if (PlayerDataStore::IsCharacterUnlocked(prefix, song.id)) continue;
            // A music reward that names no song may draw any locked offline song. A background
            // reward needs a background song whose id is not a default one.
            if (music) {
                // A named song that is not there narrows the pool to the background songs.
                if (!reward.specialRewardId.empty() && !song.isSelectBackground) continue;
            } else if (!song.isSelectBackground || IsDefaultId(song.id)) {
                continue;
            }
            pool.push_back(&song);
        }
        targets = RandomPick::TakeRandom(pool, reward.num);
    }
    for (const Song* song : targets) {
        PlayerDataStore::UnlockCharacter(prefix, song->id, 1);
        const char* english = music ? "You are unlocked the custom music of song: {0}"
                                    : "You are unlocked the background of song: {0}";
        if (queue) queue->push_back({reward.rewardType, "", Translated(english, song->songName), "", ""});
        ENGINE_LOG_INFO("{}{}",
                        music ? "REWARD UNLOCK Music Song :: " : "REWARD UNLOCK Background :: ", song->id);
    }
}

void GrantCoins(const RewardData& reward, Queue* queue) {
    // Rewards come with downloaded data: a reward never takes coins away.
    if (reward.num < 0) {
        ENGINE_LOG_WARN("reward {}: a coin reward of {} is refused", reward.id, reward.num);
        return;
    }
    PlayerDataStore::AddPlayerCoin(reward.num);
    // Called after the store has changed, so the coin display is refreshed from the new total.
    PlayerInfoController::Instance()->UpdatePlayerCoin();
    if (queue) queue->push_back({reward.rewardType, reward.icon, "", "x" + std::to_string(reward.num), ""});
}

void GrantItem(const RewardData& reward, Queue* queue) {
    // The item is counted under the special id when there is one, otherwise under the reward's own
    // id.
    const std::string& itemId = reward.specialRewardId.empty() ? reward.id : reward.specialRewardId;
    PlayerDataStore::AddGachaItemCount(itemId, reward.num);
    if (queue)
        queue->push_back(
            {reward.rewardType, reward.icon, "", "x" + std::to_string(reward.num), reward.Description()});
    // Comes after the count is stored, so open gacha popups are updated with the new number.
    GachaPopup::UpdateAllShown();
}
} // namespace

void RewardSystem::GrantReward(const RewardData& reward, Queue* queue) {
    // The setting decides what the two song rewards unlock. At 1 each gives its own kind, at 2
    // both give backgrounds, at 3 both give music, and with other values neither grants anything.
    const int mapOrSong = GameConfig::CUSTOM_MAP_OR_SONG_ENABLE;
    switch (reward.rewardType) {
    case RewardType::UNLOCK_CHARACTER_HERO:
    case RewardType::UNLOCK_CHARACTER_PARTNER:
    case RewardType::UNLOCK_CHARACTER_OP:
        UnlockCharacters(reward, queue);
        break;
    case RewardType::UNLOCK_NOTE: {
        const ListNoteResourceCollection* notes = SelectedNoteResource::Instance()->Collection();
        UnlockSkins(notes ? &notes->listNotesThemeData : nullptr, "NOTE-", reward, queue,
                    "REWARD UNLOCK NOTE :: ");
        break;
    }
    case RewardType::UNLOCK_BACKGROUND:
        if (mapOrSong == 1 || mapOrSong == 2) UnlockSongs(reward, queue, false);
        if (mapOrSong == 3) UnlockSongs(reward, queue, true);
        break;
    case RewardType::UNLOCK_MUSIC_SONG:
        if (mapOrSong == 1 || mapOrSong == 3) UnlockSongs(reward, queue, true);
        if (mapOrSong == 2) UnlockSongs(reward, queue, false);
        break;
    case RewardType::GET_COIN:
        GrantCoins(reward, queue);
        break;
    case RewardType::GET_ITEM:
        GrantItem(reward, queue);
        break;
    case RewardType::UNLOCK_TOUCH_EFFECT: {
        const TouchEffectCollection* c = SelectedTouchEffectResource::Instance()->Collection();
        UnlockSkins(c ? &c->collection : nullptr, "toucheffect-", reward, queue,
                    "REWARD UNLOCK TOUCH EFFECT :: ");
        break;
    }
    case RewardType::UNLOCK_COMBO_TEXT: {
        const ComboTextCollection* c = SelectedComboTextResource::Instance()->Collection();
        UnlockSkins(c ? &c->collection : nullptr, "combotext-", reward, queue,
                    "REWARD UNLOCK COMBO TEXT :: ");
        break;
    }
    case RewardType::UNLOCK_HEALTH_BAR: {
        const HealthBarCollection* c = SelectedHealthBarResource::Instance()->Collection();
        UnlockSkins(c ? &c->collection : nullptr, "healthbar-", reward, queue,
                    "REWARD UNLOCK HEALTH BAR :: ");
        break;
    }
    default:
        break; // the song-unlock kinds are accepted in data and grant nothing
    }
}

void RewardSystem::HandleReceivedReward(const RewardData& reward) {
    // Entries of an earlier call that were not shown yet are dropped here, but what they announced
    // has already been granted.
    popupQueue.clear();
    GrantReward(reward, &popupQueue);
    ShowRewardReceivedPopup();
}

void RewardSystem::HandleReceivedRewards(const std::vector<RewardData>& rewards) {
    popupQueue.clear();
    // All rewards are granted before the first popup opens, so closing popups early cannot lose a
    // reward.
    for (const RewardData& reward : rewards) GrantReward(reward, &popupQueue);
    ShowRewardReceivedPopup();
}

void RewardSystem::HandleReceivedRewardsShownLater(const std::vector<RewardData>& rewards, float seconds) {
    popupQueue.clear();
    for (const RewardData& reward : rewards) GrantReward(reward, &popupQueue);
    // Only the popup waits; the rewards are already stored by this point.
    StartCoroutine(ShowAfter(seconds));
}

engine::Routine RewardSystem::ShowAfter(float seconds) {
    co_await engine::Seconds{seconds};
    // Shows whatever heads the queue after the wait. If it has been emptied meanwhile, nothing
    // opens.
    ShowRewardReceivedPopup();
}

void RewardSystem::ShowRewardReceivedPopup() {
    if (popupQueue.empty()) return;
    // The entry is moved out first because pop_front destroys the element. It leaves the queue
    // even when there is no popup to show it.
    RewardPopupEntry entry = std::move(popupQueue.front());
    popupQueue.pop_front();
    RewardReceivedPopup* popup = rewardReceivedPopup.Get();
    if (!popup) return;
    // Coins and items show an icon with amount and description, song unlocks show their message,
    // and the skin kinds show the icon alone.
    switch (entry.rewardType) {
    case RewardType::GET_COIN:
    case RewardType::GET_ITEM:
        popup->ShowRewardPopup(entry.icon, entry.amountText, entry.description);
        break;
    case RewardType::UNLOCK_BACKGROUND:
    case RewardType::UNLOCK_MUSIC_SONG:
        popup->ShowRewardPopup(entry.message);
        break;
    default:
        popup->ShowRewardPopup(entry.icon, "", "");
        break;
    }
}

void RewardSystem::Awake() {
    ins = engine::Ref<RewardSystem>(this);
    // Switched off directly and not through Hide, which would also ask for the next queued reward.
    if (RewardReceivedPopup* popup = rewardReceivedPopup.Get()) popup->gameObject()->SetActive(false);
}

void RewardSystem::OnDestroy() {
    // Clears the shared reference only if it still points here, so destroying an older system does
    // not unregister a newer one.
    if (ins.Get() == this) ins = {};
}

} // namespace game
