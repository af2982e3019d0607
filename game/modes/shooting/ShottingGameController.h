#pragma once
// The shooting mode's game controller ("ShottingGame"): the chart scrolls down the four lanes as in
// the falling-note game, but the player holds a gun whose sight runs along a fixed tap line. While
// the finger (the mouse, or Space for a keyboard player) is down, every player note the sight
// overlaps is shot: a touch of that note, judged by its distance to the line. A hold is held while
// the sight stays on it. Everything else of play is the base's.

#include "game/gameplay/GameController.h"
#include "game/modes/shooting/GunController.h"

#include <vector>

namespace game {

/// The shooting game scene's controller.
class ShottingGameController : public GameController {
public:
    /// Built by its scene, never copied (as the base).
    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }

    /// The line's fixed height: the player's tap-line setting and the banner do not move it.
    static constexpr float SHOOTING_TAP_LINE_Y = -2.2f;
    /// Half the width of a note for the sight.
    static constexpr float SIGHT_HALF_WIDTH = 0.79f;

    /// Parent of the gun made at load.
    engine::Ref<engine::GameObject> gunContainerTrans;
    /// The blinking sprite of the tap line.
    engine::Ref<engine::gfx::SpriteRenderer> tapAreaSprite;
    float sightMargin = 0.3f;
    engine::Ref<GunController> gun;

    /// The packaged resource of a gun.
    static std::string GunResourcePath(const std::string& gunId);

    /// The step while the finger is down.
    void FireAtNotes();
    /// The step when it is lifted.
    void ReleaseHeldNotes();
    bool IsInSight(const BoxBase& box) const;
    bool IsInLenientSight(const BoxBase& box) const;

    // --- Overrides ---
    void Start() override;
    void LateUpdate() override;
    void HandleTouch() override;
    void UpdateTapAreaPosition(float duration) override;
    void StartLoopTouchAnim(int, bool) override {}
    void PlayTouchAnim(int, bool) override {}
    void StopLoopTouchAnime(int, bool) override {}
    bool IsHasNoteDownToUp() const override { return true; }
    int ComputeCoinBonus(GameResultType result) override;
    void GoToHome() override;
    engine::Routine ApplyNoteSkinCor() override;
    engine::Routine LoadGameCor(Song song) override;
    float CalculateTapAreaPositionY() const override { return SHOOTING_TAP_LINE_Y; }
    void LoadTapAreaPositionConfig() override;

protected:
    /// The way back to the shooting song list: the wait, an interstitial, then the list.
    engine::Routine LeaveGameCor();
    /// Makes the gun of the current gun id (or the default gun) under the container.
    void CreateGun();

private:
    /// The sight's world position; false without a gun.
    bool SightPosition(engine::Vec3& out) const;
    /// The player's visible notes of a pool, copied: touching a box may recycle pool entries.
    static std::vector<BoxBase*> PlayerBoxes(const SceneObjectPool* pool);
    std::vector<BoxBase*> SpecialBoxes() const;
    /// The lenient margin for the current speed.
    float LenientMargin() const;
    void Shoot(BoxBase& box);
    void Release(BoxBase& box);
    void Hold(BoxBase& box);

    /// The trigger was down last frame (mouse/touch, or Space).
    bool triggerDown_ = false;
};

} // namespace game
