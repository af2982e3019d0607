#pragma once
// The stage of one song: its singers and their roles, the instrumental and vocal clips, the chart
// texts per difficulty and the voice chart, the note-mapping asset, the health rules and the
// per-difficulty tuning. A stage is a template loaded from "maps/" + song id: a JSON object tree
// whose root carries a "MapData" component and whose children carry "Character" components, e.g.
//
//   {"name": "tutorial",
//    "components": [{"type": "MapData",
//                    "characters": {"myPlayer": "bf", "opPlayer": "dad"},
//                    "musicInst": "tutorial_Inst", "musicVoice": "tutorial_Voices",
//                    "noteDatas": ["Level/tutorial-easy", "Level/tutorial", "Level/tutorial-hard"],
//                    "noteMappingData": "mappings/tutorial", "maxHealth": 20}],
//    "children": [{"name": "bf", "components": [{"type": "Character", "isHeroPrefab": true}]},
//                 {"name": "dad", "components": [{"type": "Character"}]}]}
//
// Clip names resolve to "MusicData/" + name among the packaged resources, then in the data folder;
// chart texts and the mapping asset are resource paths. They are resolved when the stage copy
// wakes up; fields set in code (stages built by a scene function) are kept as they are.

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/res/AssetRef.h"
#include "engine/res/Fields.h"
#include "engine/res/ResourceRequest.h"
#include "engine/res/Template.h"
#include "engine/res/TextAsset.h"
#include "game/songs/BPMTick.h"
#include "game/songs/BoxBaseData.h"
#include "game/songs/ChartNoteMapping.h"
#include "game/songs/MapDataConfig.h"
#include "game/songs/MapDataConfigV2.h"
#include "game/songs/NoteMappingData.h"
#include "game/songs/Singer.h"
#include "game/songs/SingerList.h"
#include "game/songs/StageCharacterNames.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The stage component of one song.
class MapData : public engine::Component {
public:
    ENGINE_COMPONENT(MapData)

    // Characters ----------------------------------------------------------------------------------
    /// The player-side singer.
    engine::Ref<Singer> myPlayer;
    /// The opponent singer.
    engine::Ref<Singer> opPlayer;
    /// The partner; may be none.
    engine::Ref<Singer> partnerPlayer;
    /// All player-side singers (for tagged notes).
    std::vector<engine::Ref<Singer>> myPlayers;
    /// All opponent singers.
    std::vector<engine::Ref<Singer>> opPlayers;
    /// All partner-role characters.
    std::vector<engine::Ref<Singer>> partnerPlayers;
    /// Data: the object paths of the characters above, resolved when the stage wakes up.
    StageCharacterNames characters;
    /// The player-side singer chosen last by GetPlayers or put in place by a change; none at first.
    engine::Ref<Singer> activeMyPlayer;
    /// Likewise for the opponent.
    engine::Ref<Singer> activeOpPlayer;
    /// Likewise for the partner.
    engine::Ref<Singer> activePartnerPlayer;

    // Scene objects and templates wired by the stage's scene code --------------------------------
    /// Template of the judgement text effect.
    engine::Ref<engine::GameObject> textScoreBonusEffect;
    /// Intro, win and lose animation objects.
    std::vector<engine::Ref<engine::GameObject>> listStartAnimation, listEndAnimation, listLoseAnimation;
    /// Data: where those come from, as stage files name them: a path among the stage's children
    /// (the object waits hidden until its sequence plays it), else a template's resource path (a
    /// hidden copy is made beside the stage).
    std::vector<std::string> listStartAnimationPaths, listEndAnimationPaths, listLoseAnimationPaths;
    /// Objects that react to beats.
    std::vector<engine::Ref<engine::GameObject>> listTick;
    /// The stage's receptor rows, note boxes and touch effect; none for the skin's own.
    engine::Ref<engine::GameObject> tapArea, perfectArea, shortNote, longNote, tapEffect;
    /// Data: where the stage's own rows and note boxes come from: a path among the stage's
    /// children, else a template's resource path; empty for the game's own.
    std::string tapAreaPath, perfectAreaPath, shortNotePath, longNotePath;
    /// The templates those came from, held while the stage lives.
    std::vector<std::shared_ptr<engine::res::Template>> ownNoteTemplates;
    /// The stage's video surface; may be none.
    engine::Ref<engine::GameObject> videoPlayer;
    /// Path of the video surface among the stage's children, as stage files name it.
    std::string videoPlayerPath;
    /// Path of the stage's own game-over animation among its children, as stage files name it.
    std::string animCustomGameOverPath;
    /// Stage-specific game-over animation, mod loader, health bar, time bar, food list and intro.
    engine::Ref<engine::GameObject> animCustomGameOver, allModLoader, healthBarCustom, timeBarCustom, food,
        introAsset;

    // Audio and charts ----------------------------------------------------------------------------
    /// Instrumental and vocal tracks; null when the stage carries none.
    engine::audio::AudioClipPtr musicInst, musicVoice;
    /// Music before and after the song.
    engine::audio::AudioClipPtr backgroundMusicStart, backgroundMusicEnd;
    /// Data: audio file names of the four clips above ("tutorial_Inst").
    std::string musicInstName, musicVoiceName, backgroundMusicStartName, backgroundMusicEndName;
    /// Chart texts indexed by difficulty (resource paths; an empty path is an absent entry).
    std::vector<engine::res::AssetRef<engine::res::TextAsset>> noteDatas;
    /// The voice chart; may be unset.
    engine::res::AssetRef<engine::res::TextAsset> voiceData;
    /// Beats before a main note within which voice notes belong to it; -1 = the default.
    float voiceBpmDeltaBefore = -1.0f;
    /// Beats after; -1 = the default.
    float voiceBpmDeltaAfter = -1.0f;
    /// The longest sung note, in beats.
    float voiceBpmMaxTime = 2.0f;
    /// The note-mapping asset; may be none.
    std::shared_ptr<NoteMappingData> noteMappingData;
    /// Data: resource path of the note-mapping asset.
    engine::res::AssetRef<NoteMappingData> noteMappingDataPath;

    // Rules and tuning ----------------------------------------------------------------------------
    /// The stage's video comes only from the video-site player.
    bool isYoutubeVideoOnly = false;
    /// Damage of opponent notes.
    float enemyDamage = 0.0f;
    /// Health that opponent damage never goes below.
    std::int32_t minHPRemainWhenEnemyDamage = 0;
    /// Damage of a wrong touch.
    std::int32_t hpReduceWhenPressWrong = 1;
    /// Maximum health; below 1 the configured default.
    std::int32_t maxHealth = 0;
    /// The player's character skins may replace this stage's singers.
    bool isAllowChangeCharacter = true;
    /// Per-difficulty tuning.
    MapDataConfig mapDataConfig;
    /// Per-difficulty tuning, second set.
    MapDataConfigV2 mapDataConfigV2;
    /// Opponent notes are shown.
    bool isShowOpNote = true;
    /// Partner sections are sung by the partner.
    bool isUsePartnerSection = false;
    /// World position of videoPlayer at start.
    engine::Vec3 videoDefaultPosition;
    /// Camera width in world units; -1 = the default.
    float cameraWidth = -1.0f;

    // Properties ----------------------------------------------------------------------------------
    /// activeMyPlayer when set, else myPlayer.
    Singer* CurrentMyPlayer() const;
    /// activeOpPlayer when set, else opPlayer.
    Singer* CurrentOpPlayer() const;
    /// activePartnerPlayer when set, else partnerPlayer.
    Singer* CurrentPartnerPlayer() const;
    /// The mapping asset's offset in milliseconds; 0 without an asset.
    float DataOffsetTime() const;
    /// cameraWidth when above 0, else the configured default.
    float CameraWidth() const;
    /// The stage has a fourth chart text.
    bool HasHellDifficulty() const;
    /// voiceBpmDeltaBefore when above 0, else the configured default.
    float VoiceBpmBefore() const;
    /// voiceBpmDeltaAfter when above 0, else the configured default.
    float VoiceBpmAfter() const;
    /// A voice chart and a player or opponent singer with voice.
    bool HasVoicePlayer() const;
    /// A voice chart and both singers with voice.
    bool HasBothVoicePlayer() const;

    // Queries -------------------------------------------------------------------------------------
    /// The player-side singers carrying the tag; myPlayer alone when the tag is empty or none does.
    SingerList GetMyPlayer(const std::string& tag) const;
    /// The same over the opponents.
    SingerList GetOpPlayer(const std::string& tag) const;
    /// The same over the partners.
    SingerList GetPartnerPlayer(const std::string& tag) const;
    /// The three lists joined; myPlayer alone when they are empty.
    SingerList GetPlayer(const std::string& tag) const;
    /// The singers of a note by its section and side; the first becomes the side's active singer.
    /// Asked on every hit, so the list is built without a heap allocation.
    SingerList GetPlayers(const BoxBaseData& note);

    // Character swaps -----------------------------------------------------------------------------
    /// Exchanges the two sides: roles, main singers, active singers and lists.
    void SwapCharacter();
    /// Exchanges the places (parent, foot position, sorting order, scale) of two characters.
    static void SwapCharacter(Singer& a, Singer& b, bool useSelectionScale);
    /// Makes the object's character the player's singer (the opponent's slot while the roles are
    /// swapped) and lists it with the beat ticker. False, and nothing changes, without an object or
    /// a Singer on it; the game runs it only while playing and then redraws the health bar.
    bool ChangeMyPlayerInMap(engine::GameObject* object, bool isSwapCharacter, BPMTick* beatTicker);
    /// The mirror image for the opponent's singer.
    bool ChangeOpPlayerInMap(engine::GameObject* object, bool isSwapCharacter, BPMTick* beatTicker);
    /// The same for the partner (no health-bar redraw needed).
    bool ChangePartnerInMap(engine::GameObject* object, BPMTick* beatTicker);
    /// True when the character's sprite object exists and is its direct child; logs otherwise.
    static bool IsValidCharacterFormat(const Singer& character);
    /// Gives `target` the look and settings of `source` while `target` keeps its place on its
    /// stage: sprite name and animations, scale by the selection ratio, every public field, the
    /// foot marker's offset and the facing of `direction`. `source` is left next to `target`
    /// under the same parent; the caller removes it.
    static void ChangeCharacterInfo(Singer& target, Singer& source, CharacterType direction);

    // Lyrics --------------------------------------------------------------------------------------
    /// Switches off every active lyric display (TextAnimation) on the stage and its children.
    void DisableAllInGameTextAnimation();

    // Chart and audio access ----------------------------------------------------------------------
    /// The chart texts by difficulty as the chart loader takes them (absent entries empty).
    std::vector<std::optional<std::string>> GetNoteDataTexts() const;
    /// The voice chart's text, when the stage has one.
    std::optional<std::string> GetVoiceDataText() const;
    /// The note mapping the chart loader applies; none without a mapping asset.
    std::optional<ChartNoteMapping> GetChartNoteMapping() const;

    // Other ---------------------------------------------------------------------------------------
    /// Moves videoPlayer back to videoDefaultPosition.
    void ResetVideoPlayerPositionToDefault();
    /// Turns the data names (characters, clips, mapping) into references where none is set yet.
    void ResolveStageData();

    /// Resolves the stage data.
    void Awake() override;
    /// Empties the mapping's run-time rules and remembers the video position.
    void Start() override;

    /// Registers the stage component type "MapData" for JSON templates; the characters' type
    /// ("Character") comes from the Singer implementation, registered with the game's scenes.
    static void RegisterComponentTypes();
    /// The stage template of a song ("maps/" + song id); null when the id is unsafe or the stage
    /// is missing.
    static std::shared_ptr<engine::res::Template> LoadTemplate(std::string_view songId);
    /// True when LoadTemplate would find a stage (it logs nothing either way).
    static bool HasTemplate(std::string_view songId);
    /// LoadTemplate in the background; null (no request) when the id is unsafe.
    static std::shared_ptr<engine::res::ResourceRequest<engine::res::Template>>
    LoadTemplateAsync(std::string_view songId);
    /// A clip by its audio file name: packaged "MusicData/" + name, else the data folder's; null
    /// when neither exists or it cannot be decoded.
    static engine::audio::AudioClipPtr LoadStageClip(std::string_view fileName);

    /// The data fields of a stage.
    static void describe(engine::res::Fields<MapData>& f);
};

} // namespace game
