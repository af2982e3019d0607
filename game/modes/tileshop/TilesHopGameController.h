#pragma once
// The game controller of "TilesHopGame" (game mode 4): one side's notes become a track of platforms
// the ball hops along (LevelGenerator, Player); the other side's notes are sung by the opponent as
// they fall due. It replaces the base's frame step, skips the note boxes and the intro and end
// animations, scores landings by distance and takes health for falls. Loading, the song clock,
// health, pause and revive screens, the end of the song and the result hand-over are the base's.

#include "engine/gfx/SpriteMask.h"
#include "game/gameplay/GameController.h"
#include "game/songs/TilesHopLevelData.h"

namespace game::TilesHop {

class Player;
class TilesHopGameManager;
class TilesHopMusicController;

/// The tile-hop game controller.
class TilesHopGameController : public GameController {
public:
    using GameController::OnBoxTriggerPrefectLine;

    /// Stages are shown this much larger behind the track.
    static constexpr float STAGE_SCALE = 1.3f;
    /// The layer of the stage's videos: a camera of their own draws it behind the stage and the
    /// track, over the whole view rather than through the stage's window.
    static constexpr const char* STAGE_VIDEO_LAYER = "LuckyStar";

    /// The side whose notes are platforms (true from the end of loading: the must-hit notes).
    bool isMustHit = false;
    /// The ball and the scene's manager.
    engine::Ref<Player> player;
    engine::Ref<TilesHopGameManager> manager;
    /// The window the stage shows through (its sprites are masked to it).
    engine::Ref<engine::gfx::SpriteMask> stageMask;

    /// The scene's music controller as the tile-hop one; null when it is another.
    TilesHopMusicController* Music() const;

    // --- Replaced operations ---
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    engine::Routine LoadGameCor(Song song) override;
    void InitBoxPools() override;
    void OnLevelLoaded() override;
    void StartIntroAnimations() override;
    void ResumeStageMedia() override;
    void OnScreenSizeChange(float oldSize, float newSize) override;
    void ApplyDifficultyConfig(int difficulty) override;
    int ComputeCoinBonus(GameResultType result) override;
    void MissPressButton(int lane, bool downToUp) override;
    void SkipTime(float seconds) override;
    void PauseGame() override;
    void Revival(bool halfHealth) override;
    void PreGameOver() override;
    void GoToHome() override;
    void FocusObject(engine::GameObject* object) override;
    /// The camera-focus rule for a note landed on, fallen from or sung by the opponent.
    virtual void OnBoxTriggerPrefectLine(SectionNoteData& note);

    // --- The mode's own ---
    /// A note's singing on a side (1 the player, 0 the opponent): the plain sing for a note that
    /// is no hold, the hold's start on its first tile and its end on its last, nothing between.
    void SingNote(const SectionNoteData& note, int side);
    void PlayCharacterSing(int lane, int side);
    void PlayCharacterSingLongStart(int lane, int side);
    void PlayCharacterSingLongEnd(int lane, int side);
    void PlayCharacterMiss(int lane, int side);
    SectionNoteData* GetNextNote(bool side);
    const SectionNoteData* GetNextNoteTemp(bool side) const;
    SectionNoteData* GetOpNoteByTime(float time, bool side);

private:
    engine::Routine LeaveGameCor();
    /// Makes the stage show only through the window over the track.
    void MaskStage();
    /// Puts every video object of the stage, and its direct children, on the stage-video layer.
    void ArrangeStageVideos();
    void FocusSide(const SectionNoteData& note);
};

} // namespace game::TilesHop
