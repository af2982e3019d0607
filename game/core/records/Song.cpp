#include "game/core/records/Song.h"

#include "engine/debug/Log.h"
#include "engine/store/PreferenceStore.h"
#include "game/core/config/GameConfig.h"
#include "game/core/records/JsonFields.h"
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
    const float held = std::isnan(multiple)
                           ? 1.0f
                           : std::clamp(multiple, Song::MIN_SPEED_MULTIPLE, Song::MAX_SPEED_MULTIPLE);
    if (held == multiple) return;
    ENGINE_LOG_WARN("{}: {} {} is outside {} to {}; {} used", context, field, multiple,
                    Song::MIN_SPEED_MULTIPLE, Song::MAX_SPEED_MULTIPLE, held);
    multiple = held;
}

std::string NoteUpKey(GameMode mode, std::string_view id) {
    std::string key = mode == GameMode::FreePlay ? std::string() : GameModeName(mode) + "-";
    key += "unlock-note_up-";
    key += id;
    return key;
}

std::string SwapCharacterKey(std::string_view id) {
    return "IsUnlockChar2" + std::string(id);
}

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}
} // namespace

Song::Song(std::string id_, std::string fileId_, std::string songName_, std::string singer_, bool unlock_,
           bool isOnline, bool hasSongData_, bool hasVocal_)
    : songName(std::move(songName_)), singer(std::move(singer_)), id(std::move(id_)),
      fileId(std::move(fileId_)), hasVocal(hasVocal_), unlock(unlock_), IsOnline(isOnline),
      hasSongData(hasSongData_), songNameUnicode(StringUtils::StripVietnameseAccents(songName)),
      singerUnicode(StringUtils::StripVietnameseAccents(singer)) {}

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
    copy.songUrlCollection = other.songUrlCollection;
    return copy;
}

std::string Song::GetFileId() const {
    return fileId.empty() ? id : fileId;
}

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
    default:
        return speedMultiple;
    }
}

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

std::int32_t Song::GetCoinUnlockPrice() const {
    return numCoinUnlock == -1 ? GameConfig::NUM_COIN_UNLOCK_SONG : numCoinUnlock;
}

std::string Song::AssetUrl(GameDifficulty difficulty) const {
    if (!songUrlCollection) return {};
    return songUrlCollection->GetAssetUrl(difficulty).value_or(std::string());
}

bool Song::NeedToDownloadAsset(GameDifficulty difficulty) const {
    return !isIncludeInBuild && !AssetUrl(difficulty).empty();
}

bool Song::NeedToAddDownloadLink(GameDifficulty difficulty) const {
    return !isIncludeInBuild && AssetUrl(difficulty).empty();
}

std::string Song::GetLocalAssetPath(GameDifficulty difficulty) const {
    if (!songUrlCollection) return {};
    return songUrlCollection->GetLocalAssetPath(id, difficulty);
}

bool Song::IsAssetExpired() const {
    return PlayerDataSections::Instance().GetProfileData().IsSongAssetExpired(id);
}

void Song::DeleteDownloadedAssets() const {
    if (songUrlCollection) songUrlCollection->DeleteLocalAssets(id);
    PlayerDataSections::Instance().GetProfileData().DeleteSongAssetTime(id);
}

bool Song::IsNoteUpUnlocked(GameMode mode) const {
    return GameConfig::IS_LOCK_NOTE_UP < 1 || Prefs().GetInt(NoteUpKey(mode, id)) > 0;
}

void Song::SetNoteUpUnlocked(GameMode mode) const {
    Prefs().SetInt(NoteUpKey(mode, id), 1);
}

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

void to_json(nlohmann::ordered_json& j, const Song& s) {
    j = nlohmann::ordered_json::object();
    j["songName"] = s.songName;
    j["singer"] = s.singer;
    j["id"] = s.id;
    j["fileId"] = s.fileId;
    j["speedMultipleEasy"] = s.speedMultipleEasy;
    j["speedMultiple"] = s.speedMultiple;
    j["speedMultipleHard"] = s.speedMultipleHard;
    j["speedMultipleHell"] = s.speedMultipleHell;
    j["hasVocal"] = s.hasVocal;
    j["week"] = s.week;
    j["weekId"] = s.weekId;
    j["myCharacterIcon"] = s.myCharacterIcon;
    j["opCharacterIcon"] = s.opCharacterIcon;
    j["isDataSwap"] = s.isDataSwap;
    j["isSelectBackground"] = s.isSelectBackground;
    j["isIncludeInBuild"] = s.isIncludeInBuild;
    j["isFastFollow"] = s.isFastFollow;
    j["isInstallTime"] = s.isInstallTime;
    j["isMappingNote"] = s.isMappingNote;
    j["hasNoteUpMode"] = s.hasNoteUpMode;
    j["isFreePlayOnly"] = s.isFreePlayOnly;
    j["startTime"] = s.startTime;
    j["endTime"] = s.endTime;
    j["isConvertData"] = s.isConvertData;
    j["numCoinBonusEasy"] = s.numCoinBonusEasy;
    j["numCoinBonus"] = s.numCoinBonus;
    j["numCoinBonusHard"] = s.numCoinBonusHard;
    j["numCoinBonusHell"] = s.numCoinBonusHell;
    j["unlockType"] = static_cast<std::int32_t>(s.unlockType);
    j["numCoinUnlock"] = s.numCoinUnlock;
    j["songType"] = static_cast<std::int32_t>(s.songType);
    j["songAdsUrl"] = s.songAdsUrl;
    j["unlock"] = s.unlock;
    j["IsOnline"] = s.IsOnline;
    j["hasSongData"] = s.hasSongData;
    j["costAds"] = s.costAds;
    j["songNameUnicode"] = s.songNameUnicode;
    j["singerUnicode"] = s.singerUnicode;
    j["heroIconAssetUrl"] = s.heroIconAssetUrl;
    j["opIconAssetUrl"] = s.opIconAssetUrl;
    j["songUrlCollection"] = s.songUrlCollection ? *s.songUrlCollection : SongUrlCollection();
    j["StartAnimationPrefabId"] = s.StartAnimationPrefabId;
}

void from_json(const nlohmann::json& j, Song& s) {
    const std::string context =
        "song " + (j.is_object() && j.contains("id") && j["id"].is_string() ? j["id"].get<std::string>()
                                                                            : std::string("?"));
    ReadJsonField(j, "songName", s.songName, context);
    ReadJsonField(j, "singer", s.singer, context);
    ReadJsonField(j, "id", s.id, context);
    ReadJsonField(j, "fileId", s.fileId, context);
    ReadJsonField(j, "speedMultipleEasy", s.speedMultipleEasy, context);
    ReadJsonField(j, "speedMultiple", s.speedMultiple, context);
    ReadJsonField(j, "speedMultipleHard", s.speedMultipleHard, context);
    ReadJsonField(j, "speedMultipleHell", s.speedMultipleHell, context);
    ClampSpeedMultiple(s.speedMultipleEasy, "speedMultipleEasy", context);
    ClampSpeedMultiple(s.speedMultiple, "speedMultiple", context);
    ClampSpeedMultiple(s.speedMultipleHard, "speedMultipleHard", context);
    ClampSpeedMultiple(s.speedMultipleHell, "speedMultipleHell", context);
    ReadJsonField(j, "hasVocal", s.hasVocal, context);
    ReadJsonField(j, "week", s.week, context);
    ReadJsonField(j, "weekId", s.weekId, context);
    ReadJsonField(j, "myCharacterIcon", s.myCharacterIcon, context);
    ReadJsonField(j, "opCharacterIcon", s.opCharacterIcon, context);
    ReadJsonField(j, "isDataSwap", s.isDataSwap, context);
    ReadJsonField(j, "isSelectBackground", s.isSelectBackground, context);
    ReadJsonField(j, "isIncludeInBuild", s.isIncludeInBuild, context);
    ReadJsonField(j, "isFastFollow", s.isFastFollow, context);
    ReadJsonField(j, "isInstallTime", s.isInstallTime, context);
    ReadJsonField(j, "isMappingNote", s.isMappingNote, context);
    ReadJsonField(j, "hasNoteUpMode", s.hasNoteUpMode, context);
    ReadJsonField(j, "isFreePlayOnly", s.isFreePlayOnly, context);
    ReadJsonField(j, "startTime", s.startTime, context);
    ReadJsonField(j, "endTime", s.endTime, context);
    ReadJsonField(j, "isConvertData", s.isConvertData, context);
    ReadJsonField(j, "numCoinBonusEasy", s.numCoinBonusEasy, context);
    ReadJsonField(j, "numCoinBonus", s.numCoinBonus, context);
    ReadJsonField(j, "numCoinBonusHard", s.numCoinBonusHard, context);
    ReadJsonField(j, "numCoinBonusHell", s.numCoinBonusHell, context);
    ReadJsonField(j, "unlockType", s.unlockType, context);
    ReadJsonField(j, "numCoinUnlock", s.numCoinUnlock, context);
    ReadJsonField(j, "songType", s.songType, context);
    ReadJsonField(j, "songAdsUrl", s.songAdsUrl, context);
    ReadJsonField(j, "unlock", s.unlock, context);
    ReadJsonField(j, "IsOnline", s.IsOnline, context);
    ReadJsonField(j, "hasSongData", s.hasSongData, context);
    ReadJsonField(j, "costAds", s.costAds, context);
    // Hand-written catalogues may leave out the folded search names; they follow from the names.
    if (!ReadJsonField(j, "songNameUnicode", s.songNameUnicode, context))
        s.songNameUnicode = StringUtils::StripVietnameseAccents(s.songName);
    if (!ReadJsonField(j, "singerUnicode", s.singerUnicode, context))
        s.singerUnicode = StringUtils::StripVietnameseAccents(s.singer);
    ReadJsonField(j, "heroIconAssetUrl", s.heroIconAssetUrl, context);
    ReadJsonField(j, "opIconAssetUrl", s.opIconAssetUrl, context);
    s.songUrlCollection = std::make_shared<SongUrlCollection>();
    if (const nlohmann::json* urls = JsonMember(j, "songUrlCollection"))
        from_json(*urls, *s.songUrlCollection);
    ReadJsonField(j, "StartAnimationPrefabId", s.StartAnimationPrefabId, context);
}

} // namespace game
