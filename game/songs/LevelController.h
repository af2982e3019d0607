#pragma once
// The run-long holder of what is being played: game mode, difficulty, the song list the mode offers,
// the current song in it, the story week, the running scores, the revive count and the per-play
// options the selection screens set. Every screen that starts a song goes through StartGame, and
// every game scene reads the current song and mode from here.
//
// The first LevelController becomes the instance (ins()) and survives scene loads; a copy placed in
// a later scene hands its catalogues over and removes itself.
//
// Index of sections:
//   - Fields
//   - Creation and configuration
//   - Starting a game and the scene of a mode
//   - Current song
//   - Events and mode predicates
//   - Song lists (LevelControllerSongLists.cpp)
//   - Weeks, week graph and unlocks (LevelControllerWeeks.cpp)
//   - Scores (LevelControllerScores.cpp)
//   - Stage preload (LevelControllerMapPreload.cpp)

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/core/modes/GameDifficulty.h"
#include "game/core/modes/GameMode.h"
#include "game/core/objects/Singleton.h"
#include "game/songs/CatalogueRecords.h"
#include "game/songs/SongData.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::res {
class Template;
}

namespace game {

/// Current mode, difficulty, week and song of the run.
class LevelController : public SingletonComponent<LevelController> {
public:
    ENGINE_COMPONENT(LevelController)

    // --- Fields ---

    /// The main catalogue; replaced when the cloud catalogue arrives (PrepareListSong(catalogue)).
    std::shared_ptr<SongData> songData;
    /// The character-test catalogue.
    std::shared_ptr<SongData> songDataCharacterTest;
    /// The catalogue of ad-unlocked songs; may be missing.
    std::shared_ptr<SongData> songDataAds;
    /// The event catalogue; its eventData.eventId names the event.
    std::shared_ptr<SongData> eventSongData;
    /// The songs the current mode offers, copied from the catalogue; currentSongId indexes it.
    std::vector<Song> listSong;
    /// The week graph, one entry per entry of weeksInfo.
    std::vector<WeekRelationship> listWeekRelationships;
    /// One entry per story week that has songs, in week order.
    std::vector<WeekInfo> weeksInfo;
    /// Every catalogue song in story-week order, with unlock prices applied.
    std::vector<Song> listSongBase;
    /// Index of the current song in listSong (a list index, not a song id).
    std::int32_t currentSongId = 0;
    /// Current mode.
    GameMode gameMode = GameMode::FreePlay;
    /// The mode whose rules a challenge is played with.
    GameMode gameModeChallenge = GameMode::FreePlay;
    /// Current difficulty; the configured default once created.
    GameDifficulty gameDifficultMode = GameDifficulty::normal;
    /// Score summed over the songs played since the last StartGame.
    std::int32_t currentScore = 0;
    /// Current story week number.
    std::int32_t currentWeek = 0;
    /// The player plays the opponent's side; cleared when a story or event game starts.
    bool isSwapCharacter = false;
    /// The receptor layout chosen for landscape play.
    bool isSelectTapArea1 = true;
    /// A player-chosen clip the next game plays as its music. Replays keep it; starting another
    /// song (StartGame, NextSong) clears it, so the player's file never leaks into a later game.
    /// Whoever sets it for a game sets it after StartGame.
    engine::audio::AudioClipPtr customAudioClip;
    /// Prefix of the per-event preference keys; empty outside events.
    std::string eventId;
    /// Revives used in the current play.
    std::int32_t numRevival = 0;
    /// Score summed over the songs of the week being played.
    std::int32_t weekScore = 0;
    /// Week number weekScore belongs to; -1 for none.
    std::int32_t weekScoreWeek = -1;
    /// The current story play is a trial of a locked week.
    bool isTryWeek = false;
    /// The song list must be refreshed on the next scene.
    bool needUpdateListSong = false;
    /// In the duel, the player takes side 1.
    bool isSelectPlayer1 = true;
    /// The character chosen in the character-test modes.
    std::int32_t currentCharacterIndex = 0;
    /// The game plays itself; scores are not recorded.
    bool isBotPlay = false;
    /// Custom start of the song in seconds, used when 1 or more.
    std::int32_t startTimeCustom = 0;
    /// Custom end of the song in seconds, used when after the start.
    std::int32_t endTimeCustom = 0;
    /// The custom range and bot play are in force.
    bool isCustomSong = false;
    /// Real time since start-up at which the current song's loading began.
    float timeStartLoadGame = 0.0f;

    /// Set by the running game controller to reload its scene; empty while no game runs. The level
    /// changes (ChangeLevel, ChangeLevelId, ChangeWeek, NextLevel) call it.
    static inline std::function<void()> reloadRunningGame;
    /// Set by the banner service to the number of week banners it holds (extra pages after the last
    /// story week); empty, counting none, while there is no such service.
    static inline std::function<int()> weekBannerCount;
    /// Set by the week-selection screen: true while it is present and active. The stage preload
    /// plays a week's music only then.
    static inline std::function<bool()> isWeekSelectionActive;
    /// The running stage-preload routine.
    engine::RoutineHandle mapPreloadRoutine;

    // --- Creation and configuration ---

    /// The live instance, or null before one exists. Never creates one.
    static LevelController* ins();
    /// Becomes the instance and builds the lists, or hands the catalogues to the instance and goes.
    void Awake() override;
    /// What a loaded remote configuration changes here: the lists, and the default difficulty until
    /// a song has been started (a song already started stays current at its difficulty).
    void OnRemoteConfigLoaded();
    /// gameDifficultMode = GameConfig::DEFAULT_GAME_DIFFICULTY (normal when that is out of range).
    void ApplyDefaultDifficulty();
    /// Deletes the downloaded files of every song of the main and the ads catalogue.
    void ClearAllCachedSongAssets();

    // --- Starting a game and the scene of a mode ---

    /// Removes every "(Clone)" from the id, runs PrepareStartGame, then resets the running and week
    /// scores. The caller sets the difficulty before and loads GetSceneGameName() after.
    void StartGame(GameMode mode, std::string levelId, bool isTryWeek);
    /// Stores the trial flag, resets the revive count, switches mode (rebuilding the list) and makes
    /// the song of that id current (index 0, logged, when it is not in the list). Story and event
    /// modes start the first song of currentWeek for an empty id and clear isSwapCharacter.
    void PrepareStartGame(GameMode mode, const std::string& levelId, bool isTryWeek);
    /// Sets the mode and rebuilds the song list, only when the mode changes.
    void SetGameMode(GameMode mode);
    /// The game scene of the instance's mode; SCENE_GAME when there is no instance.
    static std::string GetSceneGameName();
    /// The challenge scene of the instance's gameModeChallenge.
    static std::string GetSceneGameChallengeName();
    /// The chart suffix of a difficulty ("-easy", "", "-hard", "-hard").
    static std::string GetDifficultyText(GameDifficulty difficulty);
    /// The chart suffix of the current difficulty.
    std::string gameDifficultyText() const;
    /// The trial flag of the current story play.
    bool IsTryWeek() const { return isTryWeek; }

    // --- Current song ---

    // Songs returned by pointer live in listSong and are valid until the list is next rebuilt.

    /// The song at currentSongId; null when the index is outside the list.
    const Song* GetCurrentSong() const;
    /// The first song of listSong with exactly that id; null for none.
    const Song* GetSong(std::string_view id) const;
    /// The song at i mod size for i >= 0; null for a negative index or an empty
    /// list.
    const Song* GetSongByIndex(int i) const;
    /// Index of the first song whose id equals `id`; failing that, of the first whose id contains it;
    /// -1 when none does.
    int GetCurrentSongIndex(std::string_view id) const;
    /// The song after the current one; null at the end of the list.
    const Song* GetNextSong() const;
    /// A uniformly random song of listSong; null for an empty list.
    const Song* SetRandomSong() const;
    /// currentSongId = index, then reloads the running game.
    static void ChangeLevel(int index);
    /// Makes the song of that id current and reloads the running game; index 0 (logged) when absent.
    static void ChangeLevelId(const std::string& id);
    /// ChangeLevelId with the first song of the week.
    static void ChangeWeek(int week);
    /// Steps to the next index and reloads the running game (debug tools).
    static void NextLevel();
    /// Resets the revive count; steps back one song and returns it, or returns null at index 0.
    const Song* PreviousSong();
    /// The song to play after a win, advancing the index and unlocking the next week in story modes;
    /// null when the run of songs ends there.
    const Song* NextSong();
    /// Resets the scores and the revive count; in story modes restarts the week (its first song),
    /// otherwise returns the current song.
    const Song* ReplaySong();
    /// Drops the player's clip (logged when there was one).
    void ClearCustomAudio();
    /// Clears bot play, the custom start and end and the custom-song flag.
    void ResetCustomSong();
    /// Nothing happens at the end of a song here.
    void EndSong() {}
    /// The per-mode form of a song key: shooting and tile-hop keys are prefixed, others unchanged.
    std::string GetSongIdKey(const std::string& key) const;

    // --- Events and mode predicates ---

    /// Enters the event of eventSongData at its stored current week.
    void EnterEventMode();
    /// Back to story mode at week 0, outside any event.
    void QuitEventMode();
    /// eventId is empty or "note-up".
    bool IsDefaultEventID() const;
    /// StoryMode or StoryModeNoteUp.
    bool IsStoryMode() const;
    /// Not StoryMode, Challenge or StoryModeNoteUp.
    bool CanCustomMusicSong() const;
    /// Modes where stage animations must not change health.
    bool IsIgnoreHealthChangeFromTool() const;
    /// Not Food, FreePlayLandscape or FreePlayNoteUpLandscape.
    bool CanShowRecommendAdjustLatencyAudioDialog() const;
    /// FreePlay, FreePlayShottingGame, FreePlayNoteUp or FreePlayLandscape.
    bool CanShowListSongRecommend() const;
    /// Ghost tapping is offered: not the tile-hop or shooting modes, nor challenges played as them.
    bool HasGhostTappingItem() const;
    /// The lucky-star boost is offered: its remote switch ("OLSBT", default 1) is on and the mode
    /// is not the tile hop.
    bool HasLuckyStarBoostItem() const;
    /// Story play outside a trial with GameConfig::CAN_UNLOCK_SONG_BY_STARS on.
    bool CanUnlockSong() const;
    /// needUpdateListSong is set and the scene is neither a main game scene nor the result scene.
    bool CanUpdateNeedSongInScene(std::string_view sceneName) const;

    // --- Song lists ---

    /// Rebuilds listSongBase from songData (prices, week order, week numbers), then listSong.
    void PrepareListSong();
    /// Takes a new main catalogue and rebuilds the lists and the week graph.
    void PrepareListSong(std::shared_ptr<SongData> catalogue);
    /// Rebuilds listSong for gameMode.
    void UpdateListSong();
    /// Takes a new ads catalogue and marks its songs as ads songs.
    void UpdateSongDataAds(std::shared_ptr<SongData> catalogue);
    /// Rebuilds listSong from "weekId:id1,id2,...": the week "all" replaces the list with those
    /// catalogue songs; another week has its songs replaced by them in place. Unknown ids are skipped.
    void ChangeListSongWeek(std::string_view text);
    /// Songs to suggest after `current`: its week's other songs, up to 3 new and 3 hot ones, then
    /// random others up to 10.
    std::vector<Song> GetListSongRecommend(const Song& current) const;

    // --- Weeks, week graph and unlocks ---

    /// One WeekInfo per week number from 0 to GetMaxWeekLocal() that has songs in listSong.
    std::vector<WeekInfo> GetWeekInfos() const;
    /// Rebuilds weeksInfo and listWeekRelationships; weeks without a catalogue entry get the linear
    /// default chain.
    void BuildWeekRelationships();
    /// The songs of listSong with that week number, in list order.
    std::vector<Song> GetWeekSong(int week) const;
    /// As GetWeekSong(week), keeping only songs with vocals in CharacterTestV2.
    std::vector<Song> GetWeekSong(int week, GameMode mode) const;
    /// The songs of listSong with that week id, in list order.
    std::vector<Song> GetWeekSong(std::string_view weekId) const;
    /// As GetWeekSong(weekId); the mode is not used.
    std::vector<Song> GetWeekSong(std::string_view weekId, GameMode mode) const;
    /// The week of the last song of listSong, capped by GameConfig::MAX_WEEK_IN_GAME; 0 for none.
    int GetMaxWeekLocal() const;
    /// GetMaxWeekLocal() plus the week banners shown as pages after the last week.
    int GetMaxWeek() const;
    /// The banner page currentWeek stands on: currentWeek - GetMaxWeekLocal().
    int GetWeekBannerIndex() const;
    /// The singer of the first song of each week below GetMaxWeekLocal() that has songs.
    std::vector<std::string> GetListWeekName() const;
    /// The id of the week with that number; empty when there is none.
    std::string GetWeekIdByWeek(int week) const;
    /// The number of the week with that id; 0 when there is none.
    int GetWeekByWeekId(std::string_view weekId) const;
    /// Ids of the weeks shown after the week.
    static std::vector<std::string> GetNextWeeksId(int week);
    /// The first of GetNextWeeksId, or empty.
    static std::string GetNextWeekId(int week);
    /// Ids of the weeks that clearing the week unlocks.
    static std::vector<std::string> GetNextWeeksIdCanUnlock(int week);
    /// The first of GetNextWeeksIdCanUnlock, or empty.
    static std::string GetNextWeekIdCanUnlock(int week);
    /// Numbers of the weeks shown after the week; [week + 1] when it has no relationship.
    static std::vector<int> GetNextWeeks(int week);
    /// The first of GetNextWeeks; -1 when there is none (after the last week).
    static int GetNextWeek(int week);
    /// Numbers of the weeks that clearing the week unlocks; [week + 1] when it has no relationship.
    static std::vector<int> GetNextWeeksCanUnlock(int week);
    /// The first of GetNextWeeksCanUnlock; -1 when there is none (after the last week).
    static int GetNextWeekCanUnlock(int week);
    /// Unlocks, for the current mode, what clearing the week unlocks and moves the current song to the
    /// first song of the first week unlocked.
    static void CheckAndUnlockNextWeek(int week);
    /// Marks the week unlocked for the mode; nothing when no week has that number.
    void UnlockWeek(int week, GameMode mode);
    /// Writes the week's unlock value for the mode; nothing when no week has that number.
    void SetWeekUnlockStatus(GameMode mode, int week, int value);
    /// Writes the week's completion value for the mode; nothing when no week has that number.
    void SetWeekCompleteStatus(GameMode mode, int week, int value);
    /// Stores the week as the current unlocked week and unlocks every week up to it in both story
    /// modes.
    static void UnlockToWeek(int week);
    /// The stored unlock of the week for the mode; false when no week has that number.
    bool IsWeekUnlocked(GameMode mode, int week) const;
    /// The stored completion of the week for the mode; false when no week has that number.
    bool IsWeekCompleted(GameMode mode, int week) const;
    /// The highest week number unlocked for the mode; 0 when none is.
    int GetMaxWeekUnlocked(GameMode mode) const;
    /// The stored current unlocked week (the note-up one in StoryModeNoteUp).
    static int GetCurrentWeekUnlock();
    /// Stores the current unlocked week (the note-up one in StoryModeNoteUp).
    static void SetCurrentWeekUnlock(int week);
    /// Unlocks the week of the first song in both story modes.
    void UnlockFirstWeek();
    /// In story modes: the current song is the last of its week.
    bool IsClearWeek() const;
    /// Resets the week score and credits the week-clear coins.
    void ClearWeek();
    /// Coins for clearing currentWeek on the current difficulty; 0 with the coin system off.
    int GetCoinBonusWhenClearWeek() const;

    // --- Scores ---

    /// Records a finished song's score in the running and week totals and offers the three high
    /// scores; nothing during bot play.
    void AddScore(int score);
    /// The larger of `score` and the stored best of eventId + key ("mode-story" in story modes).
    int GetHighScore(int score, const std::string& key) const;
    /// One-time move of story week scores from week-number keys to week-id keys.
    void ConvertHighScoreOldToNew();

    // --- Stage preload ---

    /// Makes sure the stage of the first song of currentWeek is loaded (kept in MapPreload), then
    /// calls back true; false when it cannot be loaded. A week without songs calls back true at
    /// once. With isPlayBgMusic the stage's instrumental plays as menu music while the week
    /// selection is up. A preload for another week replaces the running one.
    void LoadMapData(bool isPlayBgMusic, std::function<void(bool)> callback);

private:
    void HandOverTo(LevelController& instance);
    engine::Routine PreloadMapRoutine(Song song, bool isPlayBgMusic, std::function<void(bool)> callback);
    static void PlayPreloadedMusic();
    int IndexOfSongId(std::string_view id) const;
    const WeekInfo* FindWeek(int week) const;
    const WeekRelationship* RelationshipOf(int week) const;
    std::vector<const WeekInfo*> NextWeekInfos(int week, bool canUnlock) const;
    std::vector<int> NextWeekNumbers(int week, bool canUnlock) const;
    const Song* FindCatalogueSong(std::string_view id) const;

    static inline engine::Ref<LevelController> instance_;
    std::shared_ptr<engine::res::Template> mapPreloadTemplate_; // keeps MapPreload's stage alive
    bool gameStarted_ = false;                                  // a song was started in this run
};

} // namespace game
