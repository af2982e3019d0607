#pragma once
// The player's progress in the preference store: coins, unlocks, ad-watch counts, high scores per
// mode, favourites, song options, weeks, play counters, login days, gacha items, note colours and a
// few markers. Every operation builds its key and goes to the store; nothing is cached. The writes
// that matter most (high scores, unlocks, ad counts, favourites, play counters) save the store at
// once; the rest are committed at the end of the frame.
//
// Older versions kept per-mode values under keys made from the song id alone (the legacy keys);
// reads still take the larger value or the logical or of the two, writes use only the new keys.
//
// Index: coins - song unlocks and ad counts - high scores - favourites, options, weeks - counters -
// characters and skins - login bonus - gacha - note colours - markers and addresses - developer
// switches - legacy key parts - run-time values.

#include "engine/core/Math.h"
#include "game/core/modes/GameMode.h"

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

namespace game {

struct Song;

/// Static gateway to the player's progress. Main thread only.
class PlayerDataStore {
public:
    PlayerDataStore() = delete;
    using TimePoint = std::chrono::system_clock::time_point;

    // --- Coins ---
    /// The balance; GameConfig::DEFAULT_PLAYER_COIN for a new player, 0 (logged) when the stored
    /// balance is negative.
    static int GetPlayerCoin();
    /// Sets the balance (developer setter and tests).
    static void SetPlayerCoin(int coins);
    /// Adds coins; a negative amount spends them. The sum stops at the int range. Spending more than
    /// the balance is refused: false, nothing written.
    static bool AddPlayerCoin(int coins);
    /// Spends coins: false, nothing written, when the balance is smaller than `coins`.
    static bool SubtractPlayerCoin(int coins);
    /// A purchase: takes `price` coins and runs `writeUnlock` (the unlock's store writes), then
    /// saves both in one commit, so a process killed at any point keeps both or neither. The
    /// balance is read at this moment; false, nothing written, when it is below the price or the
    /// price is not positive.
    static bool ChargeCoinsAndUnlock(int price, const std::function<void()>& writeUnlock);
    /// Runs between the charge and the unlock of ChargeCoinsAndUnlock when set (tests pause or kill
    /// the process there).
    static inline std::function<void()> onBetweenChargeAndUnlock;
    /// Coins-for-an-ad claims today.
    static int GetAdsCoinCountToday();
    /// Sets the claims of today (the coin panel resets it to 0 on a new day).
    static void SetAdsCoinCountToday(int count);
    /// When the claim count was last reset; Smallest() when never.
    static TimePoint GetLastMoreCoinTime();
    /// Records the reset date, in a form that reads back whatever the locale.
    static void SetLastMoreCoinTime(TimePoint time);

    // --- Song unlocks and ad counts ---
    /// True when the song opens without ads (unlock type ALL or BY_ADS and no ads required), or its
    /// unlock key in the mode (or the legacy key) is set.
    static bool IsSongUnlockedInMode(GameMode mode, const Song& song);
    /// As IsSongUnlockedInMode, without the unlock-type test: with no ads required every song is open.
    static bool IsSongIdUnlockedInMode(GameMode mode, std::string_view songId);
    /// Writes the song's unlock in the mode and saves.
    static void SetSongUnlockedInMode(GameMode mode, std::string_view songId, int value);
    /// Buys the song: takes `price` coins after checking the balance now, and stores the unlock in the
    /// same save; false (nothing changed) when the balance is short or the price is negative.
    static bool BuySongInMode(GameMode mode, std::string_view songId, int price);
    /// True when no ads are required, or the song is unlocked for the test character.
    static bool IsCharacterTestSongUnlocked(std::string_view songId, std::string_view characterId);
    /// Writes the song's unlock for the test character and saves.
    static void SetCharacterTestSongUnlocked(std::string_view songId, std::string_view characterId,
                                             int value);
    /// Ads watched towards the song in the mode: the larger of the mode key and the legacy key.
    static int GetAdsSongWatchCount(GameMode mode, std::string_view songId);
    /// Writes the ad count of the song in the mode and saves.
    static void SetAdsSongWatchCount(GameMode mode, std::string_view songId, int count);
    /// Ads watched towards the song for the test character (larger of new and legacy key).
    static int GetCharacterTestAdsSongCount(std::string_view songId, std::string_view characterId);
    /// Writes that count and saves.
    static void SetCharacterTestAdsSongCount(std::string_view songId, std::string_view characterId,
                                             int count);

    // --- High scores ---
    /// Best score of the song in the mode: the larger of the mode key and the legacy key.
    static int GetHighScore(GameMode mode, std::string_view songId);
    /// Stores the score and saves when it beats GetHighScore; an equal or lower score answers false
    /// and writes nothing.
    static bool TrySetHighScore(GameMode mode, std::string_view songId, int score);

    // --- Favourites, song options, weeks ---
    /// The song's favourite mark in the mode.
    static bool IsFavoriteSong(GameMode mode, std::string_view songId);
    /// Sets the favourite mark and saves.
    static void SetFavoriteSong(GameMode mode, std::string_view songId, int value);
    /// A per-mode song option switch.
    static bool GetSongOption(GameMode mode, std::string_view optionKey);
    /// Sets a per-mode song option switch.
    static void SetSongOption(GameMode mode, std::string_view optionKey, int value);
    /// The week is unlocked in the mode.
    static bool IsWeekUnlocked(GameMode mode, std::string_view weekId);
    /// Sets the week's unlock in the mode.
    static void SetWeekUnlocked(GameMode mode, std::string_view weekId, int value);
    /// The week is completed in the mode.
    static bool IsWeekComplete(GameMode mode, std::string_view weekId);
    /// Sets the week's completion in the mode.
    static void SetWeekComplete(GameMode mode, std::string_view weekId, int value);

    // --- Play counters (every write saves) ---
    /// Songs started.
    static int GetSongPlayCount();
    /// Sets the songs-started count and saves.
    static void SetSongPlayCount(int count);
    /// Counts one more song start and saves.
    static void IncrementSongPlayCount();
    /// Launches counted by the home start-up.
    static int GetPlayGameCount();
    /// Sets the launch count and saves.
    static void SetPlayGameCount(int count);
    /// Counts one more launch and saves.
    static void IncrementPlayGameCount();

    // --- Characters and skins ---
    /// The character-test character is unlocked.
    static bool IsCharacterIdUnlocked(std::string_view characterId);
    /// Sets the character-test character's unlock and saves.
    static void SetCharacterIdUnlocked(std::string_view characterId, int value);
    /// The skin item is unlocked: prefix "" (player characters), "PARTNER-", "OP-", "NOTE-", "MAP-",
    /// "SONG-", "healthbar-", "toucheffect-" or "combotext-".
    static bool IsCharacterUnlocked(std::string_view prefix, std::string_view itemId);
    /// Sets the skin item's unlock.
    static void UnlockCharacter(std::string_view prefix, std::string_view itemId, int value);

    // --- Login bonus ---
    /// Days counted for the login-bonus event.
    static int GetLoginDay(std::string_view eventId);
    /// Sets the days counted for the event.
    static void SetLoginDay(std::string_view eventId, int days);
    /// The reward of that day of the event was claimed.
    static bool IsLoginBonusRewardClaimed(std::string_view eventId, int day);
    /// Sets the claim of that day's reward.
    static void SetLoginBonusRewardClaimed(std::string_view eventId, int day, int value);
    /// The last counted login; Smallest() when never or unreadable.
    static TimePoint GetLastLoginTime();
    /// Records the last counted login, in a form that reads back whatever the locale.
    static void SetLastLoginTime(TimePoint time);

    // --- Gacha ---
    /// Gacha items of that id owned.
    static int GetGachaItemCount(std::string_view itemId);
    /// Sets the count owned.
    static void SetGachaItemCount(std::string_view itemId, int count);
    /// Adds to the count owned (negative when a draw pays); the sum stops at the int range.
    static void AddGachaItemCount(std::string_view itemId, int count);
    /// The gacha's introduction was shown.
    static bool IsGachaShown(std::string_view gachaId);
    /// Sets the introduction mark.
    static void SetGachaShown(std::string_view gachaId, int value);
    /// Experience points (written by no part of the game).
    static int GetPlayerExp();

    // --- Note colours ---
    /// The tint of the note skin; each channel 1 when never set, alpha always 1.
    static engine::Color GetNoteColor(std::string_view noteId);
    /// Stores the red, green and blue of the tint (alpha is not kept).
    static void SetNoteColor(std::string_view noteId, const engine::Color& color);

    // --- Markers and addresses ---
    /// The latency prompt was already shown.
    static bool IsLatencyDialogShown();
    /// Sets the latency prompt marker.
    static void SetLatencyDialogShown(int value);
    /// The one-time high-score migration was done.
    static bool IsHighScoreConverted();
    /// Sets the migration marker.
    static void SetHighScoreConverted(int value);
    /// False once after the application's version changed (and records the new one); true otherwise.
    static bool IsSameAppVersionAsLastRun();
    /// Address of the cloud song data last downloaded.
    static std::string GetSongDataUrlDownloaded();
    /// Records that address.
    static void SetSongDataUrlDownloaded(std::string_view url);
    /// Address of the ads song data last downloaded.
    static std::string GetSongDataAdsUrlDownloaded();
    /// Records that address.
    static void SetSongDataAdsUrlDownloaded(std::string_view url);
    /// Weapon of the shooting mode; GameConfig::DEFAULT_GUN_ID when never chosen.
    static std::string GetCurrentGunId();
    /// Stores the weapon (CurrentGunId() is left as it is).
    static void SetCurrentGunId(std::string_view gunId);
    /// Stores the developer time offset text ("" clears it).
    static void SetDebugOffsetTime(std::string_view text);

    // --- Developer switches: stored, but the features always stay on ---
    /// Always true: the remote configuration is used.
    static bool IsRemoteConfigEnabled() { return true; }
    /// Always true: the remote value of the song-data switch is used.
    static bool IsRemoteSongDataSwitchEnabled() { return true; }
    /// Always true: the remote character collection address is used.
    static bool IsRemoteCharacterUrlEnabled() { return true; }
    /// Stores the switch (read by nothing).
    static void SetRemoteConfigEnabled(int value);
    /// Stores the switch (read by nothing).
    static void SetRemoteSongDataSwitchEnabled(int value);
    /// Stores the switch (read by nothing).
    static void SetRemoteCharacterUrlEnabled(int value);

    // --- Legacy key parts ---
    /// The part after "unlock_song_" / "ads_song_" in the legacy key of the mode.
    static std::string GetLegacyModeKey(GameMode mode, std::string_view songId);
    /// The part after "high_score_" in the legacy key of the mode.
    static std::string GetLegacyHighScoreKey(GameMode mode, std::string_view songId);

    // --- Run-time values (never stored) ---
    /// The home start-up has not yet run in this process.
    static inline bool IsFirstPassAfterLaunch = true;
    /// A new player was sent straight into GameConfig::FIRST_SONG_ID.
    static inline bool IsFirstSongFlow = false;
    /// The login-bonus popup was shown in this run.
    static inline bool IsLoginBonusShown = false;
    /// The free revival of this run was offered.
    static inline bool IsFreeRevivalUsed = false;
    /// Weapon id shared by the weapon select screens; the stored weapon at first use.
    static std::string& CurrentGunId();
};

} // namespace game
