// MapData
//   Properties        CurrentMyPlayer .. HasBothVoicePlayer
//   Queries           GetMyPlayer, GetOpPlayer, GetPartnerPlayer, GetPlayer, GetPlayers
//   Swaps             SwapCharacter (sides), SwapCharacter (two characters)
//   Changes           ChangeMyPlayerInMap, ChangeOpPlayerInMap, ChangePartnerInMap,
//                     IsValidCharacterFormat, ChangeCharacterInfo (MapDataCharacterInfo.cpp)
//   Lyrics            DisableAllInGameTextAnimation (MapDataCharacterInfo.cpp)
//   Chart and audio   GetNoteDataTexts, GetVoiceDataText, GetChartNoteMapping, LoadStageClip
//   Lifecycle         ResolveStageData, Awake, Start, RegisterComponentTypes, LoadTemplate, HasTemplate
//   Data              describe

#include "game/songs/MapData.h"

#include "engine/audio/AudioService.h"
#include "engine/debug/Log.h"
#include "engine/res/Resources.h"
#include "game/core/analytics/GameLog.h"
#include "game/core/config/GameConfig.h"
#include "game/songs/ChartSources.h"
#include "game/songs/SongAudioFiles.h"
#include "game/songs/TextAnimation.h"

#include <utility>

namespace game {

namespace {
// A singer counts only while its object is active in the scene, so a hidden character that carries
// the tag is passed over. Empty references in the lists are skipped here too, which is why callers
// don't test for null first.
bool Matches(const Singer* c, const std::string& tag) {
    return c && c->gameObject() && c->gameObject()->activeInHierarchy() && c->HasTag(tag);
}

// Appends the tagged singers in list order, and that order matters because GetPlayers makes the
// first one active. An empty tag skips the search altogether.
template <class List>
void CollectSide(const std::vector<engine::Ref<Singer>>& list, const engine::Ref<Singer>& main,
                 const std::string& tag, List& out) {
    if (!tag.empty())
        for (const auto& r : list)
            if (Matches(r.Get(), tag)) out.push_back(r.Get());
    // The fallback to the main singer tests neither its tag nor whether it is active. The result
    // is therefore empty only when nobody matched and the side has no main singer.
    if (out.empty() && main) out.push_back(main.Get());
}

SingerList SideFor(const std::vector<engine::Ref<Singer>>& list, const engine::Ref<Singer>& main,
                   const std::string& tag) {
    SingerList out;
    CollectSide(list, main, tag, out);
    return out;
}

// An empty reference counts as having no voice, so callers can pass a side that has no singer.
bool VoiceOn(const engine::Ref<Singer>& c) {
    return c && c->IsVoiceEnabled();
}

// The quotient of two selection scales, for example 1.2 / 0.8 = 1.5. A zero denominator would give
// an infinite or NaN scale on the transform, so it yields 1 and the other factor is used
// unchanged.
float Ratio(float numerator, float denominator) {
    if (denominator == 0.0f) {
        ENGINE_LOG_WARN("character selection scale 0; keeping the size");
        return 1.0f;
    }
    return numerator / denominator;
}
} // namespace

// ---------------------------------------------------------------------------------------------
// Properties

Singer* MapData::CurrentMyPlayer() const {
    // Follows the singer picked by the last note or change, and falls back to the main singer. The
    // result is null when neither is set, so callers must test it.
    return activeMyPlayer ? activeMyPlayer.Get() : myPlayer.Get();
}

Singer* MapData::CurrentOpPlayer() const {
    return activeOpPlayer ? activeOpPlayer.Get() : opPlayer.Get();
}

Singer* MapData::CurrentPartnerPlayer() const {
    return activePartnerPlayer ? activePartnerPlayer.Get() : partnerPlayer.Get();
}

float MapData::DataOffsetTime() const {
    return noteMappingData ? noteMappingData->dataOffsetTime : 0.0f;
}

// Zero counts as unset just as -1 does, so a stage can't ask for a width of 0.
float MapData::CameraWidth() const {
    return cameraWidth > 0 ? cameraWidth : GameConfig::CAMERA_DEFAULT_WIDTH;
}

// Counts entries, not texts that load: three entries give false and four give true, even if the
// fourth has an empty path.
bool MapData::HasHellDifficulty() const {
    return noteDatas.size() > 3;
}

// A value of 0 also selects the default, so a stage that wants almost no window before the note
// must give a small positive number of beats.
float MapData::VoiceBpmBefore() const {
    return voiceBpmDeltaBefore > 0 ? voiceBpmDeltaBefore : GameConfig::VOICE_BPM_DELTA_BEFORE;
}

float MapData::VoiceBpmAfter() const {
    return voiceBpmDeltaAfter > 0 ? voiceBpmDeltaAfter : GameConfig::VOICE_BPM_DELTA_AFTER;
}

// One voiced singer on either side is enough here, while HasBothVoicePlayer needs both. Only the
// main singers are looked at, not the tagged lists or the partner.
bool MapData::HasVoicePlayer() const {
    return !voiceData.empty() && (VoiceOn(myPlayer) || VoiceOn(opPlayer));
}

bool MapData::HasBothVoicePlayer() const {
    return !voiceData.empty() && VoiceOn(myPlayer) && VoiceOn(opPlayer);
}

// ---------------------------------------------------------------------------------------------
// Queries

SingerList MapData::GetMyPlayer(const std::string& tag) const {
    return SideFor(myPlayers, myPlayer, tag);
}

SingerList MapData::GetOpPlayer(const std::string& tag) const {
    return SideFor(opPlayers, opPlayer, tag);
}

SingerList MapData::GetPartnerPlayer(const std::string& tag) const {
    return SideFor(partnerPlayers, partnerPlayer, tag);
}

// Each side applies its own fallback before the lists are joined. With a tag that one opponent
// alone carries, the result is myPlayer, that opponent and then partnerPlayer, so sides without a
// match still contribute their main singer.
SingerList MapData::GetPlayer(const std::string& tag) const {
    SingerList out = GetMyPlayer(tag);
    for (Singer* c : GetOpPlayer(tag)) out.push_back(c);
    for (Singer* c : GetPartnerPlayer(tag)) out.push_back(c);
    if (out.empty() && myPlayer) out.push_back(myPlayer.Get());
    return out;
}

// Unlike the const queries above, this one changes state: it records who sang last, which the
// Current...Player methods then report.
SingerList MapData::GetPlayers(const BoxBaseData& note) {
    SingerList singers;
    engine::Ref<Singer>* active = nullptr;
    // The partner test comes first and so wins over mustHitSection. If the stage doesn't use
    // partner sections, or has no partner, a partner note falls through and goes to the player or
    // the opponent by mustHitSection.
    if (isUsePartnerSection && note.partnerSection && partnerPlayer) {
        CollectSide(partnerPlayers, partnerPlayer, note.note_tag, singers);
        active = &activePartnerPlayer;
    } else if (note.mustHitSection) {
        CollectSide(myPlayers, myPlayer, note.note_tag, singers);
        active = &activeMyPlayer;
    } else {
        CollectSide(opPlayers, opPlayer, note.note_tag, singers);
        active = &activeOpPlayer;
    }
    // When nobody was found the previous active singer stays, and front() is never called on an
    // empty list.
    if (!singers.empty()) *active = singers.front();
    return singers;
}

// ---------------------------------------------------------------------------------------------
// Swaps

void MapData::SwapCharacter() {
    // The directions are set before the references are exchanged, so here myPlayer and myPlayers
    // still mean the singers of the old player side. Moving these calls below the swaps would give
    // each side the other's direction.
    if (myPlayer) myPlayer->SetSwapDirection(CharacterType::Hero);
    for (auto& c : myPlayers)
        if (c) c->SetSwapDirection(CharacterType::Hero);
    if (opPlayer) opPlayer->SetSwapDirection(CharacterType::Opponent);
    for (auto& c : opPlayers)
        if (c) c->SetSwapDirection(CharacterType::Opponent);
    std::swap(myPlayer, opPlayer);
    // Both active singers restart from the new main singers, so one picked earlier for a tagged
    // note is dropped until GetPlayers picks again. The partner's references take no part in the
    // exchange.
    activeMyPlayer = myPlayer;
    activeOpPlayer = opPlayer;
    std::swap(myPlayers, opPlayers);
}

void MapData::SwapCharacter(Singer& a, Singer& b, bool useSelectionScale) {
    engine::Transform* at = a.transform();
    engine::Transform* bt = b.transform();
    // Everything is read from both characters before either is moved. The first half below
    // overwrites a's parent, scale, position and order, and the second half still needs the old
    // values for b.
    const engine::Vec3 aFoot = a.GetFootPosition();
    const engine::Vec3 bFoot = b.GetFootPosition();
    const int aOrder = a.GetSortingOrder();
    const int bOrder = b.GetSortingOrder();
    engine::Transform* aParent = at->parent();
    engine::Transform* bParent = bt->parent();
    const engine::Vec3 aScale = at->localScale();
    const engine::Vec3 bScale = bt->localScale();

    // Each character takes the other's scale, mirrored when their art faces opposite ways, so that
    // both face the way the place they move to faces.
    auto scaleFor = [useSelectionScale](const Singer& mover, engine::Vec3 ownScale, const Singer& other,
                                        engine::Vec3 otherScale) {
        // Without the selection scale a character keeps its own size and is only mirrored: (1, 1)
        // becomes (-1, 1).
        if (!useSelectionScale) return engine::Vec3(-ownScale.x, ownScale.y, 0);
        // Takes the other's scale, corrected for the two selection scales. With 1.2 for the mover,
        // 0.8 for the other and an other scale of (2, 2), the ratio is 1.5 and the result (3, 3),
        // or (-3, 3) when just one of them is a hero prefab.
        float r = Ratio(mover.characterSelectionScale, other.characterSelectionScale);
        float x = r * otherScale.x;
        if (mover.isHeroPrefab != other.isHeroPrefab) x = -x;
        return engine::Vec3(x, r * otherScale.y, 0);
    };

    // The parent is changed first because the local scale set next is relative to it.
    at->SetParent(bParent);
    at->SetLocalScale(scaleFor(a, aScale, b, bScale));
    a.SetPosition(bFoot);
    a.SetSortingOrder(bOrder);

    bt->SetParent(aParent);
    bt->SetLocalScale(scaleFor(b, bScale, a, aScale));
    b.SetPosition(aFoot);
    b.SetSortingOrder(aOrder);
}

namespace {
// The shared part of the three change operations: the new character or null (with the warning).
Singer* IncomingCharacter(engine::GameObject* object, const char* operation) {
    // No object is a quiet refusal, while an object without a Singer is logged. Either way the
    // callers return before they touch a slot, so a failed change leaves the stage as it was.
    if (!object) return nullptr;
    GameLog::Log(std::string(operation) + " " + object->name);
    Singer* c = object->GetComponent<Singer>();
    if (!c) ENGINE_LOG_WARN("Doi nhan vat khong thanh cong - kiem tra lai - null");
    return c;
}

void PutInPlace(engine::Ref<Singer>& slot, Singer* incoming, BPMTick* beatTicker) {
    // The outgoing singer is reset while the slot still refers to it, since the next line replaces
    // that reference. The ticker is optional, but incoming must not be null.
    if (slot) slot->ResetSpritePosition();
    slot = incoming;
    if (beatTicker) beatTicker->Add(incoming->gameObject());
}
} // namespace

bool MapData::ChangeMyPlayerInMap(engine::GameObject* object, bool isSwapCharacter, BPMTick* beatTicker) {
    Singer* c = IncomingCharacter(object, "ChangeMyPlayerInMap");
    if (!c) return false;
    PutInPlace(isSwapCharacter ? opPlayer : myPlayer, c, beatTicker);
    activeMyPlayer = c;
    return true;
}

bool MapData::ChangeOpPlayerInMap(engine::GameObject* object, bool isSwapCharacter, BPMTick* beatTicker) {
    Singer* c = IncomingCharacter(object, "ChangeOpPlayerInMap");
    if (!c) return false;
    PutInPlace(isSwapCharacter ? myPlayer : opPlayer, c, beatTicker);
    activeOpPlayer = c;
    return true;
}

bool MapData::ChangePartnerInMap(engine::GameObject* object, BPMTick* beatTicker) {
    Singer* c = IncomingCharacter(object, "ChangePartnerInMap");
    if (!c) return false;
    PutInPlace(partnerPlayer, c, beatTicker);
    activePartnerPlayer = c;
    return true;
}

// The parent comparison makes sure that the object found hangs directly below the character and
// not deeper in its tree.
bool MapData::IsValidCharacterFormat(const Singer& character) {
    const engine::Transform* sprite = character.transform()->Find("sprite");
    if (sprite && sprite->parent() == character.transform()) return true;
    GameLog::LogError("Character invalid format :: " + character.gameObject()->name);
    return false;
}

// ---------------------------------------------------------------------------------------------
// Chart and audio

std::vector<std::optional<std::string>> MapData::GetNoteDataTexts() const {
    std::vector<std::optional<std::string>> texts;
    texts.reserve(noteDatas.size());
    for (const auto& ref : noteDatas) {
        auto asset = ref.Load();
        texts.push_back(asset ? std::optional<std::string>(asset->text()) : std::nullopt);
    }
    return texts;
}

std::optional<std::string> MapData::GetVoiceDataText() const {
    auto asset = voiceData.Load();
    if (!asset) return std::nullopt;
    return asset->text();
}

std::optional<ChartNoteMapping> MapData::GetChartNoteMapping() const {
    if (!noteMappingData) return std::nullopt;
    return NoteMappingData::ToChartMapping(noteMappingData);
}

// The name is checked before it is used to look for a file. A packaged file wins over one of the
// same name in the data folder, which is searched only when the first lookup finds nothing.
engine::audio::AudioClipPtr MapData::LoadStageClip(std::string_view fileName) {
    if (!IsSafeSongAudioName(fileName)) {
        ENGINE_LOG_WARN("stage audio name '{}' refused", fileName);
        return nullptr;
    }
    auto file = FindPackagedSongAudio(fileName);
    if (!file) file = FindCachedSongAudio(fileName);
    if (!file) {
        ENGINE_LOG_WARN("stage audio '{}' not found in MusicData", fileName);
        return nullptr;
    }
    return engine::audio::AudioService::LoadMusic(*file);
}

// ---------------------------------------------------------------------------------------------
// Lifecycle

void MapData::ResolveStageData() {
    auto find = [this](const std::string& path) -> Singer* {
        // An empty path means the stage names no such character, so it gives null without a
        // warning.
        if (path.empty()) return nullptr;
        engine::Transform* t = transform()->Find(path);
        Singer* c = t ? t->gameObject()->GetComponent<Singer>() : nullptr;
        if (!c) ENGINE_LOG_WARN("stage '{}': no character at '{}'", name, path);
        return c;
    };
    auto findAll = [&find](std::vector<engine::Ref<Singer>>& list, const std::vector<std::string>& paths) {
        // A list that already has entries is kept whole and not merged with the data. Paths that
        // find no character are left out, so positions in the list can differ from positions in
        // the data.
        if (!list.empty()) return;
        for (const auto& p : paths)
            if (Singer* c = find(p)) list.emplace_back(c);
    };
    if (!myPlayer) myPlayer = find(characters.myPlayer);
    if (!opPlayer) opPlayer = find(characters.opPlayer);
    if (!partnerPlayer) partnerPlayer = find(characters.partnerPlayer);
    findAll(myPlayers, characters.myPlayers);
    findAll(opPlayers, characters.opPlayers);
    findAll(partnerPlayers, characters.partnerPlayers);
    if (!videoPlayer && !videoPlayerPath.empty()) {
        if (engine::Transform* t = transform()->Find(videoPlayerPath))
            videoPlayer = engine::Ref<engine::GameObject>(t->gameObject());
        else
            ENGINE_LOG_WARN("stage '{}': no video object at '{}'", name, videoPlayerPath);
    }
    if (!animCustomGameOver && !animCustomGameOverPath.empty()) {
        if (engine::Transform* t = transform()->Find(animCustomGameOverPath)) {
            animCustomGameOver = engine::Ref<engine::GameObject>(t->gameObject());
            // It waits, hidden, for the game over that shows it.
            t->gameObject()->SetActive(false);
        } else {
            ENGINE_LOG_WARN("stage '{}': no game-over animation at '{}'", name, animCustomGameOverPath);
        }
    }

    // The animation objects wait, hidden, for the sequence that plays them.
    auto animations = [this](std::vector<engine::Ref<engine::GameObject>>& list,
                             const std::vector<std::string>& paths) {
        // As with the singer lists, a list already filled in code is left alone, which also keeps
        // a second call from making further template copies.
        if (!list.empty()) return;
        for (const std::string& path : paths) {
            engine::GameObject* object = nullptr;
            // A child of the stage is preferred, and the path is tried as a template resource only
            // when no child matches. An empty path skips both lookups and ends in the warning
            // below.
            if (engine::Transform* t = path.empty() ? nullptr : transform()->Find(path)) {
                object = t->gameObject();
            } else if (auto templ =
                           path.empty() ? nullptr : engine::res::Resources::Load<engine::res::Template>(path);
                       templ && templ->root()) {
                // The copy goes under the stage's parent, so it is a sibling of the stage and not
                // part of its object tree.
                object = templ->Instantiate(transform()->parent());
            } else {
                ENGINE_LOG_WARN("stage '{}': no animation object or template '{}'", name, path);
                // The entry is skipped, so the list gets shorter and later animations move up one
                // position.
                continue;
            }
            object->SetActive(false);
            list.emplace_back(object);
        }
    };
    animations(listStartAnimation, listStartAnimationPaths);
    animations(listEndAnimation, listEndAnimationPaths);
    animations(listLoseAnimation, listLoseAnimationPaths);

    // A row or note box of the stage's own: a child stays hidden until play puts it in place; a
    // template is only copied.
    auto own = [this](engine::Ref<engine::GameObject>& target, const std::string& path) {
        if (target || path.empty()) return;
        if (engine::Transform* t = transform()->Find(path)) {
            target = engine::Ref<engine::GameObject>(t->gameObject());
            t->gameObject()->SetActive(false);
        } else if (auto templ = engine::res::Resources::Load<engine::res::Template>(path);
                   templ && templ->root()) {
            // The target refers to the template's own root here, not to a copy, so the template
            // must outlive it. Keeping the shared pointer in ownNoteTemplates ensures that.
            target = engine::Ref<engine::GameObject>(templ->root());
            ownNoteTemplates.push_back(std::move(templ));
        } else {
            ENGINE_LOG_WARN("stage '{}': no child or template '{}'", name, path);
        }
    };
    own(tapArea, tapAreaPath);
    own(perfectArea, perfectAreaPath);
    own(shortNote, shortNotePath);
    own(longNote, longNotePath);

    auto clip = [](engine::audio::AudioClipPtr& target, const std::string& fileName) {
        // A stage that names no clip never reaches LoadStageClip, and a clip set in code isn't
        // replaced.
        if (!target && !fileName.empty()) target = LoadStageClip(fileName);
    };
    clip(musicInst, musicInstName);
    clip(musicVoice, musicVoiceName);
    clip(backgroundMusicStart, backgroundMusicStartName);
    clip(backgroundMusicEnd, backgroundMusicEndName);

    if (!noteMappingData && !noteMappingDataPath.empty()) {
        noteMappingData = noteMappingDataPath.Load();
        if (!noteMappingData)
            ENGINE_LOG_WARN("stage '{}': no note mapping '{}'", name, noteMappingDataPath.path);
    }
}

void MapData::Awake() {
    ResolveStageData();
}

void MapData::Start() {
    // Relies on Awake having resolved the mapping and the video object. The run-time rules sit in
    // the mapping asset, not in this component, so they are emptied before the song begins.
    if (noteMappingData) noteMappingData->listRuntime.clear();
    // The position read here replaces any videoDefaultPosition from the stage data. Without a
    // video object the data value stays.
    if (auto* video = videoPlayer.Get()) videoDefaultPosition = video->transform()->position();
}

void MapData::ResetVideoPlayerPositionToDefault() {
    // Before Start has run, this would move the video to the value from the data, not to where the
    // object was placed.
    if (auto* video = videoPlayer.Get()) video->transform()->SetPosition(videoDefaultPosition);
}

void MapData::RegisterComponentTypes() {
    engine::res::Resources::RegisterComponentType<MapData>("MapData");
    engine::res::Resources::RegisterComponentType<TextAnimation>(
        "TextAnimation", [](TextAnimation& lyric, const engine::res::Json& json) {
            // A missing key or one of the wrong type leaves the field's default, so 1.5 for
            // timeDisplayBeforeHide is ignored, not rounded.
            if (!json.is_object()) return;
            if (auto it = json.find("isPlayAnimation"); it != json.end() && it->is_boolean())
                lyric.isPlayAnimation = it->get<bool>();
            if (auto it = json.find("autoHideWhenFinish"); it != json.end() && it->is_boolean())
                lyric.autoHideWhenFinish = it->get<bool>();
            if (auto it = json.find("timeDisplayBeforeHide"); it != json.end() && it->is_number_integer())
                lyric.timeDisplayBeforeHide = it->get<int>();
        });
}

namespace {
// Stage ids name files: only plain ids are looked up. The stage's own types are registered
// before the first stage is read.
bool ReadyToLoadStage(std::string_view songId) {
    if (!IsSafeChartFileId(songId)) {
        ENGINE_LOG_WARN("stage id '{}' refused", songId);
        return false;
    }
    // A local static is initialised once, even with calls from several threads, so the types are
    // registered on the first accepted id and not again. A refused id returns before this point.
    static const bool registered = [] {
        MapData::RegisterComponentTypes();
        return true;
    }();
    return registered;
}
} // namespace

std::shared_ptr<engine::res::Template> MapData::LoadTemplate(std::string_view songId) {
    if (!ReadyToLoadStage(songId)) return nullptr;
    return engine::res::Resources::Load<engine::res::Template>("maps/" + std::string(songId));
}

bool MapData::HasTemplate(std::string_view songId) {
    // Repeats the id check directly instead of calling ReadyToLoadStage, so asking about a stage
    // neither logs a refusal nor registers the types.
    return IsSafeChartFileId(songId) && engine::res::Resources::HasTemplate("maps/" + std::string(songId));
}

std::shared_ptr<engine::res::ResourceRequest<engine::res::Template>>
MapData::LoadTemplateAsync(std::string_view songId) {
    // The types are registered here, before the request is made, so the background load doesn't
    // start without them.
    if (!ReadyToLoadStage(songId)) return nullptr;
    return engine::res::Resources::LoadAsync<engine::res::Template>("maps/" + std::string(songId));
}

// ---------------------------------------------------------------------------------------------
// Data

void MapData::describe(engine::res::Fields<MapData>& f) {
    // The keys are what stage files use, and several map to a member with another name:
    // "musicInst" fills musicInstName and "tapArea" fills tapAreaPath. ResolveStageData later
    // turns those names into the references of the same name as the key. Renaming a key breaks
    // existing stage files, while renaming a member doesn't.
    f.Field("characters", &MapData::characters)
        .Field("musicInst", &MapData::musicInstName)
        .Field("musicVoice", &MapData::musicVoiceName)
        .Field("backgroundMusicStart", &MapData::backgroundMusicStartName)
        .Field("backgroundMusicEnd", &MapData::backgroundMusicEndName)
        .Field("noteDatas", &MapData::noteDatas)
        .Field("voiceData", &MapData::voiceData)
        .Field("voiceBpmDeltaBefore", &MapData::voiceBpmDeltaBefore)
        .Field("voiceBpmDeltaAfter", &MapData::voiceBpmDeltaAfter)
        .Field("voiceBpmMaxTime", &MapData::voiceBpmMaxTime)
        .Field("noteMappingData", &MapData::noteMappingDataPath)
        .Field("isYoutubeVideoOnly", &MapData::isYoutubeVideoOnly)
        .Field("videoPlayer", &MapData::videoPlayerPath)
        .Field("animCustomGameOver", &MapData::animCustomGameOverPath)
        .Field("listStartAnimation", &MapData::listStartAnimationPaths)
        .Field("listEndAnimation", &MapData::listEndAnimationPaths)
        .Field("listLoseAnimation", &MapData::listLoseAnimationPaths)
        .Field("tapArea", &MapData::tapAreaPath)
        .Field("perfectArea", &MapData::perfectAreaPath)
        .Field("shortNote", &MapData::shortNotePath)
        .Field("longNote", &MapData::longNotePath)
        .Field("enemyDamage", &MapData::enemyDamage)
        .Field("minHPRemainWhenEnemyDamage", &MapData::minHPRemainWhenEnemyDamage)
        .Field("hpReduceWhenPressWrong", &MapData::hpReduceWhenPressWrong)
        .Field("maxHealth", &MapData::maxHealth)
        .Field("isAllowChangeCharacter", &MapData::isAllowChangeCharacter)
        .Field("mapDataConfig", &MapData::mapDataConfig)
        .Field("mapDataConfigV2", &MapData::mapDataConfigV2)
        .Field("isShowOpNote", &MapData::isShowOpNote)
        .Field("isUsePartnerSection", &MapData::isUsePartnerSection)
        .Field("videoDefaultPosition", &MapData::videoDefaultPosition)
        .Field("cameraWidth", &MapData::cameraWidth);
}

} // namespace game
