// GameController: note spawning and box pools
//   Spawning    GenerateNotes, SpawnBox, TakeBoxObject, GetLaneSpawnPosition
//   Pools       GetBoxPool, BoxPools, InitBoxPools, ResetBoxPools
//   Game stats  ResetGameStats
//   Difficulty  ApplyDifficultyConfig, ResetHpReduceWhenMissNote, ResetHPReduceWhenPressWrongNote,
//               IgnoreNoteGenerationEvents

#include "engine/debug/Log.h"
#include "game/core/config/GameConfig.h"
#include "game/core/settings/SettingController.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/gameplay/BoxBase.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/events/EventHandler.h"
#include "game/presentation/TouchEffect.h"
#include "game/songs/LevelController.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace game {

namespace {

// The stage's template for a mapped note, or null.
engine::GameObject* MappedTemplate(const MapData* stage, int noteId, const std::string& tag, bool isPlayer,
                                   bool isLong) {
    // An untagged note has no mapping, so it yields null just as an entry whose prefab fails to
    // load does. TakeBoxObject answers null with a plain box, and GenerateNotes then applies the
    // ordinary spacing rules instead of the per-tag gap.
    if (tag.empty() || !stage || !stage->noteMappingData) return nullptr;
    const auto* ref = stage->noteMappingData->GetNotePrefab(noteId, tag, isPlayer, isLong);
    if (!ref) return nullptr;
    auto templ = ref->Load();
    return templ ? templ->root() : nullptr;
}

// The timing delay D: seconds between a note's chart time and the music time at which it reaches
// the perfect line.
float TimingDelay(float noteTimeDelay, const MapData* stage) {
    return MusicController::TimingDelay(noteTimeDelay, stage ? stage->DataOffsetTime() : 0.0f);
}

// The result is always 0 to 3, so it can index the per-lane records. Id 6 gives lane 2. In C++ the
// remainder keeps the sign of the left operand, so -1 % 4 is -1 and is raised to lane 0.
int LaneOf(int noteId) {
    const int lane = noteId % 4;
    return lane < 0 ? 0 : lane;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Spawning

void GameController::GenerateNotes() {
    MusicController* music = musicController.Get();
    if (!music || !music->levelData) return;
    const LevelData& level = *music->levelData;
    if (nextNoteIndex >= level.numNote || !music->CanGenerateNextNote()) return;
    MapData* stage = mapData.Get();
    LevelController* levelController = LevelController::ins();
    const bool swapSides = levelController && levelController->isSwapCharacter;
    // The delay is taken off the clock, which turns music time into chart time. With songTime at
    // 10 and a delay of 0.2, due is 9.8, the chart time of a note that is on the perfect line at
    // this moment.
    const float due = songTime - TimingDelay(noteTimeDelay, stage);

    // Runs until GetNextNote has nothing more to give, so one call can handle several notes, such
    // as a chord. Skipped notes and notes with a negative id leave nextNoteIndex alone, while
    // every other path through the loop raises it by one.
    while (BoxBaseData* note = music->GetNextNote(due)) {
        if (note->isSkip) continue;
        const float start = note->start_time;
        const float length = note->length;
        // A hold is as tall as the distance it covers during its length: 0.5 s at speed 8 makes 4
        // units. BOX_SIZE is the floor, so a note of zero length still has a height.
        const float height = std::max(GameConfig::BOX_SIZE, length * boxSpeed);
        if (note->note_id < 0) {
            note->note_id = 0;
            continue;
        }
        // Each != flips the side when its flag is set, so two set flags cancel out: true becomes
        // false through swapSides and true again through isDataSwap. This has to come before the
        // stage events and the spacing rules, as both work with the final side.
        note->mustHitSection = (note->mustHitSection != swapSides) != isDataSwap;
        // A stage item may take the note over before it becomes a box.
        if (Qiv::EventHandler* events = Qiv::EventHandler::ins.Get(); events && !events->noteEvents.empty()) {
            if (events->HandleEvent(this, ChartEventType::GENERATE_NOTE,
                                    {note->note_id, note->note_tag, note->mustHitSection})) {
                // The event took the note, so no box is made, but it is still counted. Without
                // this, nextNoteIndex would fall short of numNote, which marks the end of the
                // chart.
                ++nextNoteIndex;
                continue;
            }
        }
        const bool isPlayer = note->mustHitSection;
        const bool isLong = BoxBase::IsLongNote(height);
        const std::string& tag = note->note_tag;
        const bool mapped = MappedTemplate(stage, note->note_id, tag, isPlayer, isLong) != nullptr;
        const int lane = LaneOf(note->note_id);
        const auto laneIndex = static_cast<std::size_t>(lane);

        bool show = false;
        if (isPlayer) {
            // Drops an unmapped note that follows too closely in its lane or ends inside the
            // lane's previous hold. After a hold from 10.0 lasting 2.0, a note at 11.0 lasting 0.5
            // ends at 11.5, before 12.0, and is dropped; one lasting 1.5 ends at 12.5 and passes
            // this second test.
            if (!mapped && (start - laneLastNoteStart[laneIndex] <= GameConfig::MIN_TIME_SAME_LANE ||
                            start + length < laneLastNoteStart[laneIndex] + laneLastNoteLength[laneIndex])) {
                ++nextNoteIndex;
                continue;
            }
            bool drop = false;
            // A mapped note keeps its distance only from the last note with the same tag, and the
            // first one of a tag has nothing to be measured against. An unmapped note is measured
            // against the last accepted player note in any lane. Equal starts differ by 0, so the
            // second unmapped note of a chord survives only while minTimeBetweenTwoNote is zero or
            // less.
            if (mapped) {
                auto it = lastNoteTimeByTag.find(tag);
                drop = it != lastNoteTimeByTag.end() && start - it->second < minTimeBetweenTwoSpecialNote;
            } else {
                drop = start - lastPlayerNoteTime < minTimeBetweenTwoNote;
            }
            // The lane's recorded start, not its box's: a pooled box that has left the screen may
            // already serve another note, perhaps one of this very chord in another lane.
            const float laneStart = laneLastNoteStart[laneIndex];
            BoxBase* previous = laneLastBox[laneIndex].Get();
            // Catches a second note at the same moment in the same lane. Mapped notes need this,
            // since they bypass the lane check above. The equality is exact, so starts that differ
            // even slightly are left to the other rules.
            if (previous && laneStart == start) drop = true;
            if (drop) {
                ++nextNoteIndex;
                continue;
            }
            // A hold that starts inside the lane's previous hold cuts that one short, while its box
            // still carries that hold.
            if (previous && previous->noteStartTime == laneStart && previous->lane == lane &&
                previous->gameObject()->activeInHierarchy() &&
                start < laneStart + laneLastNoteLength[laneIndex] && previous->IsLongNote() && isLong)
                previous->SetScaleBoxForLongNote((start - laneStart) * boxSpeed);
            lastPlayerNoteTime = start;
            // Despite its name, this holds the end of the last accepted player note. Opponent
            // notes are measured against it below, so they stay hidden while the player is busy
            // and for MIN_TIME_SHOW_OP_NOTE afterwards.
            lastOpNoteEndTime = start + length;
            show = true;
        } else if (isTwoRallekMode) {
            show = true;
        } else {
            // A failed condition hides the note but does not remove it: the box is still spawned
            // and counted, with show passed on as false. Without a stage, the stage's own switch
            // is taken as on.
            show = start - lastOpNoteEndTime > GameConfig::MIN_TIME_SHOW_OP_NOTE &&
                   SettingController::isDisplayOpNote() &&
                   (songID != Song::TutorialId || GameConfig::IS_SHOW_OP_NOTE_IN_TUTORIAL == 1) &&
                   (!stage || stage->isShowOpNote);
        }

        BoxBase* box = SpawnBox(*note, start, length, height, isPlayer, note->note_id, show, tag, note->midi);
        // Only player notes that received a box enter the lane records, so opponent notes never
        // affect the spacing of the player's lanes. SpawnBox has already raised nextNoteIndex,
        // whether or not it succeeded, so it must not be raised again here.
        if (isPlayer && box) {
            laneLastNoteStart[laneIndex] = start;
            laneLastNoteLength[laneIndex] = length;
            laneLastBox[laneIndex] = box;
            if (mapped) lastNoteTimeByTag[tag] = start;
        }
    }
}

BoxBase* GameController::SpawnBox(BoxBaseData& note, float start, float length, float height,
                                  bool isPlayerNote, int noteId, bool isShowNote, const std::string& tag,
                                  int midi) {
    engine::GameObject* object = TakeBoxObject(height, noteId, tag, isPlayerNote);
    BoxBase* box = object ? object->GetComponent<BoxBase>() : nullptr;
    if (!box) {
        // The note still counts, so that the end of the chart is recognised.
        ENGINE_LOG_ERROR("[GameController] no note box for note {} at {}", noteId, start);
        ++nextNoteIndex;
        return nullptr;
    }
    box->boxBaseData = note;
    LevelController* level = LevelController::ins();
    // All three branches write the flag, because a pooled box may still carry the direction of its
    // previous note. In the two-sided mode the sides run opposite ways: with isSelectPlayer1 set,
    // the player's notes get false and the opponent's true. A missing LevelController counts as
    // isSelectPlayer1 being set.
    if (isNoteDownToUp)
        box->isNoteDownToUp = true;
    else if (isTwoRallekMode)
        box->isNoteDownToUp = isPlayerNote != (level ? level->isSelectPlayer1 : true);
    else
        box->isNoteDownToUp = false;
    if (engine::GameObject* container = GetBoxsContainer(box->isNoteDownToUp))
        object->transform()->SetParent(container->transform(), false);

    MapData* stage = mapData.Get();
    // A mapping marked short-only fixes the height at 0.5 however long the note lasts. Only the
    // height changes; the length handed to initBox stays that of the note.
    if (stage && stage->noteMappingData)
        if (const NoteMappingPrefab* entry =
                stage->noteMappingData->FindNotePrefab(noteId, tag, isPlayerNote);
            entry && entry->isShortNoteOnly)
            height = 0.5f;

    const bool isOpponent = !isPlayerNote;
    int lane = 0;
    engine::Vec3 position = GetLaneSpawnPosition(noteId, box->isNoteDownToUp, isOpponent, lane);
    // The lane supplies x and z, but the height comes from the first spawn point for every lane,
    // so notes with the same start line up in one row even if the spawn points differ in height.
    const auto& spawns = GetDefaultBoxPos(box->isNoteDownToUp, isOpponent);
    const float spawnY =
        !spawns.empty() && spawns.front() ? spawns.front()->transform()->localPosition().y : 0.0f;
    // The box is placed once, at a distance that matches its time, and the container's movement
    // brings it in. With an offset of 0.5, a start of 10 and speed 8, travel is 84; from a spawnY
    // of 6 a falling note sits at 90 and a rising one at -78.
    const float travel = (GetTimingOffset() + start) * boxSpeed;
    position.y = box->isNoteDownToUp ? spawnY - travel : travel + spawnY;

    // Raised before initBox, so the first counted note is number 1 and the last one equals
    // numNote. The isLastBox test below relies on this.
    ++nextNoteIndex;
    MusicController* music = musicController.Get();
    const float minLength =
        music && music->levelData ? static_cast<float>(music->levelData->minLength) : 0.0f;
    box->initBox(nextNoteIndex, lane, noteId, isOpponent, isShowNote, tag, noteId,
                 length == 0 ? minLength : length, position, start, midi);
    box->setScaleBox(height);
    box->isLastBox = music && music->levelData && nextNoteIndex == music->levelData->numNote;
    // Links the boxes into a chain in spawning order, across lanes and across both sides. The link
    // has to be made before lastCreatedBox is overwritten with the new box.
    if (BoxBase* last = lastCreatedBox.Get()) {
        box->previousBox = last;
        last->nextBox = box;
    }
    lastCreatedBox = box;
    if (tag.empty()) lastBoxTransform = object;
    return box;
}

engine::GameObject* GameController::TakeBoxObject(float height, int noteId, const std::string& tag,
                                                  bool isPlayerNote) {
    const bool isLong = BoxBase::IsLongNote(height);
    std::shared_ptr<SceneObjectPool> pool = GetBoxPool(tag, isLong);
    // A template is looked up only when the pool has no free object. One more is then added under
    // the container and taken from the pool straight away, so a pre-warmed count that was too low
    // costs an instantiation during play but loses no note.
    if (engine::GameObject* object = pool->GetPooledObject()) return object;
    engine::GameObject* templ = MappedTemplate(mapData.Get(), noteId, tag, isPlayerNote, isLong);
    // A mapped note whose prefab cannot be loaded gets the plain box of its length, which then
    // lives in the pool of that tag. Without a template or container the result is null, which
    // SpawnBox logs and counts.
    if (!templ) templ = isLong ? boxSquareLongPrefab.Get() : boxSquarePrefab.Get();
    engine::GameObject* container = boxsContainer.Get();
    if (!templ || !container) return nullptr;
    pool->InstantiateIntoPool(templ, container->transform());
    return pool->GetPooledObject();
}

engine::Vec3 GameController::GetLaneSpawnPosition(int noteId, bool downToUp, bool isOpponent,
                                                  int& lane) const {
    // Set before the spawn point is checked, so the caller has a valid lane even when the zero
    // position is returned.
    lane = LaneOf(noteId);
    const auto& spawns = GetDefaultBoxPos(downToUp, isOpponent);
    const auto index = static_cast<std::size_t>(lane);
    if (index >= spawns.size() || !spawns[index]) {
        ENGINE_LOG_WARN("[GameController] no spawn point for lane {}", lane);
        return {};
    }
    return spawns[index]->transform()->localPosition();
}

// ---------------------------------------------------------------------------------------------
// Pools

std::shared_ptr<SceneObjectPool> GameController::GetBoxPool(const std::string& tag, bool isLong) {
    engine::Ref<GameController> self(this);
    auto giveController = [self](engine::GameObject* created) {
        if (auto* box = created->GetComponent<BoxBase>()) box->SetInfo(self.Get());
    };
    if (tag.empty()) {
        // Untagged boxes use the two member pools, which this method reads but does not fill. They
        // must be set before notes spawn, because a pool made on the next lines belongs to the
        // caller alone and is not listed by BoxPools.
        std::shared_ptr<SceneObjectPool>& field = isLong ? boxSquareLongPool : boxSquarePool;
        if (field) return field;
        return std::make_shared<SceneObjectPool>(giveController);
    }
    // Short and long boxes of a tag come from different prefabs and so need separate pools: the
    // tag "fire" uses the keys "fire" and "fire-long". Looking up a new key inserts an empty
    // pointer, which the next lines fill, so tagged pools appear on first use.
    const std::string key = isLong ? tag + "-long" : tag;
    std::shared_ptr<SceneObjectPool>& pool = specialBoxPoolHash[key];
    if (!pool) pool = std::make_shared<SceneObjectPool>(giveController);
    return pool;
}

// The pointers are borrowed: the controller keeps ownership, so the list should be used at once
// and not stored.
std::vector<SceneObjectPool*> GameController::BoxPools() const {
    std::vector<SceneObjectPool*> pools;
    if (boxSquarePool) pools.push_back(boxSquarePool.get());
    for (const auto& [key, pool] : specialBoxPoolHash)
        if (pool) pools.push_back(pool.get());
    if (boxSquareLongPool) pools.push_back(boxSquareLongPool.get());
    return pools;
}

void GameController::InitBoxPools() {
    engine::Ref<GameController> self(this);
    textTouchEffPool = std::make_shared<SceneObjectPool>([self](engine::GameObject* created) {
        if (!self) return;
        created->transform()->SetPosition(self->scoreTextPosition);
        created->transform()->SetLocalScale(self->scoreTextScale);
    });
    MusicController* music = musicController.Get();
    MapData* stage = mapData.Get();
    // Estimates how many objects are needed at the same time within a window of seconds. The
    // filter is 0 for short pools, 1 for long ones and -1 for effects that both share. Without a
    // MusicController, 2 are prepared.
    auto countFor = [music](const std::string& tag, int longFilter, float window) {
        return music ? music->GetMaxNoteByTag(tag, longFilter, window) : 2;
    };
    touchEffectPoolHash.owner = gameObject();
    auto prewarmTouchEffect = [&](engine::GameObject* templ) {
        if (!templ) return;
        SceneObjectPool* pool = touchEffectPoolHash.GetTouchEffectPool(templ);
        auto* effect = templ->GetComponent<TouchEffect>();
        if (pool)
            StartCoroutine(
                pool->PreCache(templ, transform(), countFor("", -1, effect ? effect->time_ : 1.0f)));
    };
    if (SettingController::IsShowNoteSplash())
        prewarmTouchEffect(stage && stage->tapEffect ? stage->tapEffect.Get() : touchEffectPrefab.Get());

    // Seconds a box needs from spawn point to bottom line, used as the window for counting boxes.
    // A distance of 12 at speed 8 gives 1.5. It stays at 1 second if either point is missing or
    // the speed is not positive, which also avoids dividing by zero.
    float travel = 1.0f;
    const auto& spawns = GetDefaultBoxPos(false, false);
    if (!spawns.empty() && spawns.front() && bottom1Transform && boxSpeed > 0)
        travel = std::fabs(spawns.front()->transform()->position().y -
                           bottom1Transform->transform()->position().y) /
                 boxSpeed;
    engine::Transform* container = boxsContainer ? boxsContainer->transform() : nullptr;
    if (container) {
        if (boxSquarePrefab && boxSquarePool)
            StartCoroutine(
                boxSquarePool->PreCache(boxSquarePrefab.Get(), container, countFor("", 0, travel)));
        if (boxSquareLongPrefab && boxSquareLongPool)
            StartCoroutine(
                boxSquareLongPool->PreCache(boxSquareLongPrefab.Get(), container, countFor("", 1, travel)));
    }
    if (stage && stage->textScoreBonusEffect)
        StartCoroutine(textTouchEffPool->PreCache(stage->textScoreBonusEffect.Get(), JudgementTextParent(),
                                                  countFor("", -1, 1.0f)));

    if (!stage || !stage->noteMappingData || !container) return;
    std::set<std::string> seenTags;
    for (const NoteMappingPrefab& first : stage->noteMappingData->listNotePrefab) {
        // Several entries may share a tag, but the pools are keyed by tag and length alone, so
        // only the first entry of each tag does the warming. The prefab is looked up with note id
        // 0 on the player's side and stands in for all notes of that tag.
        if (!seenTags.insert(first.tag).second) continue;
        const NoteMappingPrefab* entry = stage->noteMappingData->FindNotePrefab(0, first.tag, true);
        if (!entry) continue;
        // The short form has to come first, since a short-only entry leaves the loop at the long
        // one. A prefab that does not load skips just its own length.
        for (bool isLong : {false, true}) {
            if (isLong && entry->isShortNoteOnly) break;
            auto templ = entry->GetPrefab(isLong).Load();
            engine::GameObject* root = templ ? templ->root() : nullptr;
            if (!root) continue;
            std::shared_ptr<SceneObjectPool> pool = GetBoxPool(first.tag, isLong);
            StartCoroutine(pool->PreCache(root, container, countFor(first.tag, isLong ? 1 : 0, travel)));
            if (SettingController::IsShowNoteSplash())
                if (auto* box = root->GetComponent<BoxBase>()) prewarmTouchEffect(box->touchEffPrefab.Get());
        }
    }
}

// With destroy set the pooled objects are removed; otherwise they go back to their pools for
// reuse. The counters and spacing records are reset either way.
void GameController::ResetBoxPools(bool destroy) {
    for (SceneObjectPool* pool : BoxPools()) {
        if (destroy)
            pool->DestroyAll();
        else
            pool->ReturnAll();
    }
    currentTimeMusic = 0;
    playTime = 0;
    boxInScreenCount = boxPassCount = nextNoteIndex = 0;
    // Boxes are placed relative to the container, so it returns to the origin before a new run of
    // notes is laid out.
    if (engine::GameObject* container = boxsContainer.Get()) container->transform()->SetPosition({0, 0, 0});
    heldBoxes.clear();
    // Lies far enough before the song that its first notes pass the spacing rules: a note at 0 is
    // 10 seconds after the last one. A lane's previous hold likewise ends at -20, so it cannot
    // swallow a new note.
    lastPlayerNoteTime = lastOpNoteEndTime = -10.0f;
    laneLastNoteStart.fill(-10.0f);
    laneLastNoteLength.fill(-10.0f);
    lastNoteTimeByTag.clear();
    laneLastBox.fill({});
}

// Also adds one to the stored play count, so it should run once per play. ResetBoxPools(true)
// brings the note counters and spacing records back to their starting values along with the
// scores.
void GameController::ResetGameStats() {
    resetSpeed();
    ResetBoxPools(true);
    score = 0;
    playerBoxPassCount = 0;
    PlayerDataStore::IncrementSongPlayCount();
    combo = 0;
    isFocusLocked = false;
    missCount = perfectCount = goodCount = coolCount = badCount = 0;
    safePositionY = 1000.0f;
}

// ---------------------------------------------------------------------------------------------
// Difficulty

void GameController::ApplyDifficultyConfig(int difficulty) {
    hpBonusByLongNoteRatio = GameConfig::HP_BONUS_BY_LONG_NOTE_RATIO;
    MapData* stage = mapData.Get();
    // A difficulty outside 0 to 3 leaves these four fields as they are, but the two resets and the
    // stage overrides below still run with it.
    if (stage && difficulty >= 0 && difficulty <= 3) {
        const MapDataConfig& config = stage->mapDataConfig;
        // An authored -1 is "not set": the controller keeps its own value.
        auto take = [&](float& field, MapDataConfig::Group group) {
            const float value = config.Get(group, difficulty);
            if (value != -1.0f) field = value;
        };
        take(heroDamageReceivedRatio, MapDataConfig::Group::heroDamageReceivedRatio);
        take(minTimeBetweenTwoNote, MapDataConfig::Group::minTimeBetweenTwoNote);
        take(minTimeBetweenTwoSpecialNote, MapDataConfig::Group::minTimeBetweenTwoSpecialNote);
        take(maxHealth, MapDataConfig::Group::maxHealth);
    }
    ResetHpReduceWhenMissNote(difficulty);
    ResetHPReduceWhenPressWrongNote(difficulty);
    if (stage) {
        const MapConfig overrides = stage->mapDataConfigV2.GetCurrentDifficultyConfig(difficulty);
        overrides.ApplyDamageOverrides(stage->enemyDamage, stage->minHPRemainWhenEnemyDamage);
    }
}

void GameController::ResetHpReduceWhenMissNote(int difficulty) {
    MapData* stage = mapData.Get();
    const float value =
        stage ? stage->mapDataConfig.Get(MapDataConfig::Group::damageReceivedWhenMissNote, difficulty)
              : -1.0f;
    // An unset value falls back to the default, not to the current value as in
    // ApplyDifficultyConfig, so the damage of an earlier difficulty cannot carry over.
    damageReceivedWhenMissNote = value == -1.0f ? static_cast<float>(GameConfig::DEFAULT_HP_DECREASE) : value;
}

void GameController::ResetHPReduceWhenPressWrongNote(int difficulty) {
    MapData* stage = mapData.Get();
    float value =
        stage ? stage->mapDataConfig.Get(MapDataConfig::Group::damageReceivedWhenPressWrongNote, difficulty)
              : -1.0f;
    // Tries three sources in turn: the value for the difficulty, the stage's general value, then
    // the default. With -1 for the difficulty and 5 on the stage the result is 5; with -1 in both
    // it is DEFAULT_HP_DECREASE.
    if (value == -1.0f && stage) value = static_cast<float>(stage->hpReduceWhenPressWrong);
    damageReceivedWhenPressWrongNote =
        value == -1.0f ? static_cast<float>(GameConfig::DEFAULT_HP_DECREASE) : value;
}

void GameController::IgnoreNoteGenerationEvents() {}

} // namespace game
