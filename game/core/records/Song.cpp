/*
 * Implements the catalogue entry: reading it from JSON, answering questions about its files,
 * prices and bundles, and keeping its unlock state. Reading fills the fields registered in
 * describe, then holds speeds and coin bonuses to their ranges and fills in the folded search
 * names. Unlocks are not fields of the record; they sit in the preference store under keys built
 * from the song id, so copies of a song see the same unlocks. Bundle questions go to the shared
 * SongUrlCollection, while the download date is kept in the player's profile data by song id.
 */
#include "game/core/records/Song.h"

#include "engine/debug/Log.h"
#include "engine/store/PreferenceStore.h"
#include "game/core/config/GameConfig.h"
#include "game/core/records/ForgivingFields.h"
#include "game/core/stores/PlayerDataSections.h"
#include "game/core/stores/PlayerProfileStore.h"
#include "game/core/text/StringUtils.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace game {
namespace {
engine::store::PreferenceStore& Prefs() {
    return engine::store::PreferenceStore::Default();
}

// Holds a multiplier read from a catalogue to the stated range (a number too large for a float
// reads as infinity and so gets the top; 1 when it is no number at all).
void ClampSpeedMultiple(float& multiple, std::string_view field, std::string_view context) {
    // NaN is tested first because std::clamp would hand it back unchanged. Examples: 9.0 becomes
    // 4.0, 0 becomes 0.25, and 1.5 stays as it is.
    const float held = std::isnan(multiple)
                           ? 1.0f
                           : std::clamp(multiple, Song::MIN_SPEED_MULTIPLE, Song::MAX_SPEED_MULTIPLE);
    // NaN equals nothing, itself included, so it never leaves here and goes on to be logged and
    // replaced by 1.
    if (held == multiple) return;
    ENGINE_LOG_WARN("{}: {} {} is outside {} to {}; {} used", context, field, multiple,
                    Song::MIN_SPEED_MULTIPLE, Song::MAX_SPEED_MULTIPLE, held);
    multiple = held;
}

// A coin bonus read from a catalogue is -1 (the configured default) or an amount the balance can
// take; anything else would take coins from a won game or grant absurd sums.
void CheckCoinBonus(std::int32_t& bonus, std::string_view field, std::string_view context) {
    // The -1 marker passes silently, and 0 is a valid bonus meaning no coins. A value such as -5
    // is logged and turned into -1.
    if (bonus == -1 || (bonus >= 0 && bonus <= GameConfig::MAX_COIN_AMOUNT)) return;
    ENGINE_LOG_WARN("{}: {} {} is outside 0 to {}; the default bonus used", context, field, bonus,
                    GameConfig::MAX_COIN_AMOUNT);
    bonus = -1;
}

// Free play keys carry no mode prefix: song "abc" gives "unlock-note_up-abc" there, and the mode
// name plus "-" in front of that in another mode. Unlocks are stored under this exact text, so
// changing its form would lose the ones players already have.
std::string NoteUpKey(GameMode mode, std::string_view id) {
    std::string key = mode == GameMode::FreePlay ? std::string() : GameModeName(mode) + "-";
    key += "unlock-note_up-";
    key += id;
    return key;
}

// The key has no mode in it, so one unlock of swapped characters holds for the song in every mode.
std::string SwapCharacterKey(std::string_view id) {
    return "IsUnlockChar2" + std::string(id);
}

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

// The bundle addresses: a record of their own, shared by copies of the song; none writes as the
// default collection.
struct SharedSongUrls {
    static std::string TypeName() { return "object"; }
    static void Read(const nlohmann::json& j, std::shared_ptr<SongUrlCollection>& v,
                     engine::res::ReadContext&) {
        // Creates a collection only when there is none; otherwise it fills the existing one in
        // place, which every song sharing the pointer would see. from_json therefore gives the
        // song a new collection before reading.
        if (!v) v = std::make_shared<SongUrlCollection>();
        from_json(j, *v);
    }
    static nlohmann::ordered_json WriteOrdered(const std::shared_ptr<SongUrlCollection>& v) {
        return WriteRecord(v ? *v : SongUrlCollection());
    }
    // Converting to plain json sorts the keys by name; WriteOrdered keeps the order they were
    // written in.
    static nlohmann::json Write(const std::shared_ptr<SongUrlCollection>& v) {
        return nlohmann::json(WriteOrdered(v));
    }
};
} // namespace

// Members are initialised in declaration order, so songName and singer are already set when the
// folded names are made. The folding reads those members, as the parameters have been moved from
// by then.
Song::Song(std::string id_, std::string fileId_, std::string songName_, std::string singer_, bool unlock_,
           bool isOnline, bool hasSongData_, bool hasVocal_)
    : songName(std::move(songName_)), singer(std::move(singer_)), id(std::move(id_)),
      fileId(std::move(fileId_)), hasVocal(hasVocal_), unlock(unlock_), IsOnline(isOnline),
      hasSongData(hasSongData_), songNameUnicode(StringUtils::StripVietnameseAccents(songName)),
      singerUnicode(StringUtils::StripVietnameseAccents(singer)) {}

// Fields are copied by hand, so a new field of Song stays at its default in the copy until it is
// added here.
Song Song::CopyOf(const Song& other) {
    Song copy;
    copy.songName = other.songName;
    copy.singer = other.singer;
    copy.id = other.id;
    copy.fileId = other.fileId;
    copy.speedMultipleEasy = other.speedMultipleEasy;
    copy.speedMultiple = other.speedMultiple;
    copy.speedMultipleHard = other.speedMultipleHard;
    copy.speedMultipleHell = other.speedMultipleHell;
    copy.hasVocal = other.hasVocal;
    copy.week = other.week;
    copy.weekId = other.weekId;
    copy.myCharacterIcon = other.myCharacterIcon;
    copy.opCharacterIcon = other.opCharacterIcon;
    copy.isDataSwap = other.isDataSwap;
    copy.isSelectBackground = other.isSelectBackground;
    copy.isIncludeInBuild = other.isIncludeInBuild;
    copy.isFastFollow = other.isFastFollow;
    copy.isInstallTime = other.isInstallTime;
    copy.isMappingNote = other.isMappingNote;
    copy.hasNoteUpMode = other.hasNoteUpMode;
    copy.isFreePlayOnly = other.isFreePlayOnly;
    copy.startTime = other.startTime;
    copy.endTime = other.endTime;
    copy.songType = other.songType;
    // Copies the pointer, not the addresses: a later change to the collection shows in both songs.
    // A null pointer is carried over as null.
    copy.songUrlCollection = other.songUrlCollection;
    return copy;
}

std::string Song::GetFileId() const {
    return fileId.empty() ? id : fileId;
}

// For id "abc" with an empty fileId, a song with vocals gives "abc_Inst" here and "abc_Voices"
// from GetVoiceFileName. Without vocals both return "abc", the same single file.
std::string Song::GetInstFileName() const {
    return hasVocal ? GetFileId() + "_Inst" : GetFileId();
}

std::string Song::GetVoiceFileName() const {
    return hasVocal ? GetFileId() + "_Voices" : GetFileId();
}

std::string Song::GetIdWithDifficulty(GameDifficulty difficulty) const {
    return id + std::string(DifficultyText(difficulty));
}

float Song::GetSpeedMultiple(GameDifficulty difficulty) const {
    switch (difficulty) {
    case GameDifficulty::easy:
        return speedMultipleEasy;
    case GameDifficulty::hard:
        return speedMultipleHard;
    case GameDifficulty::hell:
        return speedMultipleHell;
    // Covers normal as well as numbers outside the enum.
    default:
        return speedMultiple;
    }
}

// Returns the stored value as it is, so -1 can come back and the caller has to put the configured
// default in its place. GetCoinUnlockPrice, by contrast, resolves its own -1.
std::int32_t Song::GetCoinBonus(GameDifficulty difficulty) const {
    switch (difficulty) {
    case GameDifficulty::easy:
        return numCoinBonusEasy;
    case GameDifficulty::hard:
        return numCoinBonusHard;
    case GameDifficulty::hell:
        return numCoinBonusHell;
    default:
        return numCoinBonus;
    }
}

// Only -1 selects the configured price; a stored 0 is returned as 0.
std::int32_t Song::GetCoinUnlockPrice() const {
    return numCoinUnlock == -1 ? GameConfig::NUM_COIN_UNLOCK_SONG : numCoinUnlock;
}

// A missing collection and a difficulty without an address both come out as an empty string, which
// the two checks below rely on.
std::string Song::AssetUrl(GameDifficulty difficulty) const {
    if (!songUrlCollection) return {};
    return songUrlCollection->GetAssetUrl(difficulty).value_or(std::string());
}

// For a song that is not packaged, exactly one of this and NeedToAddDownloadLink is true for a
// given difficulty; for a packaged song both are false.
bool Song::NeedToDownloadAsset(GameDifficulty difficulty) const {
    return !isIncludeInBuild && !AssetUrl(difficulty).empty();
}

bool Song::NeedToAddDownloadLink(GameDifficulty difficulty) const {
    return !isIncludeInBuild && AssetUrl(difficulty).empty();
}

// Passes the song's id, not its file id, so bundles are named by id even when the audio files use
// another name.
std::string Song::GetLocalAssetPath(GameDifficulty difficulty) const {
    if (!songUrlCollection) return {};
    return songUrlCollection->GetLocalAssetPath(id, difficulty);
}

// The date is looked up by song id alone, so the answer covers the song as a whole and not a
// single difficulty.
bool Song::IsAssetExpired() const {
    return PlayerDataSections::Instance().GetProfileData().IsSongAssetExpired(id);
}

// The date is forgotten even when there is no collection and so no file to delete.
void Song::DeleteDownloadedAssets() const {
    if (songUrlCollection) songUrlCollection->DeleteLocalAssets(id);
    PlayerDataSections::Instance().GetProfileData().DeleteSongAssetTime(id);
}

// A lock setting below 1 opens every song without looking at the store; otherwise the stored
// number for this song and mode must be above 0.
bool Song::IsNoteUpUnlocked(GameMode mode) const {
    return GameConfig::IS_LOCK_NOTE_UP < 1 || Prefs().GetInt(NoteUpKey(mode, id)) > 0;
}

void Song::SetNoteUpUnlocked(GameMode mode) const {
    Prefs().SetInt(NoteUpKey(mode, id), 1);
}

// Three ways to be open, tried in turn: the lock setting is below 1, the stored number is above 0,
// or the id is in the given list. The list grants access without writing anything to the store.
bool Song::IsSwapCharacterUnlocked(std::span<const std::string> defaultUnlockedIds) const {
    return GameConfig::IS_LOCK_SWAP_CHARACTER < 1 || Prefs().GetInt(SwapCharacterKey(id)) > 0 ||
           std::find(defaultUnlockedIds.begin(), defaultUnlockedIds.end(), id) != defaultUnlockedIds.end();
}

void Song::SetSwapCharacterUnlocked() const {
    Prefs().SetInt(SwapCharacterKey(id), 1);
}

void Song::DumpToLog() const {
    ENGINE_LOG_DEBUG(
        "id :: {} - fileID :: {} - songName :: {} - singer :: {} - unlock :: {} - isOnline :: {} - "
        "hasSongData :: {}",
        id, fileId, songName, singer, TrueFalse(unlock), TrueFalse(IsOnline), TrueFalse(hasSongData));
}

// The quoted names are the JSON keys, so renaming one makes existing data miss its field and fall
// back to the default. A data field left out here is neither read nor written.
void Song::describe(engine::res::Fields<Song>& f) {
    ForgivingFields(f)
        .Field("songName", &Song::songName)
        .Field("singer", &Song::singer)
        .Field("id", &Song::id)
        .Field("fileId", &Song::fileId)
        .Field("speedMultipleEasy", &Song::speedMultipleEasy)
        .Field("speedMultiple", &Song::speedMultiple)
        .Field("speedMultipleHard", &Song::speedMultipleHard)
        .Field("speedMultipleHell", &Song::speedMultipleHell)
        .Field("hasVocal", &Song::hasVocal)
        .Field("week", &Song::week)
        .Field("weekId", &Song::weekId)
        .Field("myCharacterIcon", &Song::myCharacterIcon)
        .Field("opCharacterIcon", &Song::opCharacterIcon)
        .Field("isDataSwap", &Song::isDataSwap)
        .Field("isSelectBackground", &Song::isSelectBackground)
        .Field("isIncludeInBuild", &Song::isIncludeInBuild)
        .Field("isFastFollow", &Song::isFastFollow)
        .Field("isInstallTime", &Song::isInstallTime)
        .Field("isMappingNote", &Song::isMappingNote)
        .Field("hasNoteUpMode", &Song::hasNoteUpMode)
        .Field("isFreePlayOnly", &Song::isFreePlayOnly)
        .Field("startTime", &Song::startTime)
        .Field("endTime", &Song::endTime)
        .Field("isConvertData", &Song::isConvertData)
        .Field("numCoinBonusEasy", &Song::numCoinBonusEasy)
        .Field("numCoinBonus", &Song::numCoinBonus)
        .Field("numCoinBonusHard", &Song::numCoinBonusHard)
        .Field("numCoinBonusHell", &Song::numCoinBonusHell)
        .Field("unlockType", &Song::unlockType)
        .Field("numCoinUnlock", &Song::numCoinUnlock)
        .Field("songType", &Song::songType)
        .Field("songAdsUrl", &Song::songAdsUrl)
        .Field("unlock", &Song::unlock)
        .Field("IsOnline", &Song::IsOnline)
        .Field("hasSongData", &Song::hasSongData)
        .Field("costAds", &Song::costAds)
        .Field("songNameUnicode", &Song::songNameUnicode)
        .Field("singerUnicode", &Song::singerUnicode)
        .Field("heroIconAssetUrl", &Song::heroIconAssetUrl)
        .Field("opIconAssetUrl", &Song::opIconAssetUrl)
        .FieldWith<SharedSongUrls>("songUrlCollection", &Song::songUrlCollection)
        .Field("StartAnimationPrefabId", &Song::StartAnimationPrefabId);
}

void to_json(nlohmann::ordered_json& j, const Song& s) {
    j = WriteRecord(s);
}

void from_json(const nlohmann::json& j, Song& s) {
    // The id is looked up by hand because the context is needed before the record is read. The
    // checks run in this order because indexing a const value needs an object that holds the key,
    // and getting a string from another type throws. Without a usable id the reports say "song ?".
    const std::string context =
        "song " + (j.is_object() && j.contains("id") && j["id"].is_string() ? j["id"].get<std::string>()
                                                                            : std::string("?"));
    // Must come before ReadRecord: s may share its collection with copies, and reading into that
    // one would change their addresses too.
    s.songUrlCollection = std::make_shared<SongUrlCollection>();
    ReadRecord(j, s, context);
    // The checks run after the read because they correct the values it stored.
    ClampSpeedMultiple(s.speedMultipleEasy, "speedMultipleEasy", context);
    ClampSpeedMultiple(s.speedMultiple, "speedMultiple", context);
    ClampSpeedMultiple(s.speedMultipleHard, "speedMultipleHard", context);
    ClampSpeedMultiple(s.speedMultipleHell, "speedMultipleHell", context);
    CheckCoinBonus(s.numCoinBonusEasy, "numCoinBonusEasy", context);
    CheckCoinBonus(s.numCoinBonus, "numCoinBonus", context);
    CheckCoinBonus(s.numCoinBonusHard, "numCoinBonusHard", context);
    CheckCoinBonus(s.numCoinBonusHell, "numCoinBonusHell", context);
    // Hand-written catalogues may leave out the folded search names; they follow from the names.
    auto read = [&j](const char* key) {
        const nlohmann::json* member = JsonMember(j, key);
        return member && member->is_string();
    };
    // A member that is present as text is kept, even when empty; an absent or mistyped one is
    // folded from the name just read.
    if (!read("songNameUnicode")) s.songNameUnicode = StringUtils::StripVietnameseAccents(s.songName);
    if (!read("singerUnicode")) s.singerUnicode = StringUtils::StripVietnameseAccents(s.singer);
}

} // namespace game
