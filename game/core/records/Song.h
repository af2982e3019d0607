#pragma once
// One catalogue entry: the song's names, speeds, unlock rule, coin bonuses, bundle addresses and the
// flags that decide where it is offered. Keys and file names are built from its id; file names only
// through the checked builders (an id from a downloaded catalogue must not reach another folder).
// Icons are named by their sprite names until the sprite types of the renderer are available here.

#include "engine/res/FieldsFwd.h"
#include "game/core/modes/GameDifficulty.h"
#include "game/core/modes/GameMode.h"
#include "game/core/records/SongUrlCollection.h"

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <span>
#include <string>
#include <string_view>

namespace game {

/// How a song is unlocked.
enum class SongUnlockType : std::int32_t { ALL = 0, BY_ADS = 1, BY_COIN = 2, BY_EVENT = 3 };
/// Which catalogue a song belongs to.
enum class SongType : std::int32_t { NORMAL = 0, ADS = 1 };

/// One catalogue entry. Copies share their SongUrlCollection.
struct Song {
    /// Id of the tutorial song.
    static constexpr std::string_view TutorialId = "tutorial";

    /// Display name.
    std::string songName;
    /// Display name of the singer; the first song of a week also names the week.
    std::string singer;
    /// Song id: stage "maps/" + id; charts and keys are built from it.
    std::string id;
    /// Audio file id; id when empty.
    std::string fileId;
    /// Range a catalogue's scroll-speed multipliers are held to: notes faster than this cannot be
    /// read, and a runaway value would only inflate the hold scores that grow with the speed.
    static constexpr float MIN_SPEED_MULTIPLE = 0.25f;
    /// Upper end of that range.
    static constexpr float MAX_SPEED_MULTIPLE = 4.0f;

    /// Scroll-speed multiplier on easy.
    float speedMultipleEasy = 1.0f;
    /// Scroll-speed multiplier on normal.
    float speedMultiple = 1.0f;
    /// Scroll-speed multiplier on hard.
    float speedMultipleHard = 1.0f;
    /// Scroll-speed multiplier on hell.
    float speedMultipleHell = 1.0f;
    /// The song has a separate vocal track.
    bool hasVocal = true;
    /// Story week number (renumbered at run time).
    std::int32_t week = 1;
    /// Stable id of the story week.
    std::string weekId;
    /// Sprite name of the player's character icon.
    std::string myCharacterIcon;
    /// Sprite name of the opponent's icon (also the week's icon).
    std::string opCharacterIcon;
    /// The chart's player and opponent sides are swapped in play.
    bool isDataSwap = false;
    /// The stage may be granted as a reward.
    bool isSelectBackground = true;
    /// The stage is packaged with the game; otherwise it is downloaded.
    bool isIncludeInBuild = true;
    /// Delivery flag of the stage's asset pack (carried only).
    bool isFastFollow = false;
    /// Delivery flag of the stage's asset pack (carried only).
    bool isInstallTime = false;
    /// Carried only.
    bool isMappingNote = false;
    /// Offered in the note-up modes.
    bool hasNoteUpMode = true;
    /// Left out of the story modes.
    bool isFreePlayOnly = false;
    /// Start of the playable range (seconds).
    float startTime = 0.0f;
    /// End of the playable range (seconds; 0 = to the end).
    float endTime = 0.0f;
    /// Carried only.
    bool isConvertData = false;
    /// Coins for clearing on easy; -1 = the configured default.
    std::int32_t numCoinBonusEasy = -1;
    /// Coins for clearing on normal; -1 = the configured default.
    std::int32_t numCoinBonus = -1;
    /// Coins for clearing on hard; -1 = the configured default.
    std::int32_t numCoinBonusHard = -1;
    /// Coins for clearing on hell; -1 = the configured default.
    std::int32_t numCoinBonusHell = -1;
    /// How the song is unlocked.
    SongUnlockType unlockType = SongUnlockType::BY_ADS;
    /// Coin price; -1 = the configured base price.
    std::int32_t numCoinUnlock = -1;
    /// ADS for songs of the ads catalogue.
    SongType songType = SongType::NORMAL;
    /// Link of an ads song.
    std::string songAdsUrl;
    /// Unlock flag given on construction.
    bool unlock = false;
    /// The song comes from the online list.
    bool IsOnline = false;
    /// Chart data exists for the song.
    bool hasSongData = true;
    /// Ads cost of an online song.
    std::int32_t costAds = 0;
    /// songName with Vietnamese accents folded, for search.
    std::string songNameUnicode;
    /// singer folded likewise.
    std::string singerUnicode;
    /// Address of the player icon (carried only).
    std::string heroIconAssetUrl;
    /// Address of the opponent icon (carried only).
    std::string opIconAssetUrl;
    /// Bundle addresses per difficulty; shared by copies of the record.
    std::shared_ptr<SongUrlCollection> songUrlCollection = std::make_shared<SongUrlCollection>();
    /// Id of an intro animation object in the song's bundle; empty for none.
    std::string StartAnimationPrefabId;

    /// The defaults, with four empty bundle entries.
    Song() = default;
    /// The defaults with these fields set; the folded search names are made from songName and singer.
    Song(std::string id, std::string fileId, std::string songName, std::string singer, bool unlock,
         bool isOnline, bool hasSongData, bool hasVocal);
    /// The catalogue copy: names, ids, speeds, vocal flag, week, icons, the flags from isDataSwap to
    /// isFreePlayOnly, start and end time, songType and the same bundle collection; every other field
    /// keeps its default.
    static Song CopyOf(const Song& other);

    /// fileId, or id when fileId is empty.
    std::string GetFileId() const;
    /// The instrumental file name: file id + "_Inst" when the song has vocals, else the file id.
    std::string GetInstFileName() const;
    /// The vocal file name: file id + "_Voices" when the song has vocals, else the file id.
    std::string GetVoiceFileName() const;
    /// id + the chart text of the difficulty.
    std::string GetIdWithDifficulty(GameDifficulty difficulty) const;
    /// The speed multiplier of the difficulty; a value outside easy..hell gives the normal one.
    float GetSpeedMultiple(GameDifficulty difficulty) const;
    /// The coin bonus of the difficulty; a value outside easy..hell gives the normal one.
    std::int32_t GetCoinBonus(GameDifficulty difficulty) const;
    /// numCoinUnlock, or GameConfig::NUM_COIN_UNLOCK_SONG when it is -1.
    std::int32_t GetCoinUnlockPrice() const;

    /// The bundle address for the difficulty (see SongUrlCollection::GetAssetUrl); empty for none.
    std::string AssetUrl(GameDifficulty difficulty) const;
    /// False for packaged songs; otherwise true when the difficulty has a bundle address.
    bool NeedToDownloadAsset(GameDifficulty difficulty) const;
    /// False for packaged songs; otherwise true when the difficulty has no bundle address.
    bool NeedToAddDownloadLink(GameDifficulty difficulty) const;
    /// The local bundle path for the difficulty; empty when the id is unsafe.
    std::string GetLocalAssetPath(GameDifficulty difficulty) const;
    /// The song's downloaded bundle is older than GameConfig::NUM_HOURS_EXPIRY_DOWNLOADED_DATA.
    bool IsAssetExpired() const;
    /// Deletes every downloaded bundle of the song and forgets its download date.
    void DeleteDownloadedAssets() const;

    /// True when note-up songs are not locked, or the song was unlocked for note-up in the mode.
    bool IsNoteUpUnlocked(GameMode mode) const;
    /// Unlocks the song for note-up in the mode.
    void SetNoteUpUnlocked(GameMode mode) const;
    /// True when swapped characters are not locked, the song was unlocked for them, or its id is among
    /// `defaultUnlockedIds` (the swap-character screen's songs open from the start).
    bool IsSwapCharacterUnlocked(std::span<const std::string> defaultUnlockedIds = {}) const;
    /// Unlocks swapped characters for the song.
    void SetSwapCharacterUnlocked() const;

    /// Writes the id, names and the unlock, online and song-data flags to the engine log.
    void DumpToLog() const;

    /// The data fields: every field above under its own name, in declaration order.
    static void describe(engine::res::Fields<Song>& f);
};

/// JSON form: the data fields.
void to_json(nlohmann::ordered_json& j, const Song& song);
/// Reads the JSON form forgivingly ("song " + id in reports): missing or mistyped members keep their
/// defaults, the bundle addresses start afresh, and missing search names follow from the names.
void from_json(const nlohmann::json& j, Song& song);

} // namespace game
