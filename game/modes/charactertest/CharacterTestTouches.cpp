/*
 * Decides which boxes a finger may act on, applies one frame of touches to them, and works out
 * when the song should jump to a note or wait for one. The touch runner gets its candidates
 * through the caller's find function, which it asks in three ways: for a new tap, for a hold and
 * for a release. Ownership is carried by each box's touchIndex, written when a tap takes the box
 * and compared when candidates are gathered for a finger. Positions are passed on to the game
 * controller but do not choose the box.
 */
#include "game/modes/charactertest/CharacterTestTouches.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "game/core/config/GameConfig.h"
#include "game/gameplay/AutoPlaySkill.h"
#include "game/gameplay/BoxBase.h"
#include "game/gameplay/GameController.h"

#include <algorithm>
#include <unordered_set>

namespace game {

BoxBase* ActiveBoxOf(const engine::Ref<engine::GameObject>& handle) {
    engine::GameObject* object = handle.Get();
    if (!object || !object->activeInHierarchy()) return nullptr;
    return object->GetComponent<BoxBase>();
}

std::vector<BoxBase*> FindTouchableBoxes(const GameController& game, const TouchableBoxRules& rules,
                                         bool holdMode, bool touchedOnly, int touchIndex) {
    std::vector<BoxBase*> result;
    // Several pools are scanned, so a box met twice must still appear once; otherwise one touch
    // would hold or release it twice.
    std::unordered_set<const BoxBase*> seen;
    // A touchIndex of -1 means no finger has claimed the box, so any finger fits. A box claimed by
    // finger 0 is skipped for finger 1.
    const auto indexFits = [touchIndex](const BoxBase& box) {
        return box.touchIndex == -1 || box.touchIndex == touchIndex;
    };
    const auto add = [&](BoxBase* box) {
        if (seen.insert(box).second) result.push_back(box);
    };
    // Short boxes must match touchedOnly exactly: a tap, which passes false, never gets one that
    // was already hit. The long pool below is looser and lets touched boxes through as well.
    const auto scanShort = [&](const SceneObjectPool* pool) {
        if (!pool) return;
        for (const auto& handle : pool->activeObjects())
            if (BoxBase* box = ActiveBoxOf(handle);
                box && !box->isOpponent && box->isTouched == touchedOnly && indexFits(*box))
                add(box);
    };
    if (!holdMode) scanShort(game.boxSquarePool.get());
    // In hold mode the special pools are searched only if the rules ask for it, and then only
    // those whose tag contains "long". Outside hold mode they are all searched.
    if (!holdMode || rules.holdKeepsSpecialLongPools)
        for (const auto& [tag, pool] : game.specialBoxPoolHash)
            if (!holdMode || tag.find("long") != std::string::npos) scanShort(pool.get());
    if (const SceneObjectPool* pool = game.boxSquareLongPool.get())
        for (const auto& handle : pool->activeObjects()) {
            BoxBase* box = ActiveBoxOf(handle);
            // A long box whose touch has ended is out for good, even though its object may still
            // be active in the pool.
            if (!box || box->isOpponent || box->IsTouchEnd() || !indexFits(*box)) continue;
            // Untouched boxes, and boxes still held, when any box may be taken.
            if (touchedOnly && !box->isTouched) continue;
            add(box);
        }
    // The order matters because a new tap takes only the front box. The sort is stable, so boxes
    // with equal keys keep the order of the scan: square pool, special pools, then long pool.
    if (rules.nearestLineFirst)
        std::stable_sort(result.begin(), result.end(), [](const BoxBase* a, const BoxBase* b) {
            return a->transform()->localPosition().y < b->transform()->localPosition().y;
        });
    else
        std::stable_sort(result.begin(), result.end(),
                         [](const BoxBase* a, const BoxBase* b) { return a->boxID < b->boxID; });
    return result;
}

bool RunCharacterTestTouches(GameController& game,
                             const std::function<std::vector<BoxBase*>(bool, bool, int)>& find,
                             const std::function<void(BoxBase&)>& onTaken) {
    const std::vector<engine::input::Touch>& touches = engine::input::Input::touches();
    engine::gfx::Camera* camera = game.mainCamera.Get();
    if (touches.empty() || !camera) {
        game.heldBoxes.clear();
        return true;
    }
    for (std::size_t i = 0; i < touches.size(); ++i) {
        const engine::input::Touch& touch = touches[i];
        // The finger number is the touch's place in this frame's list, and this is what touchIndex
        // stores. The platform's fingerId is used only for the UI check.
        const int finger = static_cast<int>(i);
        // A touch that began on the UI (the pause button) belongs to the UI.
        if (engine::ui::EventSystem::IsTouchTaken(touch.fingerId)) continue;
        const engine::Vec3 world = camera->ScreenToWorldPoint({touch.position.x, touch.position.y, 0.0f});
        switch (touch.phase) {
        case engine::input::TouchPhase::Began: {
            // Neither hold mode nor touched only: short boxes not yet hit, plus long boxes that
            // have not ended.
            const std::vector<BoxBase*> boxes = find(false, false, finger);
            if (boxes.empty()) break;
            BoxBase* first = boxes.front();
            // TouchBox may destroy the box it hits, so the reference is tested before the box is
            // used again. A box that did not survive is neither held nor given to onTaken.
            engine::Ref<BoxBase> keep(first);
            engine::GameObject* container = game.boxsContainer.Get();
            const engine::Vec3 local =
                container ? container->transform()->localPosition() : engine::Vec3{world.x, world.y, 0};
            game.TouchBox(*first, false, local, {world.x, world.y});
            if (!keep) break;
            game.heldBoxes.emplace_back(first->gameObject());
            first->touchIndex = finger;
            onTaken(*first);
            break;
        }
        case engine::input::TouchPhase::Moved:
        case engine::input::TouchPhase::Stationary:
            for (BoxBase* box : find(true, false, finger)) game.UpdateLongBoxHold(*box, finger, world);
            break;
        case engine::input::TouchPhase::Ended:
        case engine::input::TouchPhase::Canceled:
            for (BoxBase* box : find(false, true, finger)) game.ReleaseHeldBox(box, finger);
            break;
        }
        // Checked after each touch, because a hit or a release can end the game. The remaining
        // touches of the frame are then dropped.
        if (game.gameState != GameState::PLAYING && game.gameState != GameState::PAUSE_TUTORIAL) return false;
    }
    return true;
}

// With a note at 10 s and a margin of 2, a song at 5 s is set to 10 and 5 is returned. At 8 s or
// later nothing moves and the result is 0.
float JumpSongToBox(MusicController* music, const BoxBase& box, float margin) {
    if (!music) return 0.0f;
    const float now = music->GetCurrentTimePlay();
    if (now >= box.noteStartTime - margin) return 0.0f;
    music->SetTimePlayMusic(box.noteStartTime);
    return box.noteStartTime - now;
}

BoxBase* NoteToWaitAt(const GameController& game, float lineOffset) {
    if (game.gameState == GameState::PREPARING || game.gameState == GameState::PAUSE ||
        game.gameState == GameState::PAUSE_TUTORIAL)
        return nullptr;
    // Automatic play hits the notes on the line, past the pause line: a song stopped for it would
    // wait for ever.
    if (GameConfig::IS_AUTO_PLAY || AutoPlaySkill::TRIGGERED_AUTO_PLAY) return nullptr;
    // The first match is returned, square pool before long pool, so it need not be the note
    // furthest past the line. The special pools are not looked at.
    for (const SceneObjectPool* pool : {game.boxSquarePool.get(), game.boxSquareLongPool.get()}) {
        if (!pool) continue;
        for (const auto& handle : pool->activeObjects()) {
            BoxBase* box = ActiveBoxOf(handle);
            if (!box || box->isTouched || box->isOpponent) continue;
            if (game.IsBoxOverLine(*box, lineOffset)) return box;
        }
    }
    return nullptr;
}

} // namespace game
