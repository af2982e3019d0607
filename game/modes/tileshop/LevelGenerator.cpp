/*
 * Two queues, platforms and the plates under them, are kept oldest first. Init empties and refills
 * them from the song's start; GetNextPlatform then drops the front entry, appends one at the back
 * and hands out the next target. Both build through Append, and lastPlatformTime, written by
 * Reposition, is what the next note's gap is measured against. Init has to run first, since it
 * makes the pools.
 */
#include "game/modes/tileshop/LevelGenerator.h"

#include "engine/core/Objects.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/core/config/GameConfig.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/gameplay/BoxBase.h"
#include "game/modes/tileshop/Platform.h"
#include "game/modes/tileshop/Player.h"
#include "game/modes/tileshop/TilesHopGameController.h"
#include "game/presentation/effects/MotionLoops.h"

#include <algorithm>
#include <cmath>

namespace game::TilesHop {

namespace {
constexpr const char* MOVING_TAG = "Moving";
// The plate under a platform spans the five lanes.
constexpr engine::Vec3 PLATE_SCALE{4.5f, 1, 1};
constexpr float PLATE_Y = -0.2f;
constexpr float STAR_HEIGHT = 1.2f;
} // namespace

// The ranges are half open: with entries 0 to 10 and 10 to 20, an experience of 10 picks the
// second.
DNBChangeLaneConfig LevelGenerator::ConfigFor(int experience) {
    for (const DNBChangeLaneConfig& config : TilesHopTuning::LANE_CHANGE_CONFIGS)
        if (config.exp_from <= experience && experience < config.exp_to) return config;
    return TilesHopTuning::FALLBACK_LANE_CHANGE;
}

void LevelGenerator::Awake() {}

// platformPool_ marks the work as done, so later resets reuse the same pools. starPool_ stays null
// without a prefab, which turns stars off.
void LevelGenerator::EnsurePools() {
    if (platformPool_) return;
    auto pool = [](const engine::Ref<engine::GameObject>& templ) {
        auto made = std::make_shared<SceneObjectPool>();
        // A template with no copy yet is still the one to grow from.
        if (engine::GameObject* t = templ.Get()) made->InstantiateIntoPool(t, t->transform()->parent());
        return made;
    };
    platformPool_ = pool(platformTemplate);
    movingPlatformPool_ = pool(movingPlatformTemplate);
    platformBackPool_ = pool(platformBackTemplate);
    if (starPrefab) starPool_ = pool(starPrefab);
    starsToReturn_.reserve(16);
}

void LevelGenerator::Start() {
    laneChangeConfig = ConfigFor(PlayerDataStore::GetPlayerExp());
}

void LevelGenerator::FixedUpdate() {
    Player* ball = player.Get();
    if (!ball) return;
    const float ballZ = ball->RootZ();
    for (const auto& ref : activePlatforms)
        if (Platform* p = ref.Get()) {
            // With the ball at z 100, a platform at 179 is shown and one at 180 stays hidden until
            // the ball nears.
            const bool shown = p->transform()->position().z < ballZ + VISIBLE_AHEAD;
            if (p->gameObject()->activeSelf() != shown) p->gameObject()->SetActive(shown);
        }
}

Platform* LevelGenerator::TakePlatform(bool moving) {
    SceneObjectPool* pool = moving ? movingPlatformPool_.get() : platformPool_.get();
    engine::GameObject* go = pool ? pool->GetPooledObject() : nullptr;
    return go ? go->GetComponent<Platform>() : nullptr;
}

// The tag alone decides which pool the object goes back to. The note pointer is dropped so that an
// idle platform does not keep pointing into the chart.
void LevelGenerator::ReturnPlatform(Platform& platform) {
    engine::GameObject* go = platform.gameObject();
    platform.perfectTrigger = false;
    platform.noteData = nullptr;
    SceneObjectPool* pool = go->tag == MOVING_TAG ? movingPlatformPool_.get() : platformPool_.get();
    if (pool) pool->ReturnToPoolSetActive(go, false);
}

// Runs once per appended platform, so that plate i lies under platform i; GetSpecificPlatformBack
// relies on that.
void LevelGenerator::AddPlate(float z) {
    engine::GameObject* go = platformBackPool_ ? platformBackPool_->GetPooledObject() : nullptr;
    Platform* plate = go ? go->GetComponent<Platform>() : nullptr;
    if (!plate) return;
    go->transform()->SetLocalScale(PLATE_SCALE);
    go->transform()->SetPosition({0, PLATE_Y, z});
    plate->Reset();
    backPlates.emplace_back(plate);
}

void LevelGenerator::Dress(Platform& platform, SectionNoteData* note) {
    platform.noteData = note;
    if (!note) {
        // A platform taken again from the pool must not keep the last note's icon.
        platform.HideSprite();
        return;
    }
    TilesHopGameController* gc = gameController.Get();
    engine::GameObject* templ = gc ? gc->boxSquarePrefab.Get() : nullptr;
    BoxBase* box = templ ? templ->GetComponent<BoxBase>() : nullptr;
    const int lane = note->lane;
    // The lane is folded into 0..3, negatives included: 5 gives 1, and -1 gives (-1 + 4) % 4 = 3.
    // The last remainder keeps the index valid for a list shorter than four.
    if (box && !box->iconSpriteList.empty()) {
        platform.SetSprite(
            lane,
            box->iconSpriteList[static_cast<std::size_t>(((lane % 4) + 4) % 4) % box->iconSpriteList.size()]);
        platform.SetSpriteColor(box->customColor);
    } else {
        platform.SetSprite(lane);
    }
}

// The order matters. Reposition reads the noteID set by Dress and timePlay, and takes the back of
// activePlatforms as the previous platform, so this one joins the row only afterwards. The plate
// and the star need the final position.
void LevelGenerator::Append(Platform& platform, SectionNoteData* note, float time) {
    Dress(platform, note);
    platform.timePlay = time;
    Reposition(platform);
    activePlatforms.emplace_back(&platform);
    ++placedCount;
    ++platformsPassed;
    AddPlate(platform.transform()->position().z);
    MaybePlaceStar(platform);
}

// Init does not clear platformsPassed. An eighth platform without a note gets no star, and the
// ninth does not make up for it.
void LevelGenerator::MaybePlaceStar(const Platform& platform) {
    if (!starPool_ || platformsPassed % STAR_EVERY != 0 || !platform.noteData) return;
    // Stars taken, or left behind the ball, go back to be set out again.
    const float ballZ = player ? player->RootZ() : 0.0f;
    // Gathered first and returned after the loop, so the list is not changed while it is walked.
    // With the ball at z 50, stars below 45 go back.
    for (const auto& ref : starPool_->activeObjects()) {
        engine::GameObject* go = ref.Get();
        if (go && (!go->activeSelf() || go->transform()->position().z < ballZ - 5.0f))
            starsToReturn_.push_back(go);
    }
    for (engine::GameObject* go : starsToReturn_) starPool_->ReturnToPoolSetActive(go, false);
    starsToReturn_.clear();
    engine::GameObject* star = starPool_->GetPooledObject();
    if (!star) return;
    const engine::Vec3 p = platform.transform()->position();
    star->transform()->SetPosition({p.x, STAR_HEIGHT, p.z});
}

void LevelGenerator::Init() {
    EnsurePools();
    placedCount = 0;
    for (const auto& ref : activePlatforms)
        if (Platform* p = ref.Get()) ReturnPlatform(*p);
    for (const auto& ref : backPlates)
        if (Platform* plate = ref.Get()) {
            plate->Reset();
            if (platformBackPool_) platformBackPool_->ReturnToPoolSetActive(plate->gameObject(), false);
        }
    activePlatforms.clear();
    backPlates.clear();
    if (starPool_) starPool_->ReturnAll();
    TilesHopGameController* gc = gameController.Get();
    MusicController* music = gc ? gc->musicController.Get() : nullptr;
    const float songStart = music ? music->currentSong.startTime : 0.0f;
    int rejected = 0;
    // rejected counts over the whole build, and an accepted note does not clear it. A missing note
    // counts too, which ends the loop when the song has none left.
    while (placedCount < platformsDrawn && rejected < MAX_REJECTED_NOTES) {
        SectionNoteData* note = nullptr;
        float time = songStart;
        // The first platform carries no note: it is the ball's starting place, and its time is
        // what the first real note's gap is measured from.
        if (placedCount > 0) {
            note = gc ? gc->GetNextNote(true) : nullptr;
            if (!note || note->lane < 0 || note->time - lastPlatformTime < TilesHopTuning::MIN_PLATFORM_GAP) {
                ++rejected;
                continue;
            }
            time = note->time;
        }
        Platform* platform = TakePlatform(false);
        if (!platform) break;
        Append(*platform, note, time);
    }
    // A song with (almost) no notes for the playing side: the ball still needs a target and the
    // one after it, so the row is topped up with platforms that carry no note.
    while (placedCount < MIN_PLATFORMS) {
        Platform* platform = TakePlatform(false);
        if (!platform) break;
        // Append moves lastPlatformTime on, so the gaps add up: after a lone start platform at 0
        // s, the two added stand for 30 s and 60 s.
        Append(*platform, nullptr, lastPlatformTime + NOTELESS_GAP);
    }
}

// The oldest platform is recycled before a new one is taken, so the pool can hand the same object
// out again. A row A B C D becomes B C D E: the ball now leaves B, and C is returned as its
// target.
engine::Transform* LevelGenerator::GetNextPlatform() {
    if (activePlatforms.empty()) return nullptr;
    Platform* oldest = activePlatforms.front().Get();
    if (oldest) ReturnPlatform(*oldest);
    activePlatforms.erase(activePlatforms.begin());
    if (!backPlates.empty()) {
        if (Platform* plate = backPlates.front().Get()) {
            plate->Reset();
            if (platformBackPool_) platformBackPool_->ReturnToPoolSetActive(plate->gameObject(), false);
        }
        backPlates.erase(backPlates.begin());
    }
    TilesHopGameController* gc = gameController.Get();
    SectionNoteData* note = gc ? gc->GetNextNote(true) : nullptr;
    // Notes too close to the last platform are skipped and stay taken.
    while (note && note->time - lastPlatformTime < TilesHopTuning::MIN_PLATFORM_GAP)
        note = gc->GetNextNote(true);
    const float time = note ? note->time : lastPlatformTime + NOTELESS_GAP;
    const SectionNoteData* after = gc ? gc->GetNextNoteTemp(true) : nullptr;
    const float gapAfter = after ? after->time - time : 9999.0f;
    const float gapBefore = time - lastPlatformTime;
    const bool moving = IsPlatformMoving(gapAfter, gapBefore);
    if (Platform* platform = TakePlatform(moving)) {
        Append(*platform, note, time);
        platform->Spawn();
    }
    // With fewer than three platforms there is no target after this one: the last stays it.
    Platform* target = PlatformAt(1);
    if (!target) target = PlatformAt(0);
    return target ? target->transform() : nullptr;
}

Platform* LevelGenerator::PlatformAt(int index) const {
    if (index < 0 || index >= static_cast<int>(activePlatforms.size())) return nullptr;
    return activePlatforms[static_cast<std::size_t>(index)].Get();
}

Platform* LevelGenerator::PlateAt(int index) const {
    if (index < 0 || index >= static_cast<int>(backPlates.size())) return nullptr;
    return backPlates[static_cast<std::size_t>(index)].Get();
}

engine::Transform* LevelGenerator::GetSpecificPlatform(int index) const {
    Platform* p = PlatformAt(index);
    return p ? p->transform() : nullptr;
}

engine::Transform* LevelGenerator::GetSpecificPlatformBack(int index) const {
    Platform* p = PlateAt(index);
    return p ? p->transform() : nullptr;
}

// Equal notes keep the lane, and notes 1 and 2 count as equal. Otherwise the sign of the change
// gives the direction and the time gap the width, trying the widest jump first. From lane 2, notes
// 3 then 0 with a step of 2 lead to lane 0; from lane 3, going up by 2 is clamped to 4.
int LevelGenerator::ChooseLane(const Platform* previous, const Platform& next) {
    if (!previous) return 2;
    const int a = previous->noteID, b = next.noteID;
    if (a == b || (a == 1 && b == 2) || (a == 2 && b == 1)) return previous->currentLane;
    const float gap = next.timePlay - previous->timePlay;
    engine::Random& random = engine::Random::Global();
    int step = 1;
    if (gap >= laneChangeConfig.time_change_4_lane)
        step = random.Range(3, 5);
    else if (gap >= laneChangeConfig.time_change_3_lane)
        step = random.Range(2, 4);
    else if (gap >= laneChangeConfig.time_change_2_lane)
        step = 2;
    const int direction = b < a ? -1 : 1;
    return std::clamp(previous->currentLane + direction * step, 0, 4);
}

void LevelGenerator::Reposition(Platform& platform) {
    Platform* previous = activePlatforms.empty() ? nullptr : activePlatforms.back().Get();
    const int lane = ChooseLane(previous, platform);
    platform.currentLane = lane;
    TilesHopGameController* gc = gameController.Get();
    MusicController* music = gc ? gc->musicController.Get() : nullptr;
    const float now = music ? music->GetCurrentTimePlay() : 0.0f;
    Player* ball = player.Get();
    const float speed = ball ? ball->SpeedMoving : TilesHopTuning::BASE_SPEED;
    // At constant speed the ball covers this distance in the time left until the note plus the
    // lead. With now 10, timePlay 12, lead 0.2, speed 10 and the ball at z 100, the platform goes
    // to 2.2 * 10 + 100 = 122.
    const float z = (platform.timePlay - now + TilesHopTuning::GetPlatformLead(0)) * speed +
                    (ball ? ball->RootZ() : 0.0f);
    lastPlatformZ = z;
    lastPlatformTime = platform.timePlay;
    const engine::Vec3 p = platform.transform()->position();
    platform.transform()->SetPosition({laneX[static_cast<std::size_t>(lane)], p.y, z});
}

// IsProbabilityMovingNote changes movingChance, so it is tested only once both gaps are wide
// enough: crowded notes leave the chance alone. Automatic play is tested after it, so the chance
// still moves on there.
bool LevelGenerator::IsPlatformMoving(float gapAfter, float gapBefore) {
    const int roll = engine::Random::Global().Range(0, 100);
    return gapAfter >= TilesHopTuning::MOVING_MIN_GAP_AFTER &&
           gapBefore >= TilesHopTuning::MOVING_MIN_GAP_BEFORE && IsProbabilityMovingNote(roll) &&
           !GameConfig::IS_AUTO_PLAY;
}

// Each miss adds a step, so a moving platform grows likelier the longer none comes; a hit sets the
// chance back to one step, not to 0. Equality counts, so a roll of 0 succeeds even at chance 0.
bool LevelGenerator::IsProbabilityMovingNote(int roll) {
    if (static_cast<float>(roll) <= movingChance) {
        movingChance = TilesHopTuning::MOVING_CHANCE_STEP;
        return true;
    }
    movingChance += TilesHopTuning::MOVING_CHANCE_STEP;
    return false;
}

} // namespace game::TilesHop
