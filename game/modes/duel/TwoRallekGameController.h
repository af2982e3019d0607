#pragma once
// The game controller of the two-player duel on one device held in portrait. The screen is split
// at its centre line: Player 1 plays the bottom half, Player 2 the top half, which mirrors the
// bottom about the centre line. The chart's two sides are dealt out between the halves (the level
// controller's isSelectPlayer1 says who takes the chart's player side); both play at once, each
// for a score of their own. There is no health and no game over: the song ends in the duel result.
//
// Every line, container and lane set exists once per half; a box's isNoteDownToUp names its half
// (true: the top). A box's "y" below is the world height of its head.

#include "game/gameplay/GameController.h"
#include "game/gameplay/TwoRallekScoreBoard.h"

#include <memory>
#include <vector>

namespace engine::gfx {
class SpriteMask;
}

namespace game {

class TwoRallekHealthBar;

/// The duel game scene's controller.
class TwoRallekGameController : public GameController {
public:
    /// Built by its scene, never copied (as the base).
    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }

    TwoRallekGameController() { isTwoRallekMode = true; }

    // --- Scene objects of the top half (wired by the scene) ---
    /// Lane start points of the top half.
    std::vector<engine::Ref<engine::GameObject>> defaulBoxPos2;
    /// Container of the top half's boxes; it moves up while the bottom container moves down.
    engine::Ref<engine::GameObject> boxsContainer2;
    /// Exit line of the top half.
    engine::Ref<engine::GameObject> bottom2Transform;
    /// Hides boxes outside their half.
    engine::Ref<engine::gfx::SpriteMask> spriteMask;
    /// The two players' tallies; made when the level has loaded.
    std::shared_ptr<TwoRallekScoreBoard> scoreBoard;

    /// The half of a world point: the top half from the centre line up.
    static bool IsTopHalf(float worldY) { return worldY >= 0.0f; }
    /// Whether a box of `side` scores for the second player (the chart's opponent side).
    static bool ScoresForSecondPlayer(bool side, bool isSelectPlayer1) { return side == isSelectPlayer1; }
    /// "1" or "2": the screen half of the chart's player side, and of its opponent side.
    std::string GetMyPlayerNumberText() const;
    std::string GetOpPlayerNumberText() const;

    /// The score bar shows the board.
    void RefreshScoreBar();
    /// Starts the same duel again.
    void OnReplayButtonClicked();
    /// A judgement text on a half: turned half a turn on the top one to face Player 2.
    void PlayBoxTouchedEffectTextByState(Judgement judgement, bool side, int combo);
    /// An untouched box of the half already past its touch area.
    bool HasMissedBoxOnSide(bool side) const;
    /// A began touch that hit or held nothing this frame may be a wrong tap.
    void CheckWrongTap(engine::Vec3 world, const std::vector<engine::Ref<engine::GameObject>>& found);
    /// Lenient overlap of a test point on the half's line with a box.
    bool IsTouchNearBox(engine::Vec3 point, const BoxBase& box, bool isLong, bool includeTouched) const;

    // --- Overrides ---
    void ApplyCustomTimeBar() override {}
    void StartIntroAfterLoad() override;
    void GoToResultScreen(GameResultType result) override;
    bool isTriggerPerfect(BoxBase& box) override;
    void RepositionBoxesToTime() override;
    void PlayTouchAnimMiss(int lane, bool side) override;
    engine::GameObject* GetBoxsContainer(bool side) const override;
    void HandleTouch() override;
    void HandleMissNote(BoxBase& box) override;
    const std::vector<engine::Ref<engine::GameObject>>& GetDefaultBoxPos(bool side,
                                                                         bool isOpponent) const override;
    void StartLoopTouchAnim(int lane, bool side) override;
    std::shared_ptr<MatchRecorder> CreateMatchRecorder(const std::string& songId, int week,
                                                       const std::string& weekId, int difficulty) override;
    bool IsOpNoteSameWithPlayer() const override { return true; }
    bool IsBoxPassTouchArea(const BoxBase& box) const override;
    void TruePressButton(bool isOpponent) override;
    void MissPressButton(int lane, bool side) override;
    void ResetBoxPools(bool destroy) override;
    engine::Routine LoadCustomHealthBarCor(engine::Ref<MapData> stage) override;
    void ResumeGame() override;
    engine::Routine LoadGameCor(Song song) override;
    void OnLevelLoaded() override;
    void IgnoreNoteGenerationEvents() override;
    void HandleTouchSuccessNote(BoxBase& box) override;
    engine::Transform* GetPerfectArea(bool side) const override;
    void GoToHome() override;
    bool isTriggerExitBottom1(const BoxBase& box) const override;
    int GetTouchEffectDirection(const BoxBase& box) const override;
    void PlayTouchAnim(int lane, bool side) override;
    void OnScreenSizeChange(float oldSize, float newSize) override;
    void FitCameraToStage() override;
    Judgement JudgeBox(const BoxBase& box) const override;
    void StopLoopTouchAnime(int lane, bool side) override;
    std::vector<BoxBase*> FindBoxesAtTouch(engine::Vec3 point, bool holdOnly,
                                           bool includeTouched) const override;
    void FillResultData(GameResultType) override {}
    void WinGame() override;
    bool IsBoxAtPoint(engine::Vec3 point, const BoxBase& box, bool isLong,
                      bool includeTouched) const override;
    void TouchBox(BoxBase& box, bool flag, engine::Vec3 containerPoint, engine::Vec2 worldPoint) override;
    void OnBoxTriggerPrefectLine(BoxBase& box) override;
    void MoveBoxContainer() override;
    bool IsBoxOverLine(const BoxBase& box, float margin) const override;
    bool IsPressLine(float, float) const override { return true; }
    float CalculateTapAreaPositionY() const override;
    void LoadTapAreaPositionConfig() override;

private:
    /// World height of a box's head at the moment of the touch being handled.
    float HeadY(const BoxBase& box) const;
    /// The height of a half's judgement line.
    float LineY(bool side) const;
    /// How far a box reaches from its head towards its tail.
    static float Reach(const BoxBase& box);
    TwoRallekHealthBar* ScoreBar() const;
    engine::Routine LeaveGameCor();
    engine::Routine YieldOnce();
};

} // namespace game
