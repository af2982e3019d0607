/*
 * Turns touches into press and release of a stage sprite. Update tests each touch against the
 * sprite's bounds and remembers the finger that pressed; TapDown and Release then fire the events,
 * tell the message object's receivers and register the object with GameController so the touch
 * doesn't reach the notes. One finger at a time owns the press, and isPressed and pressTouchIndex
 * change together. The static list all_ holds the sprites that have woken and not been destroyed.
 */
#include "game/gameplay/effects/OnTapSprite.h"

#include "engine/debug/Log.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/input/Input.h"
#include "engine/services/Haptics.h"
#include "engine/ui/EventSystem.h"
#include "game/core/settings/SettingController.h"
#include "game/gameplay/GameController.h"

namespace game {

namespace {
// Connects stage data's child paths to an event: each DoTrigger on a found object becomes a
// listener. A missing path is logged and skipped, so the others still work.
void BindTriggers(engine::GameObject* self, const std::vector<std::string>& paths,
                  engine::ui::UiEvent<>& event) {
    for (const std::string& path : paths) {
        engine::Transform* found = self->transform()->Find(path);
        if (!found) {
            ENGINE_LOG_WARN("tap sprite '{}': no object '{}' to trigger", self->name, path);
            continue;
        }
        for (DoTrigger* trigger : found->gameObject()->GetComponents<DoTrigger>()) {
            // The listener can outlive the trigger's object, so it holds a Ref and checks it on
            // each call.
            engine::Ref<DoTrigger> ref(trigger);
            event.AddListener([ref] {
                if (auto* t = ref.Get()) t->Trigger();
            });
        }
    }
}

// Receivers are found by dynamic_cast over all components, since IOnTapSpriteReceiver is a plain
// interface and not a component type. A null object is allowed and hears nothing.
template <class F>
void TellReceivers(engine::GameObject* object, F call) {
    if (!object) return;
    for (engine::Component* c : object->GetComponents<engine::Component>())
        if (auto* receiver = dynamic_cast<IOnTapSpriteReceiver*>(c)) call(*receiver);
}
} // namespace

// True when the point is inside at least one sprite's bounding rectangle. The edges themselves
// don't count, z is ignored, and transparent parts of a picture within the rectangle count as
// hits.
bool OnTapSprite::Contains(engine::Vec3 world) const {
    for (auto* sprite : gameObject()->GetComponentsInChildren<engine::gfx::SpriteRenderer>(false)) {
        const engine::Rect r = sprite->bounds();
        if (world.x > r.x && world.x < r.x + r.width && world.y > r.y && world.y < r.y + r.height)
            return true;
    }
    return false;
}

void OnTapSprite::Awake() {
    // Clears out entries whose sprite is already gone before adding this one.
    std::erase_if(all_, [](const auto& r) { return !r; });
    all_.emplace_back(this);
    BindTriggers(gameObject(), onTapTriggers, onTap);
    BindTriggers(gameObject(), onTapUpTriggers, onTapUp);
}

void OnTapSprite::Update() {
    const engine::gfx::Camera* camera = engine::gfx::Camera::main();
    if (!camera) return;
    for (const engine::input::Touch& touch : engine::input::Input::touches()) {
        if (touch.phase == engine::input::TouchPhase::Canceled) continue;
        // A touch that began on a button belongs to the interface.
        if (engine::ui::EventSystem::IsTouchTaken(touch.fingerId)) continue;
        const bool hit = Contains(camera->ScreenToWorldPoint({touch.position.x, touch.position.y, 0.0f}));
        switch (touch.phase) {
        case engine::input::TouchPhase::Began:
            // A second finger on a pressed sprite is ignored, so it can neither press again nor
            // take over the release.
            if (!isPressed && hit) {
                TapDown();
                isPressed = true;
                pressTouchIndex = touch.fingerId;
            }
            break;
        case engine::input::TouchPhase::Moved:
        case engine::input::TouchPhase::Stationary:
            // Sliding off ends the press for good: sliding back on doesn't press again, because
            // only a touch that begins on the sprite does.
            if (isPressed && pressTouchIndex == touch.fingerId && !hit) Release();
            break;
        case engine::input::TouchPhase::Ended:
            if (isPressed && pressTouchIndex == touch.fingerId) Release();
            break;
        case engine::input::TouchPhase::Canceled:
            break;
        }
    }
}

void OnTapSprite::OnDisable() {
    // A sprite hidden under a finger must not stay pressed, nor keep blocking that finger's notes.
    if (isPressed) Release();
    // Must follow Release, whose TapUp pushes this object onto the touch-up list again; the other
    // way round, a hidden sprite would stay registered.
    if (GameController* controller = GameController::THIS.Get()) {
        controller->RemoveObjectPreventTouchDown(gameObject());
        controller->RemoveObjectPreventTouchUp(gameObject());
    }
}

void OnTapSprite::OnDestroy() {
    std::erase_if(all_, [this](const auto& r) { return !r || r.Get() == this; });
}

void OnTapSprite::TapDown() {
    ENGINE_LOG_INFO("tap sprite '{}' pressed", gameObject()->name);
    onTap.Invoke();
    TellReceivers(messageObject.Get(), [](IOnTapSpriteReceiver& r) { r.OnTapSpriteDown(); });
    GameController* controller = GameController::THIS.Get();
    if (controller && isPreventTouchNoteBehide) controller->PushObjectPreventTouchDown(gameObject());
    if (SettingController::isVibration())
        engine::services::Haptics::Pulse(engine::services::HapticPulse::MEDIUM_IMPACT);
}

// The state is cleared before TapUp runs the handlers. If one of them hides this sprite, OnDisable
// then sees it as not pressed and doesn't release it twice.
void OnTapSprite::Release() {
    isPressed = false;
    pressTouchIndex = -1;
    TapUp();
}

void OnTapSprite::TapUp() {
    onTapUp.Invoke();
    TellReceivers(messageObject.Get(), [](IOnTapSpriteReceiver& r) { r.OnTapSpriteUp(); });
    GameController* controller = GameController::THIS.Get();
    if (controller && isPreventTouchNoteBehide) controller->PushObjectPreventTouchUp(gameObject());
}

void OnTapSprite::describe(engine::res::Fields<OnTapSprite>& f) {
    f.Field("isPreventTouchNoteBehide", &OnTapSprite::isPreventTouchNoteBehide)
        .Field("onTap", &OnTapSprite::onTapTriggers)
        .Field("onTapUp", &OnTapSprite::onTapUpTriggers);
}

} // namespace game
