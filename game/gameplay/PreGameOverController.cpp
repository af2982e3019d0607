/*
 * Replays in slow motion what brought the player down, then hands control back through a callback.
 * PreGameOver picks a coroutine by gameOverReason and keeps it in routine_, so a new request stops
 * the one before. The three note replays pulse and burst a copy of the note at fault between miss
 * cues, then Finish redraws the health bar and ends the slow motion; the plain replay has no note
 * to show. Objects and the controller can vanish during a wait, so they are checked or looked up
 * again after it.
 */
#include "game/gameplay/PreGameOverController.h"

#include "engine/core/Objects.h"
#include "engine/debug/Log.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "game/core/audio/AudioManager2.h"
#include "game/core/math/RandomPick.h"
#include "game/gameplay/BoxBase.h"
#include "game/gameplay/GameController.h"
#include "game/presentation/ImageAnimate.h"

#include <algorithm>

namespace game {

namespace {
constexpr float MISS_VOLUME = 0.1f;

GameController* Controller() {
    return GameController::THIS.Get();
}

// Scales an object uniformly from its scale now to `to` x `base` over `seconds` of game time.
engine::Routine ScaleTo(engine::Ref<engine::GameObject> object, engine::Vec3 base, float to, float seconds) {
    if (!object) co_return;
    // Starting from the present scale lets successive calls join without a jump, while the target
    // is measured from base and so does not drift over repeated pulses.
    const engine::Vec3 from = object->transform()->localScale();
    float t = 0.0f;
    while (t < seconds) {
        co_await engine::NextFrame{};
        if (!object) co_return;
        t += engine::Time::deltaTime();
        // Capped at 1 so that a long last frame lands exactly on base x to. From scale 1 to 1.3
        // over 0.15 s, t = 0.075 gives k = 0.5 and scale 1.15.
        const float k = std::min(1.0f, t / seconds);
        object->transform()->SetLocalScale(from + (base * to - from) * k);
    }
}
} // namespace

void PreGameOverController::Awake() {
    Instance = engine::Ref<PreGameOverController>(this);
}

void PreGameOverController::OnDestroy() {
    // Only the registered controller clears the slot; destroying an older one must not unregister
    // its successor.
    if (Instance.Get() == this) Instance = {};
}

void PreGameOverController::PreGameOver(std::function<void()> onFinish) {
    // Replaced before the old replay is stopped: a replay that is cut short never reports its end,
    // and only the latest caller hears back.
    onFinishPreGameOver = std::move(onFinish);
    if (routine_) StopCoroutine(routine_);
    ENGINE_LOG_INFO("pre-game-over: replay of reason {}", static_cast<int>(gameOverReason));
    switch (gameOverReason) {
    case GameOverReason::MISS_NOTE:
        routine_ = StartCoroutine(MissedNoteReplay());
        break;
    case GameOverReason::WRONG_NOTE:
        routine_ = StartCoroutine(WrongPressReplay());
        break;
    case GameOverReason::HURT_NOTE:
        routine_ = StartCoroutine(HurtNoteReplay());
        break;
    case GameOverReason::NONE:
    case GameOverReason::OP_DAMAGE:
        routine_ = StartCoroutine(PlainReplay());
        break;
    }
}

// Plays the miss sound and the player's miss reaction for the lane. The sound does not depend on
// the stage, so it is still heard when there is no stage or player.
void PreGameOverController::MissCue(int lane) {
    if (AudioManager2* audio = AudioManager2::Instance()) audio->PlaySFX("missnote1", {}, MISS_VOLUME);
    GameController* gc = Controller();
    MapData* stage = gc ? gc->mapData.Get() : nullptr;
    if (Singer* player = stage ? stage->myPlayer.Get() : nullptr) player->MissNote(lane);
}

// Looks the controller up again instead of taking the replay's pointer, because seconds may have
// passed since that was read.
void PreGameOverController::Finish() {
    if (GameController* gc = Controller()) {
        if (HealthBar* bar = gc->healthBar.Get()) bar->UpdateBar(false);
        gc->FinishSlowMotion();
    }
}

engine::Routine PreGameOverController::MoveY(engine::Ref<engine::GameObject> object, float toY,
                                             float seconds) {
    if (!object) co_return;
    const float fromY = object->transform()->position().y;
    float t = 0.0f;
    while (t < seconds) {
        co_await engine::NextFrame{};
        if (!object) co_return;
        t += engine::Time::deltaTime();
        // Read afresh each frame so that only y is driven; x and z keep whatever else moves the
        // object.
        engine::Vec3 p = object->transform()->position();
        p.y = fromY + (toY - fromY) * std::min(1.0f, t / seconds);
        object->transform()->SetPosition(p);
    }
}

// Takes over the object and destroys it at the end, so callers must pass a copy, not a live note.
// Five pulses of 0.15 s up and 0.15 s down plus a 0.2 s burst make about 1.7 s of game time.
engine::Routine PreGameOverController::PulseAndBurst(engine::Ref<engine::GameObject> object) {
    if (!object) co_return;
    // Raises every sprite by the same amount, which lifts the note over others while its own
    // layers keep their order.
    for (engine::gfx::SpriteRenderer* r : object->GetComponentsInChildren<engine::gfx::SpriteRenderer>(true))
        r->sortingOrder += 100;
    const engine::Vec3 base = object->transform()->localScale();
    for (int i = 0; i < 5; ++i) {
        co_await ScaleTo(object, base, 1.3f, 0.15f);
        co_await ScaleTo(object, base, 1.0f, 0.15f);
    }
    co_await ScaleTo(object, base, 3.0f, 0.2f);
    // The object may have gone during the scaling, in which case the remaining ScaleTo calls
    // returned at once.
    if (object) {
        object->SetActive(false);
        engine::Destroy(object.Get());
    }
}

engine::Routine PreGameOverController::MissedNoteReplay() {
    GameController* gc = Controller();
    if (gc) gc->StartSlowMotion();
    BoxBase* target = missNoteTarget.Get();
    // Taken before the first wait: target is a plain pointer and is not read again once the
    // coroutine has been suspended.
    const int lane = target ? target->lane : 0;
    if (target && gc) {
        engine::GameObject* original = target->gameObject();
        engine::Ref<engine::GameObject> copy(
            engine::Instantiate(original, original->transform()->parent(), false));
        copy->transform()->SetPosition(original->transform()->position());
        copy->transform()->SetLocalScale(original->transform()->localScale());
        // The copied note may have been inactive, and the copy has to be seen.
        copy->SetActive(true);
        engine::Transform* line = gc->GetPerfectArea(target->isNoteDownToUp);
        const float lineY = line ? line->position().y : 0.0f;
        // A rising note stops on the line; a falling one is carried 1.5 units past it, so with the
        // line at y = -3 it ends at -4.5.
        co_await MoveY(copy, target->isNoteDownToUp ? lineY : lineY - 1.5f, 0.2f);
        MissCue(lane);
        co_await PulseAndBurst(copy);
    }
    // Second cue, as the copy bursts; without a target it is the only one.
    MissCue(lane);
    Finish();
    co_await engine::Seconds{1.0};
    // Cleared before the callback, so that a later PreGameOver does not try to stop a replay that
    // has already ended.
    routine_ = {};
    if (onFinishPreGameOver) onFinishPreGameOver();
}

engine::Routine PreGameOverController::WrongPressReplay() {
    GameController* gc = Controller();
    if (gc) gc->StartSlowMotion();
    // Keeps the lane within the four lanes: -1 becomes 0 and 7 becomes 3.
    const int lane = std::clamp(wrongTouchedLane, 0, 3);
    if (gc && gc->boxSquarePrefab) {
        engine::Ref<engine::GameObject> note(
            engine::Instantiate(gc->boxSquarePrefab.Get(), gc->transform(), false));
        // Active before its set-up, as a box from the pools is.
        note->SetActive(true);
        if (auto* box = note->GetComponent<BoxBase>()) {
            // Kept under the controller, not the scrolling note container: the picture stays at
            // the line while it pulses.
            box->gameController = gc;
            box->initBox(0, lane, 0, false, true, "", -1, 0.0f, {}, 0.0f, 0);
            box->setScaleBox(1.0f);
            const auto& effects = gc->GetListTouchEffect();
            const auto index = static_cast<std::size_t>(lane);
            // Dresses the note in the first sprite of the lane's touch effect; if any piece is
            // missing, it keeps the look its set-up gave it.
            if (index < effects.size() && effects[index] && !effects[index]->spriteList.empty() && box->icon)
                box->icon->sprite = effects[index]->spriteList.front();
            // The copy is a picture of a note: it must not play as one.
            box->SetEnabled(false);
        }
        // The x comes from the lane's spawn point and the y from the hit line, so the note appears
        // where it would have been hit. A missing spawn point or line leaves that coordinate at 0.
        const auto& spawns = gc->GetDefaultBoxPos(false, false);
        engine::Transform* line = gc->GetPerfectArea(false);
        engine::Vec3 at{0, line ? line->position().y : 0.0f, 0};
        if (static_cast<std::size_t>(lane) < spawns.size() && spawns[static_cast<std::size_t>(lane)])
            at.x = spawns[static_cast<std::size_t>(lane)]->transform()->position().x;
        // Placed after the set-up, so this position is the one that stands.
        note->transform()->SetPosition(at);
        MissCue(lane);
        co_await PulseAndBurst(note);
    }
    MissCue(lane);
    Finish();
    co_await engine::Seconds{1.0};
    routine_ = {};
    if (onFinishPreGameOver) onFinishPreGameOver();
}

engine::Routine PreGameOverController::HurtNoteReplay() {
    GameController* gc = Controller();
    if (gc) gc->StartSlowMotion();
    BoxBase* target = touchNoteTarget.Get();
    const int lane = target ? target->lane : 0;
    if (target && gc) {
        engine::GameObject* original = target->gameObject();
        // Unlike the missed note, the copy goes under the controller and does not travel: it
        // pulses where the touched note was.
        engine::Ref<engine::GameObject> copy(engine::Instantiate(original, gc->transform(), false));
        copy->transform()->SetPosition(original->transform()->position());
        copy->transform()->SetLocalScale(original->transform()->localScale());
        if (auto* box = copy->GetComponent<BoxBase>()) {
            // The icon is switched on explicitly, since the copy takes over a hidden icon from its
            // original.
            if (box->icon) box->icon->gameObject()->SetActive(true);
            // Disabled before the copy is activated, so that it does not act as a playable note.
            box->SetEnabled(false);
        }
        copy->SetActive(true);
        MissCue(lane);
        co_await PulseAndBurst(copy);
    }
    MissCue(lane);
    Finish();
    co_await engine::Seconds{1.0};
    routine_ = {};
    if (onFinishPreGameOver) onFinishPreGameOver();
}

engine::Routine PreGameOverController::PlainReplay() {
    GameController* gc = Controller();
    if (AudioManager2* audio = AudioManager2::Instance()) audio->PlaySFX("missnote1", {}, MISS_VOLUME);
    if (gc) gc->StartSlowMotion();
    // No note is to blame here, so a random lane picks the player's miss reaction.
    const int lane = RandomPick::Shared().Range(0, 4);
    MapData* stage = gc ? gc->mapData.Get() : nullptr;
    if (Singer* player = stage ? stage->myPlayer.Get() : nullptr) player->MissNote(lane);
    co_await engine::Seconds{1.0};
    // Fetched again after the wait; gc from the start of the replay may no longer be valid.
    if (GameController* now = Controller()) {
        now->FinishSlowMotion();
        if (HealthBar* bar = now->healthBar.Get()) bar->UpdateBar(false);
    }
    co_await engine::Seconds{0.5};
    routine_ = {};
    if (onFinishPreGameOver) onFinishPreGameOver();
}

} // namespace game
