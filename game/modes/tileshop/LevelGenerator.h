#pragma once
// The tile-hop track: a short row of platforms ahead of the ball, one per note of the playing side.
// A reset builds the first `platformsDrawn`; each landing or fall recycles the oldest and adds one at
// the far end, so the row keeps its length. The generator picks each platform's note, its lane (one
// of five columns, a jump as wide as the gap since the last note allows), its place along the track
// (the ball reaches it 0.2 s after the note's time) and whether it sways.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/objects/SceneObjectPool.h"
#include "game/songs/TilesHopLevelData.h"
#include "game/songs/TilesHopTuning.h"

#include <array>
#include <memory>
#include <vector>

namespace game::TilesHop {

class Platform;
class Player;
class TilesHopGameController;

/// Builds and recycles the track.
class LevelGenerator : public engine::Component {
public:
    /// Built by its scene, never copied.
    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }

    /// Rejected notes after which a reset stops building.
    static constexpr int MAX_REJECTED_NOTES = 50;
    /// Seconds between platforms once the playing side has no note left.
    static constexpr float NOTELESS_GAP = 30.0f;
    /// A platform is shown while it is less than this far ahead of the ball.
    static constexpr float VISIBLE_AHEAD = 80.0f;
    /// Fewest platforms a track has: the ball's from, target and the one after.
    static constexpr int MIN_PLATFORMS = 3;
    /// Every this many platforms a star floats over the track.
    static constexpr int STAR_EVERY = 8;

    int platformsPassed = 0;
    int platformsDrawn = 7;
    float platformTurnStep = 0.5f;
    engine::Ref<Player> player;
    /// Templates of the still and moving platforms ("Moving" tag), the plates and the stars.
    engine::Ref<engine::GameObject> platformTemplate, movingPlatformTemplate, platformBackTemplate,
        starPrefab;
    engine::Ref<TilesHopGameController> gameController;
    int placedCount = 0;
    float lastPlatformZ = 0.0f;
    float lastPlatformTime = 0.0f;
    /// Oldest first: index 0 is what the ball leaves, 1 its target.
    std::vector<engine::Ref<Platform>> activePlatforms;
    std::vector<engine::Ref<Platform>> backPlates;
    DNBChangeLaneConfig laneChangeConfig{};
    std::array<float, 5> laneX{-4, -2, 0, 2, 4};
    float movingChance = 0.0f;

    /// The config for the player's experience (the fallback when no entry holds it).
    static DNBChangeLaneConfig ConfigFor(int experience);

    void Awake() override;
    void Start() override;
    /// Hides the platforms far ahead.
    void FixedUpdate() override;

    /// Rebuilds the track from the song's start.
    void Init();
    /// Recycles the oldest platform and plate, adds one at the far end; the ball's new target.
    engine::Transform* GetNextPlatform();
    engine::Transform* GetSpecificPlatform(int index) const;
    engine::Transform* GetSpecificPlatformBack(int index) const;
    Platform* PlatformAt(int index) const;
    Platform* PlateAt(int index) const;
    /// Places a platform after the last one: its lane and its z.
    void Reposition(Platform& platform);
    /// The lane after `previous` (none: the centre).
    int ChooseLane(const Platform* previous, const Platform& next);
    bool IsPlatformMoving(float gapAfter, float gapBefore);
    bool IsProbabilityMovingNote(int roll);

private:
    /// The pools of the templates the scene set (made on the first reset).
    void EnsurePools();
    Platform* TakePlatform(bool moving);
    void ReturnPlatform(Platform& platform);
    void AddPlate(float z);
    void Dress(Platform& platform, SectionNoteData* note);
    void Append(Platform& platform, SectionNoteData* note, float time);
    void MaybePlaceStar(const Platform& platform);

    std::shared_ptr<SceneObjectPool> platformPool_, movingPlatformPool_, platformBackPool_;
    std::shared_ptr<SceneObjectPool> starPool_;
    std::vector<engine::GameObject*> starsToReturn_;
};

} // namespace game::TilesHop
