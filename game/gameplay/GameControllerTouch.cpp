// GameController: touch input
//   Frame step  HandleTouch
//   Matching    FindBoxesAtTouch, IsBoxAtPoint, IsBoxNearPoint, GetLanePress, IsPressLine
//   Boxes       TouchBox, UpdateLongBoxHold, ReleaseHeldBox, OnTouchedBox
//   Presses     HandleLanePress, HasPlayerBoxOnScreen, HasPassedUntouchedBox
//   Blockers    PushObjectPreventTouchDown/Up, RemoveObjectPreventTouchDown/Up, IsPointInAnyBox
//   Automatic   (AutoPlay and StopAutoPlay are in GameController.cpp)
//
// The engine maps the mouse to touch 0 and held lane keys to touches at the receptors, so one
// touch path serves phones and desktops alike.
//
// A press or a release is judged where the boxes were at its event's own time, which may lie
// anywhere in the frame (or before it, after a long one): the boxes are taken back by the song
// time since then. A hold in progress is measured where the boxes are in this frame.

#include "engine/debug/Log.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "game/core/config/GameConfig.h"
#include "game/gameplay/BoxBase.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/lucky/LuckyItem.h"
#include "game/songs/LevelController.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// An event older than this is taken as this old: the run's clock never leaves a touch waiting
// longer, so an older time comes from elsewhere.
constexpr double MAX_TOUCH_AGE = 1.0;

// Song seconds from a touch's event to this frame (0 when the event has no time).
float RewindOf(const engine::input::Touch& touch) {
    if (touch.time < 0) return 0.0f;
    const double age = std::clamp(engine::Time::realtimeSinceStartup() - touch.time, 0.0, MAX_TOUCH_AGE);
    return static_cast<float>(age) * engine::Time::timeScale();
}

bool Contains(const std::vector<engine::Ref<engine::GameObject>>& list, const engine::GameObject* object) {
    return std::any_of(list.begin(), list.end(), [object](const auto& r) { return r.Get() == object; });
}

// The loose hit test: wider lanes and a band of OUT_BOX_RANGE windows around the box, at box height y.
bool IsBoxNearPoint(engine::Vec3 point, const BoxBase& box, float y, bool isLong, float window) {
    const float halfBox = GameConfig::BOX_SIZE * 0.5f;
    const float range = GameConfig::OUT_BOX_RANGE * window;
    if (std::fabs(point.x - box.transform()->localPosition().x) > GameController::LANE_HALF_WIDTH_LOOSE)
        return false;
    if (point.y < y - range) return false;
    if (point.y > y + (isLong ? 0.0f : range) + std::max(halfBox, box.sizeY - halfBox)) return false;
    return !box.isOpponent && !box.isTouched;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Frame step

void GameController::HandleTouch() {
    LevelController* level = LevelController::ins();
    if (level && level->isBotPlay) return;
    const std::vector<engine::input::Touch>& touches = engine::input::Input::touches();
    engine::gfx::Camera* camera = mainCamera.Get();
    engine::GameObject* container = boxsContainer.Get();
    if (touches.empty() || !camera) {
        heldBoxes.clear();
    } else {
        std::vector<engine::Ref<engine::GameObject>> found;
        bool anyDown = false;
        const float containerY = container ? container->transform()->localPosition().y : 0.0f;
        for (std::size_t i = 0; i < touches.size(); ++i) {
            const engine::input::Touch& touch = touches[i];
            const int finger = static_cast<int>(i);
            // A touch that began on the UI (a button, the pause panel) belongs to the UI.
            if (engine::ui::EventSystem::IsTouchTaken(touch.fingerId)) continue;
            const engine::Vec3 world = camera->ScreenToWorldPoint({touch.position.x, touch.position.y, 0.0f});
            // A press and a release are judged at their own time; a finger that stays down keeps
            // its press's time, so a hold that goes on is measured where the boxes are now.
            const bool held = touch.phase == engine::input::TouchPhase::Moved ||
                              touch.phase == engine::input::TouchPhase::Stationary;
            touchRewind_ = held ? 0.0f : RewindOf(touch);
            const engine::Vec3 containerPoint{world.x, std::fabs(containerY - world.y), 0.0f};
            switch (touch.phase) {
            case engine::input::TouchPhase::Began: {
                anyDown = true;
                // A stage sprite's own tap may not have been seen yet this frame: ask it directly.
                if (IsPointInAnyBox(preventTouchDownObjects, world) || TapSpriteTakes(world)) break;
                std::vector<BoxBase*> boxes = FindBoxesAtTouch(containerPoint, false, false);
                if (!boxes.empty()) {
                    BoxBase* first = boxes.front();
                    engine::Ref<engine::GameObject> object(first->gameObject());
                    matchRecorder->AddPressedLane(first->lane);
                    TouchBox(*first, false, containerPoint, {world.x, world.y});
                    if (object) found.push_back(object);
                }
                HandleLanePress(world.x, world.y, found);
                break;
            }
            case engine::input::TouchPhase::Moved:
            case engine::input::TouchPhase::Stationary:
                anyDown = true;
                if (IsPointInAnyBox(preventTouchDownObjects, world)) break;
                for (BoxBase* box : FindBoxesAtTouch(containerPoint, true, true)) {
                    engine::Ref<engine::GameObject> object(box->gameObject());
                    UpdateLongBoxHold(*box, finger, containerPoint);
                    if (object) found.push_back(object);
                }
                break;
            case engine::input::TouchPhase::Ended:
            case engine::input::TouchPhase::Canceled:
                if (IsPointInAnyBox(preventTouchUpObjects, world)) break;
                for (BoxBase* box : FindBoxesAtTouch(containerPoint, false, true))
                    ReleaseHeldBox(box, finger);
                break;
            }
            touchRewind_ = 0.0f;
            if (gameState != GameState::PLAYING && gameState != GameState::PAUSE_TUTORIAL) return;
        }
        // A finger that left a held box, or slid off its column, ends that box's touch.
        for (const auto& held : heldBoxes) {
            engine::GameObject* object = held.Get();
            BoxBase* box = object ? object->GetComponent<BoxBase>() : nullptr;
            if (!box) continue;
            const bool stillHeld = std::any_of(found.begin(), found.end(), [box](const auto& r) {
                const BoxBase* other = r ? r->template GetComponent<BoxBase>() : nullptr;
                return other && other->boxID == box->boxID;
            });
            if (!stillHeld) box->touchEnd();
        }
        heldBoxes = std::move(found);
        if (anyDown) return;
    }
    preventTouchDownObjects.clear();
    preventTouchUpObjects.clear();
}

// ---------------------------------------------------------------------------------------------
// Matching

std::vector<BoxBase*> GameController::FindBoxesAtTouch(engine::Vec3 point, bool longOnly,
                                                       bool holding) const {
    engine::Transform* line = GetPerfectArea(isNoteDownToUp);
    const engine::Vec3 test{point.x, line ? line->position().y : 0.0f, point.z};
    const float window = GetJudgementWindow();
    std::vector<BoxBase*> result;
    auto pass = [&](bool loose) {
        auto scan = [&](const SceneObjectPool* pool, bool isLong) {
            if (!pool) return;
            for (const auto& handle : pool->activeObjects()) {
                engine::GameObject* object = handle.Get();
                BoxBase* box = object ? object->GetComponent<BoxBase>() : nullptr;
                if (!box || !object->activeInHierarchy()) continue;
                if (loose ? !box->isMustTouchExactly &&
                                IsBoxNearPoint(test, *box, BoxYAtTouch(*box), isLong, window)
                          : IsBoxAtPoint(test, *box, isLong, holding))
                    result.push_back(box);
            }
        };
        if (!longOnly) scan(boxSquarePool.get(), false);
        for (const auto& [key, pool] : specialBoxPoolHash) {
            const bool isLong = key.find("long") != std::string::npos;
            if (longOnly && !isLong) continue;
            scan(pool.get(), isLong);
        }
        scan(boxSquareLongPool.get(), true);
    };
    pass(false);
    if (!holding && result.empty()) pass(true);
    std::stable_sort(result.begin(), result.end(), [](const BoxBase* a, const BoxBase* b) {
        if (a->priorityCheckTouch != b->priorityCheckTouch)
            return a->priorityCheckTouch < b->priorityCheckTouch;
        return a->transform()->localPosition().y < b->transform()->localPosition().y;
    });
    return result;
}

bool GameController::IsBoxAtPoint(engine::Vec3 point, const BoxBase& box, bool isLong, bool holding) const {
    const float y = BoxYAtTouch(box);
    const float halfBox = GameConfig::BOX_SIZE * 0.5f;
    if (std::fabs(point.x - box.transform()->localPosition().x) > LANE_HALF_WIDTH) return false;
    if (point.y < y - halfBox) return false;
    if (point.y > y + std::max(halfBox, box.sizeY - halfBox)) return false;
    if (box.isOpponent) return false;
    return (isLong && holding) || !box.isTouched;
}

int GameController::GetLanePress(float x, bool /*flag*/) const {
    int best = -1;
    float bestDistance = 0.0f;
    for (std::size_t i = 0; i < defaulBoxPos.size(); ++i) {
        engine::GameObject* spawn = defaulBoxPos[i].Get();
        if (!spawn) continue;
        const float distance = std::fabs(spawn->transform()->position().x - x);
        if (best < 0 || distance < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = distance;
        }
    }
    return best;
}

bool GameController::IsPressLine(float /*x*/, float y) const {
    return y <= 0.0f;
}

// ---------------------------------------------------------------------------------------------
// Boxes

void GameController::TouchBox(BoxBase& box, bool /*flag*/, engine::Vec3 containerPoint,
                              engine::Vec2 worldPoint) {
    if (!IsPressLine(worldPoint.x, worldPoint.y)) return;
    engine::Ref<engine::GameObject> object(box.gameObject());
    if (!box.isOpponent) {
        engine::Transform* line = GetPerfectArea(box.isNoteDownToUp);
        const float lineY = line ? line->position().y : 0.0f;
        box.touchedBox(lineY - BoxYAtTouch(box), containerPoint.y);
    }
    lastTouchedBoxObject = object;
}

void GameController::UpdateLongBoxHold(BoxBase& box, int /*touchIndex*/, engine::Vec3 /*point*/) {
    if (!box.canTouchLong) return;
    engine::Transform* line = GetPerfectArea(box.isNoteDownToUp);
    const float lineY = line ? line->position().y : 0.0f;
    const float y = BoxYAtTouch(box);
    box.longTouchedBox(box.isNoteDownToUp ? y - lineY : lineY - y);
}

void GameController::ReleaseHeldBox(BoxBase* box, int /*touchIndex*/) {
    if (!box) return;
    engine::GameObject* object = box->gameObject();
    box->touchEnd();
    lastTouchedBoxObject.Reset();
    std::erase_if(heldBoxes, [object](const auto& r) { return r.Get() == object; });
}

float GameController::BoxYAtTouch(const BoxBase& box) const {
    // The container carries every box by boxSpeed per second of song time: down, or up for a
    // rising box.
    const float back = boxSpeed * touchRewind_;
    return box.transform()->position().y + (box.isNoteDownToUp ? -back : back);
}

void GameController::OnTouchedBox(BoxBase* box) {
    if (box && onTouchBox.Count() > 0) onTouchBox.Emit(box);
}

// ---------------------------------------------------------------------------------------------
// Presses

void GameController::HandleLanePress(float x, float y,
                                     const std::vector<engine::Ref<engine::GameObject>>& found) {
    if (!found.empty() || !IsPressLine(x, y)) return;
    const int lane = GetLanePress(x);
    // A waiting lucky item is offered the press first: it can be taken whatever the notes are
    // doing, with no note on screen or with one already gone by.
    if (LuckyItemManager* lucky = LuckyItemManager::ins.Get()) {
        engine::Transform* line = GetPerfectArea(isNoteDownToUp);
        if (lucky->HandleTouch({x, line ? line->position().y : y}, isNoteDownToUp)) {
            PlayTouchAnim(lane, isNoteDownToUp);
            return;
        }
    }
    if (!HasPlayerBoxOnScreen()) {
        PlayTouchAnimMiss(lane, isNoteDownToUp);
        return;
    }
    matchRecorder->AddPressedLane(lane);
    if (lane < 0 || lane >= static_cast<int>(defaulBoxPos.size()) || HasPassedUntouchedBox()) return;
    MissPressButton(lane, isNoteDownToUp);
}

bool GameController::HasPlayerBoxOnScreen() const {
    if (!bottom1Transform || !topTransform) return false;
    float lower = bottom1Transform->transform()->position().y;
    float upper = topTransform->transform()->position().y;
    if (isNoteDownToUp) std::swap(lower, upper);
    for (SceneObjectPool* pool : BoxPools())
        for (const auto& handle : pool->activeObjects()) {
            engine::GameObject* object = handle.Get();
            BoxBase* box = object ? object->GetComponent<BoxBase>() : nullptr;
            if (!box || box->isOpponent) continue;
            const float y = box->transform()->position().y;
            if (lower <= y && y <= upper) return true;
        }
    return false;
}

bool GameController::HasPassedUntouchedBox() const {
    for (SceneObjectPool* pool : BoxPools())
        for (const auto& handle : pool->activeObjects()) {
            engine::GameObject* object = handle.Get();
            BoxBase* box = object ? object->GetComponent<BoxBase>() : nullptr;
            if (!box || box->isOpponent || box->isTouched || !IsBoxPassTouchArea(*box)) continue;
            ENGINE_LOG_DEBUG("have box miss press {}", object->name);
            return true;
        }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Blockers

void GameController::PushObjectPreventTouchDown(engine::GameObject* object) {
    if (object && !Contains(preventTouchDownObjects, object)) preventTouchDownObjects.emplace_back(object);
}

void GameController::PushObjectPreventTouchUp(engine::GameObject* object) {
    if (object && !Contains(preventTouchUpObjects, object)) preventTouchUpObjects.emplace_back(object);
}

void GameController::RemoveObjectPreventTouchDown(engine::GameObject* object) {
    std::erase_if(preventTouchDownObjects, [object](const auto& r) { return r.Get() == object; });
}

void GameController::RemoveObjectPreventTouchUp(engine::GameObject* object) {
    std::erase_if(preventTouchUpObjects, [object](const auto& r) { return r.Get() == object; });
}

bool GameController::IsPointInAnyBox(const std::vector<engine::Ref<engine::GameObject>>& objects,
                                     engine::Vec3 point) const {
    // An object's area is the bounds of its sprites.
    for (const auto& ref : objects) {
        engine::GameObject* object = ref.Get();
        if (!object) continue;
        for (auto* sprite : object->GetComponentsInChildren<engine::gfx::SpriteRenderer>(false)) {
            const engine::Rect r = sprite->bounds();
            if (point.x > r.x && point.x < r.x + r.width && point.y > r.y && point.y < r.y + r.height)
                return true;
        }
    }
    return false;
}

} // namespace game
