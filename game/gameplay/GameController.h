#pragma once
// The controller of one song in the game scene: it loads the stage, the chart and the audio, counts
// down into play, spawns and scrolls the notes, judges touches, keeps score, combo, accuracy and
// health, and ends the song in a win (the result scene) or a loss. Mode variants derive from it and
// override its virtual operations by name.
//
// Its definitions are split by concern:
//   GameController.cpp           start-up, countdown, pause and resume, destruction, match record
//   GameControllerLoop.cpp       frame step, song time, scroll speed, re-placement, seeking
//   GameControllerSpawning.cpp   note spawning, box pools, per-difficulty values, game stats
//   GameControllerTouch.cpp      touch handling and hit tests
//   GameControllerJudgement.cpp  judgement, score, combo, accuracy, true presses
//   GameControllerHealth.cpp     misses, wrong taps, damage, position tests
//   GameControllerTapArea.cpp    tap-area layout, note delay, receptor animations, touch effects
//   GameControllerLoading.cpp    the loading sequence, character skins, camera fit
//   GameControllerAnimations.cpp the stage's intro, end and lose sequences
//   GameControllerEnd.cpp        end of song, results, coins, finished-game activities
//   GameControllerGameOver.cpp   game over and revival
//   GameControllerCamera.cpp     camera focus and zoom
//
// Time model: a note of chart time T reaches the perfect line when the music time is T + D, D being
// the configured offsets plus (note delay + stage data offset) / 1000; it spawns timeMoving seconds
// earlier. The note container sits at boxSpeed x playTime below the origin; a box sits at
// (GetTimingOffset() + T) x boxSpeed above the lane spawn height inside it.

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Signal.h"
#include "engine/gfx/Camera.h"
#include "engine/res/Template.h"
#include "engine/routine/Routine.h"
#include "engine/tween/TweenHandle.h"
#include "game/core/objects/SceneObjectPool.h"
#include "game/core/records/MatchRecorder.h"
#include "game/core/records/Song.h"
#include "game/gameplay/GameResultType.h"
#include "game/gameplay/GameState.h"
#include "game/gameplay/HealthBar.h"
#include "game/gameplay/SceneController.h"
#include "game/gameplay/TapAreaController.h"
#include "game/gameplay/TouchEffectPools.h"
#include "game/gameplay/events/NoteEventItem.h"
#include "game/gameplay/skills/SkillContainerController.h"
#include "game/gameplay/skills/Skills.h"
#include "game/presentation/GameUI.h"
#include "game/presentation/ImageAnimate.h"
#include "game/presentation/Judgement.h"
#include "game/presentation/TextScoreBonusEffect.h"
#include "game/songs/IMusicHost.h"
#include "game/songs/LevelData.h"
#include "game/songs/MapData.h"
#include "game/songs/MusicController.h"
#include "game/songs/Singer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

class BoxBase;
class GameHealthChangeEventHandler;
class NoteThemeData;
class MusicTimeBar;

/// The tap line's height with the player's default choice while the bottom banner covers
/// `bannerShareOfHeight` of the screen: a little above the banner's top edge, in world units.
float BannerTopTapHeight(float bannerShareOfHeight, float orthographicSize);

/// The game scene's controller.
class GameController : public SceneController, public IMusicHost, public IAutoPlaySkillObject {
public:
    /// A scene's controller is built by its scene, never copied: Instantiate makes no copy of it.
    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }

    // --- Constants ---
    static constexpr int SCORE_NOTE_SINGLE = 1;
    static constexpr int SCORE_NOTE_BONUS = 5;
    static constexpr int NUMBER_NOTE_BONUS = 150;
    static constexpr int NUMBER_NOTE_GEN_BEFORE = 5;
    static constexpr int TOTAL_NOTE_ABS_PER_SONG = 400;
    static constexpr int NEXT_ROUND_STATE = 1;
    static constexpr int NEXT_BONUS_TIME = 2;
    static constexpr int PREVIEW_MODE = 99;
    /// Height from which a box is a hold note.
    static constexpr float DEFAULT_BOX_SIZE_OF_NOTE_SINGLE = 2.8f;
    static constexpr float TIME_CHECK_GEN_NOTE = 0.2f;
    static constexpr float TIME_RESET_DELAY = 0.25f;
    /// Score base of a PERFECT, and the scores of a GOOD and a COOL.
    static constexpr int SCORE_TOUCHED_PERFECT = ::game::SCORE_TOUCHED_PERFECT;
    static constexpr int SCORE_TOUCHED_GOOD = ::game::SCORE_TOUCHED_GOOD;
    static constexpr int SCORE_TOUCHED_COOL = ::game::SCORE_TOUCHED_COOL;
    /// Lane half-width of the strict and of the loose hit test (world units).
    static constexpr float LANE_HALF_WIDTH = 0.79f;
    static constexpr float LANE_HALF_WIDTH_LOOSE = 0.79f + 0.3f;

    // --- Statics ---
    /// While set, health damage is ignored (a developer switch).
    static inline bool notDie = false;
    /// The controller of the running game scene; empty once it is gone.
    static inline engine::Ref<GameController> THIS;
    /// Switch and index of the character-change debug operation.
    static inline bool debugRandomCharacter = false;
    static inline int debugCharacterIndex = 0;

    // --- Pools ---
    /// Pools of short and long boxes without a tag (set by initGame).
    std::shared_ptr<SceneObjectPool> boxSquarePool, boxSquareLongPool;
    /// Touch-effect pools by effect id.
    TouchEffectPools touchEffectPoolHash;
    /// Pools of tagged boxes: key = tag, or tag + "-long" for the long form.
    std::map<std::string, std::shared_ptr<SceneObjectPool>> specialBoxPoolHash;
    /// Pool of judgement texts.
    std::shared_ptr<SceneObjectPool> textTouchEffPool;

    // --- Scene objects (wired by the scene) ---
    /// Parent of the scrolling boxes.
    engine::Ref<engine::GameObject> boxsContainer;
    /// Default box templates, short and long.
    engine::Ref<engine::GameObject> boxSquarePrefab, boxSquareLongPrefab;
    /// Default touch effect.
    engine::Ref<engine::GameObject> touchEffectPrefab;
    /// Spawn point of each of the four lanes.
    std::vector<engine::Ref<engine::GameObject>> defaulBoxPos;
    /// The scene camera.
    engine::Ref<engine::gfx::Camera> mainCamera;

    // --- Play ---
    GameState gameState = GameState::PREPARING;
    int score = 0;
    /// Index of the next chart note to spawn (spawned or dropped so far).
    int nextNoteIndex = 0;
    int boxInScreenCount = 0;
    /// Boxes that passed the line, and the player's among them (the base of top and perfect percent).
    int boxPassCount = 0;
    int playerBoxPassCount = 0;
    /// Boxes touched or held during the previous frame.
    std::vector<engine::Ref<engine::GameObject>> heldBoxes;
    /// Game-speed factor.
    float gameSpeed = 1.0f;
    /// Current scroll speed (world units per second).
    float boxSpeed = 0.0f;
    /// Seconds a note travels from its spawn point to the perfect line.
    float timeMoving = 1.0f;
    /// Distance from the spawn height to the perfect line.
    float distanceMoving = 0.0f;
    /// The box hit by the last began touch.
    engine::Ref<engine::GameObject> lastTouchedBoxObject;
    /// The last ordinary box spawned.
    engine::Ref<engine::GameObject> lastBoxTransform;
    /// Clock of the PLAYING state.
    float currentTimeMusic = 0.0f;
    /// currentTimeMusic must pass it before notes move.
    int timeWaitBeforStart = 4;
    /// startGame has run in this scene.
    bool isGameStarted = false;
    /// Song clock and audio.
    engine::Ref<MusicController> musicController;
    /// Bottom (exit) and top lines of the playfield.
    engine::Ref<engine::GameObject> bottom1Transform, topTransform;
    /// Receptor rows; the second serves two-sided layouts and may be none.
    engine::Ref<engine::GameObject> tTapArea, tTapArea2;
    /// Default receptor object.
    engine::Ref<engine::GameObject> gDefaultTapArea;
    /// The perfect line.
    engine::Ref<engine::GameObject> perfectArea;
    /// Judgement text used when the stage has none.
    engine::Ref<TextScoreBonusEffect> defaultTextScoreBonusEffect;
    /// Threshold height shared with the note boxes.
    float safePositionY = 1000.0f;
    /// Id of the song being played.
    std::string songID = "jack_em-gi-oi";
    /// Per-lane press effects of the two rows.
    std::vector<engine::Ref<ImageAnimate>> listTouchEffect, listNoteTargetEffect;
    /// Receptor sets of the two rows; none when a row has no animator.
    engine::Ref<TapAreaController> tapAreaController, tapAreaController2;
    /// Stage root; focus and zoom move and scale it.
    engine::Ref<engine::GameObject> background;
    /// The player's health bar.
    engine::Ref<HealthBar> healthBar;
    /// The row of the player's character skills; none when the scene has no such row.
    engine::Ref<SkillContainerController> skillContainer;
    /// The song progress bar; replaced by a stage's custom one.
    engine::Ref<MusicTimeBar> timeBar;
    /// In-game HUD.
    engine::Ref<GameUI> gameUI;
    /// The stage of the song (set by the loading sequence).
    engine::Ref<MapData> mapData;
    /// No intro, end or lose sequence is running; startGame requires it.
    bool isAnimationDone = false;
    /// The running animation sequence.
    engine::RoutineHandle animationRoutine;
    /// The list of the running sequence.
    std::vector<engine::Ref<engine::GameObject>> playingAnimations;
    /// Called when a sequence completes or is skipped.
    std::function<void()> onAnimationsFinished;
    /// Judgement counts.
    int missCount = 0, perfectCount = 0, goodCount = 0, coolCount = 0, badCount = 0;
    /// The song's chart sides are swapped.
    bool isDataSwap = false;
    /// Time since the camera focus last changed, and the period of the automatic switch.
    float focusElapsed = 0.0f;
    float focusInterval = 0.0f;
    /// Character the camera is on.
    engine::Ref<Singer> focusedCharacter;
    /// Raised when a box is touched.
    engine::Signal<BoxBase*> onTouchBox;
    /// Raised on a miss or a wrong tap (with no box).
    engine::Signal<BoxBase*> onMissOrWrongTapBox;
    /// Focus changes are suppressed.
    bool isFocusLocked = false;
    /// Opponent notes use the player's sprites.
    bool opNoteSameWithPlayer = false;
    /// Touches are handled only while set.
    bool canTouchedNote = true;
    /// No damage while the song time is below it.
    float unDyingUntil = 0.0f;
    /// Camera size fitted to the stage; stage x scale at load; stage zoom last set.
    float baseCameraSize = 0.0f, baseMapScale = 0.0f, currentMapScale = 0.0f;
    /// The record of this game.
    std::shared_ptr<MatchRecorder> matchRecorder = std::make_shared<MatchRecorder>();
    /// Scene flags: notes travel upwards; the scene is the two-player duel.
    bool isNoteDownToUp = false;
    bool isTwoRallekMode = false;
    /// Receptor line heights wanted before screen scaling.
    float tapAreaPositionY = 0.0f, tapArea2PositionY = 0.0f;
    /// Base scroll speed (copied by LoadConfig).
    float baseBoxSpeed = 0.0f;
    /// Per-difficulty values (ApplyDifficultyConfig).
    float heroDamageReceivedRatio = 0.0f, minTimeBetweenTwoNote = 0.0f, minTimeBetweenTwoSpecialNote = 0.0f,
          maxHealth = 0.0f, damageReceivedWhenMissNote = 0.0f, damageReceivedWhenPressWrongNote = 0.0f,
          hpBonusByLongNoteRatio = 1.0f;
    /// The player's note delay (ms).
    float noteTimeDelay = 0.0f;
    /// The song ends by loading the home scene.
    bool returnHomeAfterSong = false;
    /// New to old camera-size ratio.
    float screenRatio = 0.0f;
    /// Speeds of the stage animators saved at pause.
    std::vector<std::pair<engine::Ref<engine::anim::Animator>, float>> pausedAnimatorSpeeds;
    /// The loading sequence has finished.
    bool isLoadDone = false;
    /// World position and scale of the judgement text.
    engine::Vec3 scoreTextPosition{};
    engine::Vec3 scoreTextScale{1, 1, 1};
    /// Intro animations to play before the song; none until chosen.
    std::optional<std::vector<engine::Ref<engine::GameObject>>> introAnimations;
    /// Id of the custom stage in use, or "default-map".
    std::string customMapId;
    /// The stage of another song is used.
    bool isUseCustomMap = false;
    /// Start of the last player note spawned, and its end.
    float lastPlayerNoteTime = -10.0f, lastOpNoteEndTime = -10.0f;
    /// Per lane: start and length of the last player note, and its box.
    std::array<float, 4> laneLastNoteStart{-10, -10, -10, -10};
    std::array<float, 4> laneLastNoteLength{-10, -10, -10, -10};
    std::array<engine::Ref<BoxBase>, 4> laneLastBox{};
    /// Start time of the last special note of each tag.
    std::map<std::string, float> lastNoteTimeByTag;
    /// Song time used to spawn and move notes; time that notes have been scrolling.
    float songTime = 0.0f, playTime = 0.0f;
    /// Objects whose area blocks began touches, and releases.
    std::vector<engine::Ref<engine::GameObject>> preventTouchDownObjects, preventTouchUpObjects;
    /// Last box spawned; boxes are chained through it.
    engine::Ref<BoxBase> lastCreatedBox;
    /// Background load of the next scene, activation held.
    std::shared_ptr<engine::SceneLoadOperation> nextSceneLoad;
    int combo = 0;
    /// Sorting order of the next judgement text.
    int textEffectOrder = 120;
    /// The running countdown.
    engine::RoutineHandle countdownRoutine;
    /// Seconds left before the music starts.
    float leadInRemaining = 0.0f;
    /// Note-driven focus: level time of the last change and the side it chose.
    float lastFocusChangeTime = 0.0f;
    bool isFocusOnOpponent = true;
    /// Object focus.
    bool isFocusingObject = false, hasSavedCameraPose = false;
    engine::Ref<engine::GameObject> focusObject;
    float focusObjectTime = -1.0f, focusObjectElapsed = 0.0f;
    engine::Vec3 savedCameraPosition{}, savedCameraLocalPosition{};
    /// The start zoom has played in this scene.
    bool isStartZoomDone = false;
    /// Box of the last successful player hit.
    engine::Ref<BoxBase> lastHitBox;

    // --- Overridable operations, in their declared order ---
    /// Creation step: registers THIS.
    void Awake() override;
    /// Chooses the intro list and starts the intro sequence.
    virtual void StartIntroAnimations();
    /// Swaps in the stage's custom time bar; empty here.
    virtual void ApplyCustomTimeBar();
    /// Neutralises the chart's touched-note and missed-note events; empty here.
    virtual void IgnoreNoteGenerationEvents();
    /// End of the intro: marks the animations done and starts the song.
    virtual void StartIntroAfterLoad();
    /// Tints the two halves of the health bar with the characters' colours.
    virtual void LoadCustomCharacterHealthBar(Singer* player, Singer* opponent);
    /// Fills the results and loads the result scene (or the home scene after a first-play song).
    virtual void GoToResultScreen(GameResultType result);
    /// The box has reached the perfect line (notifies OnBoxTriggerPrefectLine).
    virtual bool isTriggerPerfect(BoxBase& box);
    /// Notes rise or the scene is the duel.
    virtual bool HasSecondTapArea() const;
    /// Applies the selected touch-effect skin.
    virtual engine::Routine LoadCustomTouchEffectCor();
    /// Places the container at playTime and every active box at its time.
    virtual void RepositionBoxesToTime();
    /// Revives the player and rewinds the song.
    virtual void Revival(bool halfHealth);
    /// Seconds added to a note's start time when its box is placed.
    virtual float GetTimingOffset() const;
    /// After the end animations: on to the results.
    virtual void FinishSongFlow();
    /// Judges the box, counts, combos and shows the judgement text.
    virtual Judgement PlayBoxTouchedEffectText(BoxBase& box);
    /// The press (miss) animation of a lane.
    virtual void PlayTouchAnimMiss(int lane, bool secondRowToo);
    /// The container a box is parented to.
    virtual engine::GameObject* GetBoxsContainer(bool downToUp) const;
    /// The per-frame touch step.
    virtual void HandleTouch();
    /// Hook for a missed box, for the duel; empty here.
    virtual void HandleMissNote(BoxBase& box);
    /// The lane spawn points.
    virtual const std::vector<engine::Ref<engine::GameObject>>& GetDefaultBoxPos(bool downToUp,
                                                                                 bool isOpponent) const;
    /// The game-over screen (or the revival offer without one).
    virtual void ShowGameOverScreen();
    /// Moves the receptor rows to their heights over `duration`.
    virtual void UpdateTapAreaPosition(float duration);
    /// Hook at the end of a successful hold, for the mode variants; empty here.
    virtual void HandleEndTouchSuccessNote(BoxBase& box);
    /// Ends a box's touch.
    virtual void ReleaseHeldBox(BoxBase* box, int touchIndex);
    /// Rolls the gacha items a win grants; empty here.
    virtual void RollGachaRewards(GameResultType result);
    /// Starts the held animation of a lane.
    virtual void StartLoopTouchAnim(int lane, bool secondRowToo);
    /// Fits the camera to the stage and scales the playfield.
    virtual void FitCameraToStage();
    /// Puts the selected opponent skin in place.
    virtual engine::Routine LoadOpponentSkinCor(engine::Ref<MapData> replacedStage);
    /// Whether the point lies strictly inside any object's bounds.
    virtual bool IsPointInAnyBox(const std::vector<engine::Ref<engine::GameObject>>& objects,
                                 engine::Vec3 point) const;
    /// Moves the stage so that the object is centred and follows it.
    virtual void FocusObject(engine::GameObject* object);
    /// Raises onTouchBox.
    virtual void OnTouchedBox(BoxBase* box);
    /// Miss damage back to the stage's rule for the difficulty.
    virtual void ResetHpReduceWhenMissNote(int difficulty);
    /// The intro sequence.
    virtual engine::Routine PlayIntroAnimationsCor();
    /// Note-driven focus switch.
    virtual void CheckFocusCharacterChange(BoxBase& box);
    /// A new record of the game.
    virtual std::shared_ptr<MatchRecorder> CreateMatchRecorder(const std::string& songId, int week,
                                                               const std::string& weekId, int difficulty);
    /// Notes rise or the scene is the duel.
    virtual bool IsHasNoteDownToUp() const;
    /// Destruction: tweens, music controller, automatic play.
    void OnDestroy() override;
    /// The start zoom, once per scene.
    virtual engine::Routine StartZoomCor();
    /// Feeds a held long box.
    virtual void UpdateLongBoxHold(BoxBase& box, int touchIndex, engine::Vec3 point);
    /// The box is at or below the bottom line.
    virtual bool isTriggerEnterBottom1(const BoxBase& box) const;
    /// Frame step: clocks, spawning, scrolling, end check, focus switch, touches.
    void Update() override;
    /// Opponent notes use the player's sprites.
    virtual bool IsOpNoteSameWithPlayer() const;
    /// The coins of a result.
    virtual int ComputeCoinBonus(GameResultType result);
    /// The box is past the touch area (missed).
    virtual bool IsBoxPassTouchArea(const BoxBase& box) const;
    /// Side effects of a correct press.
    virtual void TruePressButton(bool isOpponent);
    /// A wrong tap.
    virtual void MissPressButton(int lane, bool downToUp);
    /// Pushes the health share to the stage's health handlers; empty here.
    virtual void OnUpdateHealthBar();
    /// Moves the stage so that the character is centred, or home for none.
    virtual void FocusCharacter(Singer* character);
    /// Recycles (false) or destroys (true) the boxes and resets the spawn state.
    virtual void ResetBoxPools(bool destroy);
    /// Pushes a SongFinishedActivity with the record.
    virtual void PushSongFinishedActivity();
    /// The end sequence.
    virtual engine::Routine PlayEndAnimationsCor();
    /// Finishes the running sequence quickly.
    virtual void SkipAnimation();
    /// Applies the selected health-bar skin.
    virtual engine::Routine LoadCustomHealthBarCor(engine::Ref<MapData> stage);
    /// The box is within OUT_BOX_RANGE of the perfect line.
    virtual bool IsBoxTouchLine(const BoxBase& box) const;
    /// Resumes a paused game (from PAUSE only).
    virtual void ResumeGame();
    /// Swaps the stage's characters when the player plays the other side.
    virtual void ApplyCharacterSwap(const Song& song);
    /// The common part of a miss and a wrong tap.
    virtual void ApplyMissDamage(int lane, int damage, const std::string& tag);
    /// Empty-lane press, lucky item or wrong tap.
    virtual void HandleLanePress(float x, float y, const std::vector<engine::Ref<engine::GameObject>>& found);
    /// The record of this game.
    virtual std::shared_ptr<MatchRecorder> GetMatchRecorder() const;
    /// Puts the selected partner skin in place.
    virtual engine::Routine LoadPartnerCor(engine::Ref<MapData> replacedStage);
    /// Applies the selected note skin.
    virtual engine::Routine ApplyNoteSkinCor();
    /// The loading sequence.
    virtual engine::Routine LoadGameCor(Song song);
    /// Creates and prewarms the box, judgement-text and touch-effect pools.
    virtual void InitBoxPools();
    /// Hook for the mode variants: the level is ready; empty here.
    virtual void OnLevelLoaded();
    /// The game is lost: results with LOSE.
    virtual void gameOver();
    /// Replaces the receptor rows by a copy of `templ`.
    virtual void ChangeTapArea(engine::GameObject* templ);
    /// Health effect of a touched box.
    virtual void HandleTouchSuccessNote(BoxBase& box);
    /// Jumps the song forward by `seconds`.
    void SkipTime(float seconds) override;
    /// The perfect line for a note direction.
    virtual engine::Transform* GetPerfectArea(bool downToUp) const;
    /// The stage's damage, health and spacing values for a difficulty.
    virtual void ApplyDifficultyConfig(int difficulty);
    /// Leaves the game for the menus.
    virtual void GoToHome();
    /// listTouchEffect.
    virtual const std::vector<engine::Ref<ImageAnimate>>& GetListTouchEffect() const;
    /// Empties the intro list and the stage's end and lose lists.
    virtual void ClearAnimationLists();
    /// The whole box is below the bottom line.
    virtual bool isTriggerExitBottom1(const BoxBase& box) const;
    /// Applies the selected combo-text skin.
    virtual engine::Routine LoadCustomComboTextCor(engine::Ref<MapData> stage);
    /// Hook for the mode variants: the stage was taken; empty here.
    virtual void OnMapDataLoaded(MapData* stage);
    /// Called with every stage the controller loads, before its animations start: the scenes add
    /// what the road of the song brings (story dialogues, the tutorial's hints).
    static inline std::function<void(GameController&, MapData&)> onStageLoaded;
    /// Tap-area height, base speed and note delay.
    virtual void LoadConfig();
    /// Direction handed to a touch effect (0 here).
    virtual int GetTouchEffectDirection(const BoxBase& box) const;
    /// Credits the song's coins.
    virtual void AwardSongCoinBonus(GameResultType result);
    /// The tap animation of a lane.
    virtual void PlayTouchAnim(int lane, bool secondRowToo);
    /// A fresh game on the same scene.
    virtual void ResetGameStats();
    /// Restores the stage's media when play starts or resumes.
    virtual void ResumeStageMedia();
    /// A player note passed untouched.
    virtual void MissNote(int lane, int damage, const std::string& tag);
    /// Starts loading the game scene with activation held back.
    virtual void StartLoadNextLevel();
    /// A began touch hits a box.
    virtual void TouchBox(BoxBase& box, bool flag, engine::Vec3 containerPoint, engine::Vec2 worldPoint);
    /// Rescales the playfield for a new camera size.
    virtual void OnScreenSizeChange(float oldSize, float newSize);
    /// Rating by distance to the line.
    virtual Judgement JudgeBox(const BoxBase& box) const;
    /// Any active player box between the bottom and top lines.
    virtual bool HasPlayerBoxOnScreen() const;
    /// Hook for the mode variants after a receptor swap; empty here.
    virtual void OnTapAreaChanged();
    /// Ends the held animation of a lane.
    virtual void StopLoopTouchAnime(int lane, bool secondRowToo);
    /// Wrong-tap damage back to the stage's rule for the difficulty.
    virtual void ResetHPReduceWhenPressWrongNote(int difficulty);
    /// Boxes hit in the touch's lane column, sorted.
    virtual std::vector<BoxBase*> FindBoxesAtTouch(engine::Vec3 point, bool longOnly, bool holding) const;
    /// Scene start step: starts the game of the current song.
    void Start() override;
    /// Pauses play (from PREPARING or PLAYING) and the stage's media.
    virtual void PauseGame();
    /// The box is at or below the top line.
    virtual bool isTriggerEnterTop(const BoxBase& box) const;
    /// Copies the game's figures into the result hand-over.
    virtual void FillResultData(GameResultType result);
    /// GoToResultScreen(WIN).
    virtual void WinGame();
    /// Damage is suspended (after a revival).
    virtual bool IsUnDying() const;
    /// perfectArea = tTapArea.
    virtual void UseTapAreaAsPerfectArea();
    /// Pushes the accuracy to the stage's handlers.
    virtual void OnUpdateAccuracy();
    /// Puts the selected hero skin in place.
    virtual engine::Routine LoadHeroSkinCor(engine::Ref<MapData> replacedStage);
    /// Registers the stage's beat listeners.
    virtual void AddTick(MapData& stage);
    /// Health ran out.
    virtual void PreGameOver();
    /// Replaces the record.
    virtual void SetMatchRecorder(std::shared_ptr<MatchRecorder> record);
    /// Strict hit test.
    virtual bool IsBoxAtPoint(engine::Vec3 point, const BoxBase& box, bool isLong, bool holding) const;
    /// Creates the record, takes the pools, loads the configuration and starts loading.
    virtual void initGame(const Song& song, const std::string& text, int flag);
    /// A judgement text from its pool.
    virtual TextScoreBonusEffect* SpawnScoreTextEffect();
    /// Row transparency from the player's setting.
    virtual void SetTapAreaTransparent();
    /// Sets the score (not in bot play).
    virtual void updateScore(int value);
    /// One pooled touch effect.
    virtual void addTouchEffect(BoxBase* box, engine::Vec3 position, int lane, engine::GameObject* templ);
    /// The lose sequence.
    virtual engine::Routine PlayLoseAnimationsCor();
    /// First arrival of a box at the perfect line.
    virtual void OnBoxTriggerPrefectLine(BoxBase& box);
    /// Drawing-order offsets of overlapping notes.
    virtual void ComputeNoteSortingOffsets(LevelData& chart);
    /// Lane whose spawn point is nearest in x; -1 without lanes.
    virtual int GetLanePress(float x, bool flag = false) const;
    /// The note delay of the audio output in use.
    virtual void LoadNoteTimeDelayConfig();
    /// Preloads the stage's background videos.
    virtual engine::Routine PreloadStageVideosCor();
    /// The stage's lose animations, then the game-over screen.
    virtual void PlayLoseSequence();
    /// Records a lost match and announces it.
    virtual void SubmitMatchRecord();
    /// Places the container at boxSpeed x playTime below the origin (plus any UpdateBoxPosition shift).
    virtual void MoveBoxContainer();
    /// The box is at least `margin` below the perfect line.
    virtual bool IsBoxOverLine(const BoxBase& box, float margin) const;
    /// y <= 0.
    virtual bool IsPressLine(float x, float y) const;
    /// The receptor line height from the setting (or the rising-note height).
    virtual float CalculateTapAreaPositionY() const;
    /// Stores the receptor line heights.
    virtual void LoadTapAreaPositionConfig();
    /// The banner's size changed: the receptors follow.
    virtual void OnBannerSizeChanged();

    // --- Lifecycle (not overridable) ---
    /// Begins play: kind 0 after a revival, 1 normal, 2 forced.
    void startGame(int kind) override;
    /// The song's audio cannot be loaded: leaves the game.
    void OnMusicLoadError() override;
    /// No chart was found: leaves the game.
    void OnChartMissing() override;
    /// The stage.
    MapData* GetMapData() const override { return mapData.Get(); }
    bool isPlaying() const { return gameState == GameState::PLAYING; }
    bool isPreparing() const { return gameState == GameState::PREPARING; }
    bool IsLoadDone() const { return isLoadDone; }
    /// PLAYING to PAUSE_TUTORIAL, with the music paused.
    void PauseTutorial();
    /// PAUSE_TUTORIAL to PLAYING, with the music playing.
    void ResumeTutorial();
    /// Turns automatic play on (IS_AUTO_PLAY and the skill's switch).
    void AutoPlay() override;
    /// Turns automatic play off.
    void StopAutoPlay() override;
    /// Late step: keeps the camera on a focused object.
    void LateUpdate() override;

    // --- Loop and speed ---
    /// Box speed back to the start speed, travel time, re-placement.
    void resetSpeed();
    /// Start speed of the current song.
    float GetStartSpeed() const;
    /// Distance from the spawn height to the perfect line.
    void MeasureMoveDistance();
    /// MeasureMoveDistance, then the travel time (no re-placement).
    void RefreshMoveTime();
    /// boxSpeed / baseBoxSpeed.
    float GetSpeedRate() const;
    /// Applies a speed at once.
    void ChangeSpeed(float speed);
    /// To the start speed x multiplier, over `duration` (a running change is stopped first).
    void ChangeScrollSpeed(float multiplier, float duration);
    /// To boxSpeed + delta, over `duration` (a running change is stopped first).
    void AddScrollSpeed(float delta, float duration);
    /// Engine time scale and music pitch; false for 0, negatives and the current factor.
    bool changeGameSpeed(float factor);
    /// Absolute seek to a song time.
    void SeekToTime(float newTime);
    /// Container local position += up x delta.
    void UpdateBoxPosition(float delta);

    // --- Spawning ---
    /// Spawns every due note.
    void GenerateNotes();
    /// One box for a note.
    BoxBase* SpawnBox(BoxBaseData& note, float start, float length, float height, bool isPlayerNote,
                      int noteId, bool isShowNote, const std::string& tag, int midi);
    /// A free box object of the right pool.
    engine::GameObject* TakeBoxObject(float height, int noteId, const std::string& tag, bool isPlayerNote);
    /// Lane of a note value and the local position of its spawn point.
    engine::Vec3 GetLaneSpawnPosition(int noteId, bool downToUp, bool isOpponent, int& lane) const;
    /// The pool of a tag and long-ness, created on first use.
    std::shared_ptr<SceneObjectPool> GetBoxPool(const std::string& tag, bool isLong);
    /// Every pool of boxes: short, tagged, long.
    std::vector<SceneObjectPool*> BoxPools() const;

    // --- Judgement and score ---
    /// W = min(MAX_MATCH_AREA, boxSpeed / baseBoxSpeed).
    float GetJudgementWindow() const;
    /// Count, combo and judgement text for a rating decided elsewhere.
    void PlayBoxTouchedEffectTextByState(Judgement rating);
    /// Score bonus of a rating.
    int GetScoreTouchedBonus(Judgement rating) const;
    /// Adds points.
    void AddScore(int points);
    /// Accuracy in percent, two decimals truncated; 100 when nothing was judged.
    float GetAccuracy() const;
    /// Share of PERFECT among passed player boxes.
    float GetPerfectPercent() const;
    /// Top percent 1..99.
    int GetTopPercent() const;
    int GetScoreBonusBySpeed() const;
    int GetScoreBonusByGameSpeed() const;

    // --- Health ---
    /// Damage unless protected.
    void DecreaseHP(float amount, int minRemain);
    /// Count a box that passed.
    void countBoxPass(bool isPlayerBox);
    void countBoxInScreen() { ++boxInScreenCount; }

    // --- Touch ---
    void PushObjectPreventTouchDown(engine::GameObject* object);
    void PushObjectPreventTouchUp(engine::GameObject* object);
    void RemoveObjectPreventTouchDown(engine::GameObject* object);
    void RemoveObjectPreventTouchUp(engine::GameObject* object);
    /// Lets the stage's tappable sprites take touches only while the song plays.
    void EnableTapSprites(bool enable);
    /// True when a tappable sprite that blocks notes lies under the world point.
    bool TapSpriteTakes(engine::Vec3 world) const;
    /// Any untouched player box already past the touch area.
    bool HasPassedUntouchedBox() const;
    /// Song seconds between the moment of the touch being handled and this frame; the hit tests
    /// and the judgement take the boxes back by it. 0 outside a touch.
    float TouchRewind() const { return touchRewind_; }
    /// Sets TouchRewind for a touch that happened `songSeconds` ago (automatic play's hit on the
    /// line within the frame); set it back to 0 afterwards.
    void SetTouchRewind(float songSeconds) { touchRewind_ = std::max(0.0f, songSeconds); }
    /// World height of a box at the moment of the touch being handled.
    float BoxYAtTouch(const BoxBase& box) const;
    /// Music time of the moment of the touch being handled, on the clock the boxes stand at
    /// (playTime - timeMoving where the container was placed, taken back by TouchRewind).
    float TouchMusicTime() const { return placedPlayTime_ - timeMoving - touchRewind_; }

    // --- End, record, game over ---
    /// The music has finished.
    void EndSong();
    /// Copies the game's figures into the record.
    void SaveMatchRecord();
    /// Records the match and announces the finished song.
    void FinishGameRecord();
    /// Offers a revival or ends the game.
    void CheckAndShowRevivalPopup();

    // --- Navigation ---
    /// On to the next song (the menus when there is none).
    virtual void NextLevel();
    /// Back to the previous song.
    void PreviousLevel();
    /// The current song again; expects StartLoadNextLevel first.
    void ReplayLevel();
    /// Lets the held background load of the game scene activate.
    void AllowActiveScene() override;
    void NextLevelCorFinish();
    /// The interstitial step, then activation.
    engine::Routine ShowAdThenActivateSceneCor();
    /// Loads the game scene at once.
    void ReloadScene() override;
    void replay();
    void OnBtnNextClick();
    void OnBtnClearWeekClick();

    // --- Debug ---
    void DebugSkipTime(float seconds);
    static void DebugSkipTimeStatic(float seconds);
    void DebugFreePlayGame();
    void DebugNoteUpGame();
    void DebugShootingGame();
    void DebugTwoRallekGame();
    void DebugLandscapeGame();
    virtual void DebugNextGame(int index);
    void DebugGameOver();
    void DebugSwapCharacter();
    void DebugChangeCharacter();

    // --- Camera ---
    void LockFocusCharacter();
    void UnlockFocusCharacter();
    void SetTimeCameraFocusObject(float seconds) { focusObjectTime = seconds; }
    /// Tweens the stage's scale.
    void SetMapZoom(float zoom, float duration);
    /// Tweens the camera's orthographic size.
    void SetCameraZoom(float zoom, float duration);
    /// Shakes the stage ("duration,strength" in `stageValue`) and the camera (`cameraValue`).
    void ScreenShake(const std::string& stageValue, const std::string& cameraValue, bool position,
                     bool rotation, bool scale);
    void ScreenShakePosition(const std::string& stageValue, const std::string& cameraValue);
    void ScreenShakeRotation(const std::string& stageValue, const std::string& cameraValue);
    void ScreenShakeScale(const std::string& stageValue, const std::string& cameraValue);

    // --- Chart events and slow motion ---
    /// Game time runs at this share of its pace in slow motion.
    static constexpr float SLOW_MOTION_SCALE = 0.5f;
    /// Applies one chart event.
    void HandleEvent(const Qiv::NoteEventItem& item);
    /// The stage's timeline becomes the current one and its items join the dispatcher.
    void ConnectStageEvents();
    /// Turns an item's authored callback names into calls on this controller.
    void BindEventCallbacks(Qiv::NoteEventItem& item);
    /// Half speed for the game and its music together.
    void StartSlowMotion();
    /// Back to the game's own pace.
    void FinishSlowMotion();
    /// Slow motion for `seconds` of scaled time.
    void SetSlowMotionInTime(int seconds);
    /// Slow motion is on.
    bool IsSlowMotion() const { return isSlowMotion_; }
    /// A chart value read as a number (C locale, whole text); none when it does not read.
    static std::optional<float> ParseEventNumber(std::string_view text);

    // --- Animations and ticks ---
    /// Plays one animation object of a sequence.
    engine::Routine PlayEndAnimationCor(engine::Ref<engine::GameObject> object);
    /// Unregisters the stage's beat listeners.
    void RemoveTick(MapData& stage);

protected:
    void PlayAnimationEvent(const std::string& animation, const std::string& character);
    void ChangeCharacterEvent(const std::string& roleText, const std::string& nameText);
    void LyricEvent(const std::string& path, const std::string& text, const std::string& colour);
    /// Engine time scale and music pitch together.
    void ApplyTimeScale(float scale);
    /// Held boxes and the per-lane and per-tag spawn records back to none.
    void ResetSpawnRecords();
    /// Fires (and with `rearm`, re-arms) the timed triggers and the timeline up to `newTime`.
    void ReplayTimedTriggers(float newTime, bool rearm);
    engine::Routine SlowMotionFor(float seconds);
    /// The song change after NextLevel and DebugNextGame: the mode fall-back, the unlock, the start.
    void StartNextSong(const Song* next);
    /// Replays the current song in another mode.
    void DebugSwitchMode(GameMode mode);
    engine::Routine DelayedCountdown(bool isPause);
    engine::Routine Countdown(float seconds, bool isPause);
    engine::Routine SkipAnimationsCor();
    engine::Routine ResumeAfterRevival();
    engine::Routine GameOverNextFrame();
    /// Hands the loss to the pre-game-over replay after `seconds`.
    engine::Routine PreGameOverAfterFrame(float seconds);
    void StartDelayedCountdown(bool isPause);
    void FollowFocusObject();
    void RefreshLaneKeyTouches();
    void ApplySpeed(float speed);
    void StartSpeedTween(float target, float duration);
    /// The notes' clock for this frame: the song clock plus the travel time while the music runs,
    /// frame time up to the music's start before it (the lead-in).
    void AdvancePlayClock(float dt);
    /// Schedules the music to start, to the output frame, when the lead-in's playTime reaches the
    /// song clock plus the travel time; sets leadInRemaining.
    void ScheduleMusicStart();
    /// After a change of the travel time: the clock follows it, or a waiting start moves.
    void FollowTravelTime();
    /// Moves the notes' clock (and the container) with a jump of the music.
    void MovePlayClock(float seconds);
    /// Where judgement texts live: an object that keeps still on screen.
    engine::Transform* JudgementTextParent();
    void AfterLoseSequence();
    void OnMapDownloadFailed(const Song& song);
    void RefreshScoreInfo();
    /// Shows the HUD pieces the display settings allow: the information line and the health bar
    /// only with the HUD on (the line never in the duel), the time bar only with the song length on.
    void RefreshHudVisibility();
    void CountRating(Judgement rating);
    void PlaceBox(BoxBase& box, float offset) const;
    Singer* StageCharacter(int role) const;
    engine::Routine LoadCharacterSkinCor(int role, engine::Ref<MapData> replacedStage);
    /// The loaded skin templates the stage points at, kept for the game's length.
    std::vector<std::shared_ptr<engine::res::Template>> customSkinTemplates_;
    /// The stage's health listeners, searched on each health change into a kept buffer.
    std::vector<GameHealthChangeEventHandler*> healthListeners_;
    /// A lyric line with its colour tag, and the colour's digits, put together in kept buffers.
    std::string lyricLine_, lyricColour_;

    // The receptor rows and note boxes of ApplyNoteSkinCor.
    /// `row` becomes the first (else the second) receptor row in place of the current one, which
    /// goes: the HUD, the beat and the perfect line follow it.
    void PutRowInPlace(bool first, engine::GameObject* row);
    /// The stage's own rows in play (none of its own: the scene's row `sceneRow` stays).
    void UseStageRows(MapData& stage, engine::GameObject* sceneRow);
    /// The stage's missing rows from the scene's; its own note boxes become the box templates.
    void ApplyStageNoteDefaults(MapData& stage);
    /// The note theme's row (with the stage row's decorations) and boxes in play.
    void ApplyNoteTheme(const NoteThemeData& theme, MapData* stage);
    /// A receptor row was replaced by the running ApplyNoteSkinCor.
    bool rowsChanged_ = false;

    // The steps of LoadGameCor, in order.
    /// The custom stage the player chose (customMapId), when `customSwitch` lets stages change.
    void ReadCustomStageChoice(int customSwitch);
    /// Makes the song's stage (the preload, else its template) mapData; false, after
    /// OnMapDownloadFailed, when there is none.
    bool LoadSongStage(const Song& song, GameDifficulty difficulty);
    /// Puts the chosen custom stage in place of the song's (which it returns, inactive), carrying
    /// the song's clips, charts and note mapping over; none when no custom stage takes its place.
    engine::Ref<MapData> SwapInCustomStage(GameDifficulty difficulty);
    /// Parents the stage under `root`, shows it and takes its judgement-text placement.
    void PlaceStage(engine::GameObject& root);
    /// Hides the three singers until their skins are loaded.
    void HideStageCharacters();
    /// The song whose chart and audio play: the chosen custom song (its clips and charts copied onto
    /// the stage), else `song`.
    Song ChooseSongToPlay(const Song& song, GameDifficulty difficulty, int customSwitch);
    /// The hero's, partner's and opponent's skins, in that order.
    engine::Routine LoadCharacterSkinsCor(engine::Ref<MapData> replacedStage);
    /// Sets the song clock up for the song, loads its music and the chart's sorting and focus timing.
    void SetUpSongClock(const Song& songToPlay, GameDifficulty difficulty);
    /// The note, touch-effect, health-bar and combo-text skins, and the stage's beat listeners.
    engine::Routine ApplySkinsCor();
    /// The health bar's colours and its onDie to PreGameOver.
    void ConnectHealthBar();
    /// Time bar, stage videos, camera, scroll distance and speed, box pools.
    void PrepareStageForPlay();
    /// Drops the preload, applies the difficulty's values, resets the health bar and marks the load
    /// done.
    void FinishLoading(GameDifficulty difficulty);
    /// Shows the player character's active skills, aimed at this controller and the health bar.
    void ShowCharacterSkills();
    float PerfectLineY(bool downToUp) const;
    float TopEdge(const BoxBase& box) const;
    engine::Routine StartStageSequence(std::vector<engine::Ref<engine::GameObject>> list,
                                       std::function<void()> finished);

    /// The running scroll-speed tween.
    engine::tween::TweenHandle speedTween_;
    /// Offset of the container from its place on the clock (UpdateBoxPosition).
    float containerShift_ = 0.0f;
    /// See TouchRewind.
    float touchRewind_ = 0.0f;
    /// playTime at the container's last placement: the time the boxes' heights show.
    float placedPlayTime_ = 0.0f;
    /// The health bar's onDie connection.
    engine::SignalConnection dieConnection_ = 0;
    engine::SignalConnection bannerConnection_ = 0;
    /// The banner was up in play when the game paused (a banner the pause brings does not move the
    /// receptor line).
    bool bannerUpWhenPaused_ = false;
    engine::Ref<HealthBar> dieSource_;
    /// Slow motion is on, and the routine that ends a timed one.
    bool isSlowMotion_ = false;
    /// Seconds the last revival rewound the music.
    float revivalRewind_ = 0.0f;
    engine::RoutineHandle slowMotionRoutine_;
};

} // namespace game
