#pragma once
// The game controller of the rising-note scenes: notes come up from below the screen to a
// judgement line near the top (tTapArea2) and leave over an exit line above it (bottom1Transform).
// Everything else of play (health, score, combo, judgement, revive, game over, results) is the
// base's; only the geometry and the matching of touches to notes change. A touch's height plays no
// part: its x picks the lane and the test point is put on the top line.
//
// A box's "y" below is the world height of its head, which leads on the way up; its tail hangs
// sizeY below it.

#include "game/gameplay/GameController.h"

#include <memory>
#include <vector>

namespace game {

/// The rising-note game scene's controller.
class DTUGameController : public GameController {
public:
    /// Built by its scene, never copied (as the base).
    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }

    DTUGameController() { isNoteDownToUp = true; }

    /// Sorting orders of the first receptor set's two layers, kept over the rising notes.
    static constexpr int RECEPTOR_LAYER1_ORDER = 106;
    static constexpr int RECEPTOR_LAYER2_ORDER = 105;

    /// Lenient overlap of a test point on the line with a box.
    bool IsTouchNearBox(engine::Vec3 point, const BoxBase& box, bool isLong, bool includeTouched) const;
    /// The first receptor set's layers above the notes.
    void SetTapAreaLayerOrders();

    // --- Overrides ---
    /// The base start; automatic play puts the exit line just short of the top line, the mirror of
    /// the base's.
    void Start() override;
    bool isTriggerPerfect(BoxBase& box) override;
    void RepositionBoxesToTime() override;
    bool IsBoxPassTouchArea(const BoxBase& box) const override;
    engine::Transform* GetPerfectArea(bool side) const override;
    void GoToHome() override;
    bool isTriggerExitBottom1(const BoxBase& box) const override;
    Judgement JudgeBox(const BoxBase& box) const override;
    void OnLevelLoaded() override;
    std::vector<BoxBase*> FindBoxesAtTouch(engine::Vec3 point, bool holdOnly,
                                           bool includeTouched) const override;
    void UseTapAreaAsPerfectArea() override;
    bool IsBoxAtPoint(engine::Vec3 point, const BoxBase& box, bool isLong,
                      bool includeTouched) const override;
    void MoveBoxContainer() override;
    bool IsBoxOverLine(const BoxBase& box, float margin) const override;
    /// A touch anywhere on the screen plays: only its x counts.
    bool IsPressLine(float, float) const override { return true; }

protected:
    /// The leaving routine: the wait, an interstitial, then mode select.
    engine::Routine LeaveGameCor();
    /// World height of the judgement line.
    float LineY() const;
    /// How far a box reaches from its head towards its tail.
    static float Reach(const BoxBase& box);
    /// The margin beyond a box's reach within which it is still found and not yet missed.
    float Margin() const;
};

} // namespace game
