#pragma once
// The game controller of the landscape scene: two receptor sets ("tap areas") side by side at one
// height, one the player's and one the opponent's. Each note falls onto its owner's set, only
// touches over the player's lanes count, and the receptors of the opponent's set are drawn faded.
// The banner stays hidden for the whole song; the song ends in the result without an
// interstitial, and leaving goes back to the landscape song list (held in portrait again).

#include "game/gameplay/GameController.h"

#include <memory>
#include <vector>

namespace game {

/// The landscape game scene's controller.
class LandscapeGameController : public GameController {
public:
    /// Built by its scene, never copied (as the base).
    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }

    /// Half-width of a lane's catch zone around its anchor (world units).
    static constexpr float LANE_CATCH_HALF_WIDTH = 0.79f;
    /// The camera shape the stage is authored for (16:9).
    static constexpr float AUTHORED_ASPECT = 1.7777778f;
    /// Limits of the fitted camera size.
    static constexpr float MIN_CAMERA_SIZE = 3.5f;
    static constexpr float MAX_CAMERA_SIZE = 10.0f;
    /// Alpha of the opponent's set, and of the player's with the "tap area transparent" setting.
    static constexpr float OPPONENT_AREA_ALPHA = 0.5f;
    static constexpr float TRANSPARENT_AREA_ALPHA = 155.0f / 255.0f;
    /// How far below the stored position a judgement text shows.
    static constexpr float JUDGEMENT_TEXT_DROP = 1.5f;

    /// The four lane anchors (left, down, up, right) of tap area 2.
    std::vector<engine::Ref<engine::GameObject>> defaultBoxPos2;
    /// The camera that draws the stage; none when the main camera does.
    engine::Ref<engine::gfx::Camera> mapCamera;
    /// Half-width of a lane's catch zone, fixed at construction.
    const float laneCatchHalfWidth = LANE_CATCH_HALF_WIDTH;

    /// True when `side` (0 the player, 1 the opponent) plays on tap area 1: `side` XOR the
    /// player's choice of area 1 (read at each use: it must not change during a song).
    static bool UsesTapArea1(int side);
    /// The camera size fitted to a screen of `aspect` from the authored size `size`.
    static float FittedCameraSize(float size, float aspect);

    // --- Overrides ---
    void Start() override;
    void StartIntroAfterLoad() override;
    bool HasSecondTapArea() const override { return true; }
    void Revival(bool halfHealth) override;
    void FinishSongFlow() override;
    void PlayTouchAnimMiss(int lane, bool secondRowToo) override;
    const std::vector<engine::Ref<engine::GameObject>>& GetDefaultBoxPos(bool downToUp,
                                                                         bool isOpponent) const override;
    void ShowGameOverScreen() override;
    void UpdateTapAreaPosition(float duration) override;
    void StartLoopTouchAnim(int lane, bool secondRowToo) override;
    void FitCameraToStage() override;
    engine::Routine StartZoomCor() override;
    void FocusCharacter(Singer* character) override;
    void ResumeGame() override;
    void GoToHome() override;
    engine::Routine ApplyNoteSkinCor() override;
    const std::vector<engine::Ref<ImageAnimate>>& GetListTouchEffect() const override;
    void PlayTouchAnim(int lane, bool secondRowToo) override;
    void OnScreenSizeChange(float oldSize, float newSize) override;
    void StopLoopTouchAnime(int lane, bool secondRowToo) override;
    TextScoreBonusEffect* SpawnScoreTextEffect() override;
    void SetTapAreaTransparent() override;
    int GetLanePress(float x, bool side = false) const override;
    bool IsPressLine(float x, float y) const override;
    float CalculateTapAreaPositionY() const override;

    /// The lane anchors of a side (0 the player, 1 the opponent).
    const std::vector<engine::Ref<engine::GameObject>>& LaneAnchorsOf(int side) const;

private:
    engine::Routine LeaveGameCor();
    engine::Routine HideBannerLater(float seconds);
};

} // namespace game
