// Stage operations on the characters, the chart, the flow of the game and the player's progress,
// and on the receiver's own object.
//   Characters  ChangeMyPlayer, ChangeOpponentPlayer, ChangePartnerPlayer (animator controllers),
//               ChangeMyPlayerInMap, ChangeOpPlayerInMap, ChangePartnerInMap (stage objects)
//   Chart       MappingNote
//   Flow        NextLevel, GoToHome, ShowTextGameController, FireActionEvent, PlaySound
//   Progress    UnlockWeekStoryMode, UnlockWeekStoryModeNoteUp, ChangeListSongWeekStoryMode
//   Motion      RandomPosition, RandomRotation

#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/debug/Log.h"
#include "engine/res/AssetRef.h"
#include "engine/res/Resources.h"
#include "game/core/activity/ActionEvent.h"
#include "game/core/activity/ActionEventActivity.h"
#include "game/core/activity/GameActivityCenter.h"
#include "game/core/audio/AudioManager2.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/gameplay/GameController.h"
#include "game/modes/textgame/TextGameController.h"
#include "game/presentation/characters/CharacterArtTypes.h"
#include "game/songs/LevelController.h"
#include "game/songs/NoteMappingData.h"
#include "game/tools/AnimationEventRegistry.h"
#include "game/tools/AnimationEventText.h"

#include <algorithm>

namespace game {

namespace {
using Kind = AnimationEventArgKind;

bool Swapped() {
    LevelController* level = LevelController::ins();
    return level && level->isSwapCharacter;
}

// A controller file that is not there would leave the character without any pose: keep its own.
std::shared_ptr<const engine::anim::AnimatorController> Controller(const AnimationEventCall& c,
                                                                   const char* operation) {
    // Checked before loading, so a wrong path is logged under the operation's name and the null
    // result tells ChangeAnimatorOf to leave the character as it is.
    if (!engine::res::Resources::FindFile(c.arg.stringValue, {".json"})) {
        ENGINE_LOG_WARN("stage event {}: no animator controller '{}'", operation, c.arg.stringValue);
        return nullptr;
    }
    return LoadCharacterController(c.arg.stringValue);
}

// A stage may lack the character asked for; that is passed over without a warning, and the
// controller is not looked up at all.
void ChangeAnimatorOf(Singer* character, const AnimationEventCall& c, const char* operation) {
    if (!character) return;
    if (auto controller = Controller(c, operation)) character->ChangeAnimator(std::move(controller));
}

// Gives null when there is no stage, silently, and when the path leads nowhere, with a warning. A
// non-null result therefore proves that c.stage is set, and the ChangeXxxInMap operations rely on
// this when they use it without a test of their own.
engine::GameObject* StagePath(const AnimationEventCall& c, const char* operation) {
    engine::Transform* at = c.stage ? c.stage->transform()->Find(c.arg.stringValue) : nullptr;
    if (!at && c.stage)
        ENGINE_LOG_WARN("stage event {}: no object '{}' on the stage", operation, c.arg.stringValue);
    return at ? at->gameObject() : nullptr;
}

// The rows of `added` take the place of the run-time rows they match (same value, tag and kind)
// and the notes still to come are mapped again.
void MergeNoteMapping(GameController& game, MapData& stage, const NoteMappingData& added) {
    // The stage's own mapping is needed as the base: without one the added rows are dropped and
    // the chart is not processed again.
    NoteMappingData* mapping = stage.noteMappingData.get();
    if (!mapping) return;
    auto& runtime = mapping->listRuntime;
    // Old rows go before new ones are added; in the other order the new rows would match `added`
    // as well and be removed at once. All three fields must agree: an added row with id 3 and tag
    // "a" leaves a run-time row with id 3 and tag "b" in place. Null run-time rows match nothing
    // and stay.
    runtime.erase(std::remove_if(runtime.begin(), runtime.end(),
                                 [&added](const std::shared_ptr<NoteMappingItem>& row) {
                                     return row &&
                                            std::any_of(added.list.begin(), added.list.end(),
                                                        [&row](const std::shared_ptr<NoteMappingItem>& a) {
                                                            return a && a->id == row->id &&
                                                                   a->tag == row->tag &&
                                                                   a->noteType == row->noteType;
                                                        });
                                 }),
                  runtime.end());
    // Each row is copied, so later changes to the run-time list cannot reach the loaded mapping,
    // which is held through a shared pointer and may be used again.
    for (const auto& row : added.list)
        if (row) runtime.push_back(std::make_shared<NoteMappingItem>(*row));
    // Has to come last, once the run-time list is complete. Without a music controller or level
    // data the merged list is kept but nothing is processed now.
    if (MusicController* music = game.musicController.Get())
        if (music->levelData) music->levelData->ProcessData();
}

// Draws each axis on its own, after sorting its two ends, so a stage may give the corners in any
// order. Corners (1,5,0) and (3,2,0) give x between 1 and 3, y between 2 and 5, and z 0.
engine::Vec3 RandomBetween(engine::Vec3 a, engine::Vec3 b) {
    engine::Random& random = engine::Random::Global();
    return {random.Range(std::min(a.x, b.x), std::max(a.x, b.x)),
            random.Range(std::min(a.y, b.y), std::max(a.y, b.y)),
            random.Range(std::min(a.z, b.z), std::max(a.z, b.z))};
}
} // namespace

// Registers operations that capture nothing and take all they need from the call or from the
// global controllers when the event fires. Each tests what may be absent and then does nothing.
void AddStageOperations(AnimationEventRegistry& r) {
    // Characters ---------------------------------------------------------------------------------
    r.Add("ChangeMyPlayer", Kind::ANIMATOR_CONTROLLER, [](const AnimationEventCall& c) {
        if (c.stage) ChangeAnimatorOf(StageCharacterByWho(*c.stage, 1), c, "ChangeMyPlayer");
    });
    r.Add("ChangeOpponentPlayer", Kind::ANIMATOR_CONTROLLER, [](const AnimationEventCall& c) {
        // StageCharacterByWho takes 0 for the partner, 1 for myPlayer and any other number for
        // opPlayer, so 2 selects the opponent here.
        if (c.stage) ChangeAnimatorOf(StageCharacterByWho(*c.stage, 2), c, "ChangeOpponentPlayer");
    });
    r.Add("ChangePartnerPlayer", Kind::ANIMATOR_CONTROLLER, [](const AnimationEventCall& c) {
        if (c.stage) ChangeAnimatorOf(c.stage->partnerPlayer.Get(), c, "ChangePartnerPlayer");
    });
    r.Add("ChangeMyPlayerInMap", Kind::STAGE_OBJECT, [](const AnimationEventCall& c) {
        // The swap state is read at the moment of the change and handed over, because the stage
        // object alone does not say which side the player has taken.
        if (engine::GameObject* object = StagePath(c, "ChangeMyPlayerInMap"))
            c.stage->ChangeMyPlayerInMap(object, Swapped(), c.game.musicController.Get());
    });
    r.Add("ChangeOpPlayerInMap", Kind::STAGE_OBJECT, [](const AnimationEventCall& c) {
        if (engine::GameObject* object = StagePath(c, "ChangeOpPlayerInMap"))
            c.stage->ChangeOpPlayerInMap(object, Swapped(), c.game.musicController.Get());
    });
    r.Add("ChangePartnerInMap", Kind::STAGE_OBJECT, [](const AnimationEventCall& c) {
        if (engine::GameObject* object = StagePath(c, "ChangePartnerInMap"))
            c.stage->ChangePartnerInMap(object, c.game.musicController.Get());
    });

    // Chart --------------------------------------------------------------------------------------
    r.Add("MappingNote", Kind::NOTE_MAPPING, [](const AnimationEventCall& c) {
        // A custom stage plays another song's chart: this stage's rules are not its rules.
        if (!c.stage || c.game.isUseCustomMap) return;
        // The shared pointer keeps the mapping alive until the merge has copied its rows.
        const std::shared_ptr<NoteMappingData> added =
            engine::res::AssetRef<NoteMappingData>{c.arg.stringValue}.Load();
        if (!added) {
            ENGINE_LOG_WARN("stage event MappingNote: no note mapping '{}'", c.arg.stringValue);
            return;
        }
        MergeNoteMapping(c.game, *c.stage, *added);
    });

    // Flow ---------------------------------------------------------------------------------------
    r.Add("NextLevel", Kind::NONE, [](const AnimationEventCall& c) { c.game.NextLevel(); });
    r.Add("GoToHome", Kind::NONE, [](const AnimationEventCall& c) { c.game.GoToHome(); });
    r.Add("ShowTextGameController", Kind::INT, [](const AnimationEventCall& c) {
        // Does nothing unless a text game is present.
        if (TextGameController* puzzle = TextGameController::Instance.Get()) puzzle->Play(c.arg.intValue);
    });
    r.Add("FireActionEvent", Kind::ACTION_EVENT, [](const AnimationEventCall& c) {
        // An event without an id has nothing to announce, so no activity is queued for it.
        if (c.arg.stringValue.empty()) return;
        GameActivityCenter::Instance()->PushActivity(std::make_shared<ActionEventActivity>(
            std::make_shared<const ActionEvent>(ActionEvent{c.arg.stringValue})));
    });
    r.Add("PlaySound", Kind::AUDIO_CLIP, [](const AnimationEventCall& c) {
        // The event names the sound without fixing its format: any of these three extensions will
        // do. A missing file and one that fails to load both end as a null clip and share the
        // warning below.
        auto file = engine::res::Resources::FindFile(c.arg.stringValue, {".wav", ".ogg", ".mp3"});
        engine::audio::AudioClipPtr clip = file ? engine::audio::AudioClip::LoadFile(*file) : nullptr;
        if (!clip) {
            ENGINE_LOG_WARN("stage event PlaySound: no sound '{}'", c.arg.stringValue);
            return;
        }
        AudioManager2::Instance()->PlaySFX(clip, "");
    });

    // Progress -----------------------------------------------------------------------------------
    r.Add("UnlockWeekStoryMode", Kind::TEXT, [](const AnimationEventCall& c) {
        PlayerDataStore::SetWeekUnlocked(GameMode::StoryMode, c.arg.stringValue, 1);
    });
    r.Add("UnlockWeekStoryModeNoteUp", Kind::TEXT, [](const AnimationEventCall& c) {
        PlayerDataStore::SetWeekUnlocked(GameMode::StoryModeNoteUp, c.arg.stringValue, 1);
    });
    r.Add("ChangeListSongWeekStoryMode", Kind::TEXT, [](const AnimationEventCall& c) {
        LevelController* level = LevelController::ins();
        // Only a running story mode has its week list changed; every other mode, StoryModeNoteUp
        // included, ignores the event.
        if (!level || level->gameMode != GameMode::StoryMode) return;
        level->ChangeListSongWeek(c.arg.stringValue);
        // Raised after the list has changed, so whoever acts on the flag finds the new songs.
        level->needUpdateListSong = true;
    });

    // Motion of the receiver's own object --------------------------------------------------------
    r.Add("RandomPosition", Kind::TEXT, [](const AnimationEventCall& c) {
        // Moves the object that carries the receiver, so no stage is needed. The text "0,0:10,5"
        // gives x between 0 and 10, y between 0 and 5, and z 0, since missing coordinates are 0. A
        // text that does not read leaves the object where it is.
        if (auto range = ReadRange("RandomPosition", c.arg.stringValue))
            c.self.transform()->SetPosition(RandomBetween(range->first, range->second));
    });
    r.Add("RandomRotation", Kind::TEXT, [](const AnimationEventCall& c) {
        // The angles are local, so they add to the parent's rotation, while RandomPosition sets
        // the position through SetPosition. "0,0,-15:0,0,15" turns the object about z only,
        // somewhere between the two values.
        if (auto range = ReadRange("RandomRotation", c.arg.stringValue))
            c.self.transform()->SetLocalEulerAngles(RandomBetween(range->first, range->second));
    });
}

} // namespace game
