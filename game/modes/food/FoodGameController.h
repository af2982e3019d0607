#pragma once
// The food mode's game controller: an endless run of song excerpts on covered plates. The scene
// opens with a row of plates, each dealt a random song; opening one plays an excerpt of its song on
// the ordinary gameplay, and winning it serves a dish on the plate. Eating the dish is the only way
// to gain health (hits give none), so the run lasts as long as the player keeps winning and eating.
// The run ends at the first loss without a revival, on the food result screen.
//
// No stage is loaded at the start: each plate loads its own stage when it is opened, and the stage
// goes again when the excerpt is won.

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/gameplay/GameController.h"
#include "game/presentation/food/Disk.h"
#include "game/presentation/food/Food.h"

#include <optional>
#include <vector>

namespace game {

class StageVideoPlayer;

class Singer;

/// The food mode's controller.
class FoodGameController : public GameController {
public:
    /// Built by its scene, never copied (as the base).
    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }

    /// The scene's plates.
    std::vector<engine::Ref<Disk>> disks;
    /// Songs not dealt yet in this pass over the offline songs.
    std::vector<Song> songPool;
    /// The scene's own player character: it sings every plate's song in place of the stage's
    /// hero, and eats the dishes.
    engine::Ref<Singer> defaultPlayer;
    /// The plate being played, or none.
    engine::Ref<Disk> currentDisk;
    /// The eating, intro and lose clips; each may be none.
    engine::Ref<engine::GameObject> videoPlayerEat, videoPlayerEnter, videoPlayerEndGame;
    /// Dishes for stages that name none.
    FoodList listFoodDefault;
    /// Hidden between songs.
    engine::Ref<engine::GameObject> pauseButton;
    /// Shown instead of the plates when there is no song to deal; holds a way home.
    engine::Ref<engine::GameObject> noSongNotice;
    /// Song deals so far.
    int dealCount = 0;
    /// Plate taps are taken.
    bool isReadyForInput = false;

    // --- Rules ---
    /// Straight-line distance of two colours over red, green and blue (alpha ignored).
    static float ColorDistance(engine::Color a, engine::Color b);
    /// Index of the colour nearest `target`, the first of equals; -1 for none.
    static int FindClosestColorIndex(const std::vector<engine::Color>& colours, engine::Color target);
    /// The dish a stage is served: none without an opponent, a random one when the opponent has no
    /// colour of its own, else the nearest colour.
    static std::optional<Food> GetFood(const FoodList& foods, const MapData& stage);
    /// Health a dish gives for the current difficulty and speed.
    int FoodHealthValue() const;
    /// The stage's own dish when it names one that can be read, else GetFood over the defaults.
    std::optional<Food> StageFood(const MapData& stage) const;

    // --- Plates ---
    /// Fills the pool with the offline songs and deals every plate.
    void RandomDisks();
    /// Deals the plate a song and the next difficulty of the cycle.
    void AssignDiskSong(Disk& disk);
    /// Draws a song from the pool (refilled when empty) onto the plate.
    void PickRandomSong(Disk& disk);
    /// A plate was tapped: eat its dish between songs, else open it.
    void OnDiskClicked(Disk& disk);
    /// Opens a closed plate and loads its song after an interstitial.
    void OpenDisk(Disk& disk);
    /// Eats the plate's dish.
    void EatFood(Disk& disk);

    // --- Overrides ---
    void Start() override;
    void initGame(const Song& song, const std::string& text, int flag) override;
    engine::Routine PlayIntroAnimationsCor() override;
    void SkipAnimation() override;
    engine::Routine LoadGameCor(Song song) override;
    void OnMapDataLoaded(MapData* stage) override;
    engine::Routine LoadHeroSkinCor(engine::Ref<MapData> replacedStage) override;
    engine::Routine LoadOpponentSkinCor(engine::Ref<MapData> replacedStage) override;
    void FitCameraToStage() override;
    void AddTick(MapData& stage) override;
    void ApplyDifficultyConfig(int difficulty) override;
    void WinGame() override;
    void GoToResultScreen(GameResultType result) override;
    void ShowGameOverScreen() override;
    void Revival(bool halfHealth) override;
    void ResumeGame() override;
    void GoToHome() override;
    void HandleTouchSuccessNote(BoxBase&) override {}
    void FocusCharacter(Singer*) override {}
    void AwardSongCoinBonus(GameResultType) override {}
    void PushSongFinishedActivity() override {}
    void SubmitMatchRecord() override {}
    bool IsUnDying() const override { return false; }
    void DebugNextGame(int index) override;

protected:
    /// Runs `then` once the song's stage is on the device; a stage that cannot be had closes the
    /// current plate again.
    engine::Routine EnsureDiskSongCor(Song song, std::function<void()> then);
    engine::Routine EatFoodCor(engine::Ref<Disk> disk);
    engine::Routine PlayEatVideoCor();
    engine::Routine LeaveGameCor();
    /// Plays a clip of the scene to its end; nothing without one.
    engine::Routine PlayClipCor(engine::Ref<engine::GameObject> clip);
    /// The opened plate goes back under its lid and is no longer current.
    void PutLidBack();
    /// The scene's player takes the stage's hero's part; the hero is hidden.
    void KeepScenePlayer(MapData& stage);
    /// Stands the stage's opponent in the current plate, with the scene's player characters; an
    /// opponent stood there before by a stage that has changed since goes.
    void PlaceOpponentAtDisk();
    /// The current plate's centre in the world, through the camera; none without either.
    std::optional<engine::Vec3> DiskWorldPosition(const Disk& disk) const;
    /// Where an eaten dish goes, in screen pixels: into the scene's player, below its top.
    std::optional<engine::Vec3> EaterScreenPoint() const;

private:
    bool firstLoadDone_ = false;
    /// The opponent standing in the current plate (it left its stage for it).
    engine::Ref<Singer> platedOpponent_;
    bool leaving_ = false;
    double runStartedAt_ = 0.0;
};

} // namespace game
