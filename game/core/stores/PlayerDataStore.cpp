/*
 * Turns questions about the player's progress into key strings and reads or writes of the
 * preference store. Small helpers build most keys, so a getter and its setter must pass the same
 * prefix and parts to meet at one value. Where a legacy key exists, reads consult both keys and
 * writes touch the new one alone, so old progress stays visible without being copied. Coin sums
 * start from GetPlayerCoin, which turns a negative balance into 0, and a purchase places the
 * charge and the unlock before a single SaveNow.
 */
#include "game/core/stores/PlayerDataStore.h"

#include "engine/debug/Log.h"
#include "engine/store/PreferenceStore.h"
#include "game/core/config/GameConfig.h"
#include "game/core/math/SaturatingAdd.h"
#include "game/core/modes/GameModeTable.h"
#include "game/core/records/Song.h"
#include "game/core/stores/GameStatic.h"
#include "game/core/stores/StatePrefs.h"
#include "game/core/stores/StoredDate.h"

#include <algorithm>
#include <limits>

namespace game {
namespace {
using prefs::Prefs;
using prefs::SaveNow;

// Adds no separator of its own, so callers pass "_" or "-" as a part. The views may point at
// temporary strings, because those live until the whole call expression ends.
std::string Join(std::initializer_list<std::string_view> parts) {
    std::string key;
    for (std::string_view part : parts) key += part;
    return key;
}

// For a mode named "X", prefix "high_score_" and song "s1" this gives "high_score_X_s1". The
// mode's name is part of the stored key, so renaming a mode would cut players off from their saved
// values.
std::string ModeKey(std::string_view prefix, GameMode mode, std::string_view songId) {
    return Join({prefix, GameModeName(mode), "_", songId});
}

// The character comes before the song in the key, the reverse of the parameter order: song "s1"
// and character "c1" end in "_c1_s1". Both parameters are string views, so swapped arguments would
// compile and silently use another key.
std::string CharacterTestKey(std::string_view prefix, std::string_view songId, std::string_view characterId) {
    return Join({prefix, GameModeName(GameMode::CharacterTest), "_", characterId, "_", songId});
}

// Song "s1" and character "c1" with prefix "unlock_song_" give "unlock_song_ctest-c1-s1", the
// older spelling that is only read, never written.
std::string CharacterTestLegacyKey(std::string_view prefix, std::string_view songId,
                                   std::string_view characterId) {
    return Join({prefix, GameStatic::MakeKeyForCharacterTestMode(songId, characterId)});
}

bool NoAdsNeededToUnlock() {
    return GameConfig::NUM_ADS_TO_UNLOCK_SONG <= 0;
}

// Either key is enough. Since writes reach only the mode key, setting that one to 0 does not lock
// a song whose legacy key is still positive.
bool IsUnlockedByKeys(GameMode mode, std::string_view songId) {
    return Prefs().GetInt(ModeKey("unlock_song_", mode, songId)) >= 1 ||
           Prefs().GetInt(Join({"unlock_song_", PlayerDataStore::GetLegacyModeKey(mode, songId)})) > 0;
}

constexpr std::string_view kCoinKey = "PlayerCoin";
} // namespace

// --- Coins ---

int PlayerDataStore::GetPlayerCoin() {
    const int stored = Prefs().GetInt(kCoinKey, GameConfig::DEFAULT_PLAYER_COIN);
    if (stored >= 0) return stored;
    // No road of the game writes a debt: a negative balance is damage, and used as it is it would
    // make every price unaffordable and every reward vanish into it.
    static int reported = 0;
    // Starts at 0, which no negative balance equals, so the first bad value is logged. The same
    // value is then not logged again on every read, but a different negative one is.
    if (stored != reported) {
        reported = stored;
        ENGINE_LOG_WARN("coins: the stored balance {} is negative; 0 used", stored);
    }
    // The bad value stays in the store until the next coin write. With -50 stored, adding 20
    // counts from 0 and stores 20, not -30.
    return 0;
}

// Neither checks the sign nor saves, which lets ChargeCoinsAndUnlock hold this write back for its
// shared commit.
void PlayerDataStore::SetPlayerCoin(int coins) {
    Prefs().SetInt(kCoinKey, coins);
}

bool PlayerDataStore::AddPlayerCoin(int coins) {
    const int balance = GetPlayerCoin();
    // Widened to long long because a balance plus a large negative amount must be compared without
    // int overflow. With 100 coins, -150 gives -50 and is refused, while -100 gives 0 and is
    // accepted.
    if (coins < 0 && static_cast<long long>(balance) + coins < 0) return false;
    SetPlayerCoin(SaturatingAdd(balance, coins));
    return true;
}

bool PlayerDataStore::SubtractPlayerCoin(int coins) {
    // The smallest int has no positive counterpart, so negating it would overflow. Subtracting it
    // therefore adds the largest int, and the sum saturates.
    if (coins == std::numeric_limits<int>::min()) return AddPlayerCoin(std::numeric_limits<int>::max());
    return AddPlayerCoin(-coins);
}

bool PlayerDataStore::ChargeCoinsAndUnlock(int price, const std::function<void()>& writeUnlock) {
    if (price <= 0 || GetPlayerCoin() < price) return false;
    // Both writes stay in the store's pending set until the one commit below; nothing in between
    // may end the frame.
    SetPlayerCoin(GetPlayerCoin() - price);
    // Calling an empty std::function throws, hence both tests. Without a writeUnlock the coins are
    // still taken and saved.
    if (onBetweenChargeAndUnlock) onBetweenChargeAndUnlock();
    if (writeUnlock) writeUnlock();
    SaveNow();
    return true;
}

int PlayerDataStore::GetAdsCoinCountToday() {
    return Prefs().GetInt("NumTimeGetMoreCoinByAdsInDay");
}

void PlayerDataStore::SetAdsCoinCountToday(int count) {
    Prefs().SetInt("NumTimeGetMoreCoinByAdsInDay", count);
}

PlayerDataStore::TimePoint PlayerDataStore::GetLastMoreCoinTime() {
    return StoredDate::FromTextOrSmallest(Prefs().GetString("lastTimeGetMoreCoin"));
}

void PlayerDataStore::SetLastMoreCoinTime(TimePoint time) {
    // ToIsoText and FromTextOrSmallest are a pair: changing the written form alone would make
    // stored dates unreadable.
    Prefs().SetString("lastTimeGetMoreCoin", StoredDate::ToIsoText(time));
}

// --- Song unlocks and ad counts ---

bool PlayerDataStore::IsSongUnlockedInMode(GameMode mode, const Song& song) {
    // Songs of any other unlock type skip this shortcut and need a stored unlock even when no ads
    // are required.
    if ((song.unlockType == SongUnlockType::ALL || song.unlockType == SongUnlockType::BY_ADS) &&
        NoAdsNeededToUnlock())
        return true;
    return IsUnlockedByKeys(mode, song.id);
}

bool PlayerDataStore::IsSongIdUnlockedInMode(GameMode mode, std::string_view songId) {
    return NoAdsNeededToUnlock() || IsUnlockedByKeys(mode, songId);
}

void PlayerDataStore::SetSongUnlockedInMode(GameMode mode, std::string_view songId, int value) {
    Prefs().SetInt(ModeKey("unlock_song_", mode, songId), value);
    SaveNow();
}

bool PlayerDataStore::BuySongInMode(GameMode mode, std::string_view songId, int price) {
    if (price < 0) return false;
    // Captures by reference, which holds because the lambda runs before this method returns. It
    // must not save by itself, or the unlock would be committed apart from the charge.
    const auto unlock = [&] { Prefs().SetInt(ModeKey("unlock_song_", mode, songId), 1); };
    // ChargeCoinsAndUnlock refuses a price of 0, so only positive prices go through it, and a free
    // song is written and saved below.
    if (price > 0) return ChargeCoinsAndUnlock(price, unlock);
    // A free song costs nothing to charge.
    unlock();
    SaveNow();
    return true;
}

bool PlayerDataStore::IsCharacterTestSongUnlocked(std::string_view songId, std::string_view characterId) {
    return NoAdsNeededToUnlock() ||
           Prefs().GetInt(CharacterTestKey("unlock_song_", songId, characterId)) >= 1 ||
           Prefs().GetInt(CharacterTestLegacyKey("unlock_song_", songId, characterId)) > 0;
}

void PlayerDataStore::SetCharacterTestSongUnlocked(std::string_view songId, std::string_view characterId,
                                                   int value) {
    Prefs().SetInt(CharacterTestKey("unlock_song_", songId, characterId), value);
    SaveNow();
}

// Takes the larger value, not the sum, so progress is not counted twice. With 3 under the legacy
// key and 1 under the mode key the answer is 3; a caller that then stores 4 gets 4 back. Storing 2
// would still read as 3.
int PlayerDataStore::GetAdsSongWatchCount(GameMode mode, std::string_view songId) {
    return std::max(Prefs().GetInt(ModeKey("ads_song_", mode, songId)),
                    Prefs().GetInt(Join({"ads_song_", GetLegacyModeKey(mode, songId)})));
}

void PlayerDataStore::SetAdsSongWatchCount(GameMode mode, std::string_view songId, int count) {
    Prefs().SetInt(ModeKey("ads_song_", mode, songId), count);
    SaveNow();
}

int PlayerDataStore::GetCharacterTestAdsSongCount(std::string_view songId, std::string_view characterId) {
    return std::max(Prefs().GetInt(CharacterTestKey("ads_song_", songId, characterId)),
                    Prefs().GetInt(CharacterTestLegacyKey("ads_song_", songId, characterId)));
}

void PlayerDataStore::SetCharacterTestAdsSongCount(std::string_view songId, std::string_view characterId,
                                                   int count) {
    Prefs().SetInt(CharacterTestKey("ads_song_", songId, characterId), count);
    SaveNow();
}

// --- High scores ---

int PlayerDataStore::GetHighScore(GameMode mode, std::string_view songId) {
    // High scores have their own legacy form, so GetLegacyModeKey must not be used here: it could
    // look under another key.
    return std::max(Prefs().GetInt(ModeKey("high_score_", mode, songId)),
                    Prefs().GetInt(Join({"high_score_", GetLegacyHighScoreKey(mode, songId)})));
}

// Compares against both keys, so an old best still counts. With 900 under the legacy key and 100
// under the mode key, 500 is refused and 950 is stored under the mode key.
bool PlayerDataStore::TrySetHighScore(GameMode mode, std::string_view songId, int score) {
    if (GetHighScore(mode, songId) >= score) return false;
    Prefs().SetInt(ModeKey("high_score_", mode, songId), score);
    SaveNow();
    return true;
}

// --- Favourites, song options, weeks ---

bool PlayerDataStore::IsFavoriteSong(GameMode mode, std::string_view songId) {
    // Reads the mode key alone; favourites have no legacy fallback, so writing 0 does clear the
    // mark.
    return Prefs().GetInt(ModeKey("favorite_song_", mode, songId)) > 0;
}

void PlayerDataStore::SetFavoriteSong(GameMode mode, std::string_view songId, int value) {
    Prefs().SetInt(ModeKey("favorite_song_", mode, songId), value);
    SaveNow();
}

bool PlayerDataStore::GetSongOption(GameMode mode, std::string_view optionKey) {
    // Uses "-" between the parts where ModeKey uses "_", so the key is spelled out here and again
    // in the setter; both must stay identical.
    return Prefs().GetInt(Join({"SongOption-", GameModeName(mode), "-", optionKey})) > 0;
}

void PlayerDataStore::SetSongOption(GameMode mode, std::string_view optionKey, int value) {
    Prefs().SetInt(Join({"SongOption-", GameModeName(mode), "-", optionKey}), value);
}

bool PlayerDataStore::IsWeekUnlocked(GameMode mode, std::string_view weekId) {
    // The week comes before the mode here, the reverse of the song options: week "w1" in a mode
    // named "X" is "WeekUnlock-w1-X".
    return Prefs().GetInt(Join({"WeekUnlock-", weekId, "-", GameModeName(mode)})) > 0;
}

void PlayerDataStore::SetWeekUnlocked(GameMode mode, std::string_view weekId, int value) {
    Prefs().SetInt(Join({"WeekUnlock-", weekId, "-", GameModeName(mode)}), value);
}

// Completion has a key of its own, so marking a week complete neither unlocks it nor unlocks the
// one after it.
bool PlayerDataStore::IsWeekComplete(GameMode mode, std::string_view weekId) {
    return Prefs().GetInt(Join({"WeekComplete-", weekId, "-", GameModeName(mode)})) > 0;
}

void PlayerDataStore::SetWeekComplete(GameMode mode, std::string_view weekId, int value) {
    Prefs().SetInt(Join({"WeekComplete-", weekId, "-", GameModeName(mode)}), value);
}

// --- Play counters ---

int PlayerDataStore::GetSongPlayCount() {
    return Prefs().GetInt("number_time_play_song");
}

void PlayerDataStore::SetSongPlayCount(int count) {
    Prefs().SetInt("number_time_play_song", count);
    SaveNow();
}

void PlayerDataStore::IncrementSongPlayCount() {
    // Saturates so that a counter at the largest int stays there instead of wrapping to a negative
    // number.
    SetSongPlayCount(SaturatingAdd(GetSongPlayCount(), 1));
}

int PlayerDataStore::GetPlayGameCount() {
    return Prefs().GetInt("number_time_play_game");
}

void PlayerDataStore::SetPlayGameCount(int count) {
    Prefs().SetInt("number_time_play_game", count);
    SaveNow();
}

void PlayerDataStore::IncrementPlayGameCount() {
    SetPlayGameCount(SaturatingAdd(GetPlayGameCount(), 1));
}

// --- Characters and skins ---

bool PlayerDataStore::IsCharacterIdUnlocked(std::string_view characterId) {
    // Separate from the skin keys of IsCharacterUnlocked: unlocking an id through one does not
    // show through the other.
    return Prefs().GetInt(Join({"unlock_char_", characterId})) > 0;
}

void PlayerDataStore::SetCharacterIdUnlocked(std::string_view characterId, int value) {
    Prefs().SetInt(Join({"unlock_char_", characterId}), value);
    SaveNow();
}

bool PlayerDataStore::IsCharacterUnlocked(std::string_view prefix, std::string_view itemId) {
    // Prefix "MAP-" and item "3" give "MAP-UnlockCharacter3". The prefix keeps equal item ids of
    // different skin kinds apart.
    return Prefs().GetInt(Join({prefix, "UnlockCharacter", itemId})) > 0;
}

void PlayerDataStore::UnlockCharacter(std::string_view prefix, std::string_view itemId, int value) {
    Prefs().SetInt(Join({prefix, "UnlockCharacter", itemId}), value);
}

// --- Login bonus ---

int PlayerDataStore::GetLoginDay(std::string_view eventId) {
    return Prefs().GetInt(Join({"login-day-", eventId}));
}

void PlayerDataStore::SetLoginDay(std::string_view eventId, int days) {
    Prefs().SetInt(Join({"login-day-", eventId}), days);
}

bool PlayerDataStore::IsLoginBonusRewardClaimed(std::string_view eventId, int day) {
    // Each day has its own key, so claims are independent: event "e1", day 2 is
    // "login-bonus-claimed-reward-e1-2". The day is not range-checked.
    return Prefs().GetInt(Join({"login-bonus-claimed-reward-", eventId, "-", std::to_string(day)})) > 0;
}

void PlayerDataStore::SetLoginBonusRewardClaimed(std::string_view eventId, int day, int value) {
    Prefs().SetInt(Join({"login-bonus-claimed-reward-", eventId, "-", std::to_string(day)}), value);
}

PlayerDataStore::TimePoint PlayerDataStore::GetLastLoginTime() {
    return StoredDate::FromTextOrSmallest(Prefs().GetString("last-time-login"));
}

void PlayerDataStore::SetLastLoginTime(TimePoint time) {
    Prefs().SetString("last-time-login", StoredDate::ToIsoText(time));
}

// --- Gacha ---

int PlayerDataStore::GetGachaItemCount(std::string_view itemId) {
    return Prefs().GetInt(Join({"gachaItem_", itemId}));
}

void PlayerDataStore::SetGachaItemCount(std::string_view itemId, int count) {
    Prefs().SetInt(Join({"gachaItem_", itemId}), count);
}

void PlayerDataStore::AddGachaItemCount(std::string_view itemId, int count) {
    // Nothing stops the sum at 0: 3 owned plus -5 stores -2, so whether a draw can be paid is for
    // the caller to decide beforehand.
    SetGachaItemCount(itemId, SaturatingAdd(GetGachaItemCount(itemId), count));
}

bool PlayerDataStore::IsGachaShown(std::string_view gachaId) {
    return Prefs().GetInt(Join({"show_gacha_", gachaId})) > 0;
}

void PlayerDataStore::SetGachaShown(std::string_view gachaId, int value) {
    Prefs().SetInt(Join({"show_gacha_", gachaId}), value);
}

int PlayerDataStore::GetPlayerExp() {
    return Prefs().GetInt("player_exp");
}

// --- Note colours ---

engine::Color PlayerDataStore::GetNoteColor(std::string_view noteId) {
    // Each channel is read and defaulted separately, so a note with only red stored still gets
    // full green and blue.
    return {Prefs().GetFloat(Join({"NOTE-Color-R-", noteId}), 1.0f),
            Prefs().GetFloat(Join({"NOTE-Color-G-", noteId}), 1.0f),
            Prefs().GetFloat(Join({"NOTE-Color-B-", noteId}), 1.0f), 1.0f};
}

void PlayerDataStore::SetNoteColor(std::string_view noteId, const engine::Color& color) {
    Prefs().SetFloat(Join({"NOTE-Color-R-", noteId}), color.r);
    Prefs().SetFloat(Join({"NOTE-Color-G-", noteId}), color.g);
    Prefs().SetFloat(Join({"NOTE-Color-B-", noteId}), color.b);
}

// --- Markers and addresses ---

bool PlayerDataStore::IsLatencyDialogShown() {
    return Prefs().GetInt("is-show-dialog-adjust-latency-audio") > 0;
}

void PlayerDataStore::SetLatencyDialogShown(int value) {
    Prefs().SetInt("is-show-dialog-adjust-latency-audio", value);
}

bool PlayerDataStore::IsHighScoreConverted() {
    return Prefs().GetInt("IsConvertHighScoreOldToNew") > 0;
}

void PlayerDataStore::SetHighScoreConverted(int value) {
    Prefs().SetInt("IsConvertHighScoreOldToNew", value);
}

bool PlayerDataStore::IsSameAppVersionAsLastRun() {
    // The question also changes the answer: with "A" stored and "B" running, the first call stores
    // "B" and returns false, and the next returns true. A caller that needs the result more than
    // once must keep it.
    if (Prefs().GetString("LogCurrentEngineVersion") == GameConfig::GAME_VERSION) return true;
    Prefs().SetString("LogCurrentEngineVersion", GameConfig::GAME_VERSION);
    return false;
}

std::string PlayerDataStore::GetSongDataUrlDownloaded() {
    return Prefs().GetString("SongDataUrlDownloaded");
}

void PlayerDataStore::SetSongDataUrlDownloaded(std::string_view url) {
    Prefs().SetString("SongDataUrlDownloaded", url);
}

std::string PlayerDataStore::GetSongDataAdsUrlDownloaded() {
    return Prefs().GetString("SongDataAdsUrlDownloaded");
}

void PlayerDataStore::SetSongDataAdsUrlDownloaded(std::string_view url) {
    Prefs().SetString("SongDataAdsUrlDownloaded", url);
}

std::string PlayerDataStore::GetCurrentGunId() {
    return Prefs().GetString("current_gun_id", GameConfig::DEFAULT_GUN_ID);
}

void PlayerDataStore::SetCurrentGunId(std::string_view gunId) {
    Prefs().SetString("current_gun_id", gunId);
}

void PlayerDataStore::SetDebugOffsetTime(std::string_view text) {
    Prefs().SetString("debug-offset-time", text);
}

// --- Developer switches ---

void PlayerDataStore::SetRemoteConfigEnabled(int value) {
    Prefs().SetInt("is_enable_remote_config", value);
}

void PlayerDataStore::SetRemoteSongDataSwitchEnabled(int value) {
    Prefs().SetInt("IsEnableRemoteConfig_ENABLE_TO_LOAD_SONG_DATA", value);
}

void PlayerDataStore::SetRemoteCharacterUrlEnabled(int value) {
    Prefs().SetInt("IsEnableRemoteConfig_CHARACTER_CLOUD_URL", value);
}

// --- Legacy key parts ---

std::string PlayerDataStore::GetLegacyModeKey(GameMode mode, std::string_view songId) {
    // A mode without a table row falls back to the bare song id, so the legacy key is then just
    // the prefix plus the id.
    const GameModeInfo* row = GameModeTable::Find(mode);
    return row ? row->keyForm.Apply(songId) : std::string(songId);
}

std::string PlayerDataStore::GetLegacyHighScoreKey(GameMode mode, std::string_view songId) {
    const GameModeInfo* row = GameModeTable::Find(mode);
    return row ? row->highScoreKeyForm.Apply(songId) : std::string(songId);
}

// --- Run-time values ---

std::string& PlayerDataStore::CurrentGunId() {
    // Initialised once, on the first call, so the preference store must be ready by then. Callers
    // get a reference they can change; a change is seen by later callers but reaches the store
    // only through SetCurrentGunId.
    static std::string gunId = GetCurrentGunId();
    return gunId;
}

} // namespace game
