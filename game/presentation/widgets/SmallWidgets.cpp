/*
 * Implements several small scene behaviours that share no state and do not call one another. Each
 * is tied to its own game object and runs from an engine callback or a direct call. The click flag
 * lives in the preference store, and the link button looks up its address at each click rather
 * than once at the start.
 */
#include "game/presentation/widgets/SmallWidgets.h"

#include "engine/core/Random.h"
#include "engine/gfx/ParticleSystem.h"
#include "engine/store/PreferenceStore.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/core/audio/AudioManager2.h"
#include "game/core/config/GameConfig.h"
#include "game/core/config/RemoteConfig.h"
#include "game/core/services/UrlOpener.h"
#include "game/presentation/effects/MotionLoops.h"

namespace game {

void ObjectDisplayController::Show() {
    gameObject()->SetActive(true);
    for (const auto& o : listObjectsEnable)
        if (o) o->SetActive(true);
    // Runs last, so an object in both lists ends up hidden here but shown by Hide.
    for (const auto& o : listObjectsDisable)
        if (o) o->SetActive(false);
}

void ObjectDisplayController::Hide() {
    gameObject()->SetActive(false);
    for (const auto& o : listObjectsEnable)
        if (o) o->SetActive(false);
    for (const auto& o : listObjectsDisable)
        if (o) o->SetActive(true);
}

void OneTimeClick::Start() {
    // The name then becomes the storage key, so renaming the object loses a remembered click.
    if (key.empty()) key = gameObject()->name;
    gameObject()->SetActive(engine::store::PreferenceStore::Default().GetInt(key, 1) > 0);
}

void OneTimeClick::Click() {
    // A click can come before Start has filled in the key.
    if (key.empty()) key = gameObject()->name;
    engine::store::PreferenceStore::Default().SetInt(key, 0);
    gameObject()->SetActive(false);
}

void OneTimeClick::ResetClick() {
    if (key.empty()) key = gameObject()->name;
    // Removes only the stored flag; the object is not shown again by this call.
    engine::store::PreferenceStore::Default().DeleteKey(key);
}

void HideOnDisable::OnDisable() {
    if (gameObject()->activeSelf()) gameObject()->SetActive(false);
}

void PlayOnEnable::OnEnable() {
    if (auto* particles = gameObject()->GetComponent<engine::gfx::ParticleSystem>()) particles->Play();
    if (!soundFx.empty()) AudioManager2::Instance()->PlaySFX(soundFx);
}

void MovingLopUI::OnEnable() {
    engine::Random& random = engine::Random::Global();
    // A speed of 0 would divide by zero. With speed 2, a random value of 0.6 gives an offset of
    // 0.3.
    offset = speed != 0 ? random.Value() / speed : 0.0f;
    // The flip changes `speed` itself, so its sign carries over to the next showing.
    if (random.Range(0, 2) == 1) speed = -speed;
}

void MovingLopUI::Update() {
    auto* rect = gameObject()->GetComponent<engine::ui::RectTransform>();
    if (!rect) return;
    currentX = MovingLoop::XAt(engine::Time::time(), offset, speed, range);
    rect->SetAnchoredPosition({currentX, rect->anchoredPosition().y});
}

void ButtonController::Start() {
    if (auto* button = gameObject()->GetComponent<engine::ui::Button>()) {
        engine::Ref<ButtonController> self(this);
        button->onClick.AddListener([self] {
            if (auto* me = self.Get()) me->OnClick();
        });
    }
}

void ButtonController::OnClick() {
    AudioManager2::Instance()->PlaySFX("clickText");
    // Later sources win: a configuration value that is found replaces `url`, and a named remote
    // value replaces either.
    if (!gameConfigNameUrl.empty())
        if (std::optional<std::string> value = GameConfig::GetStringByName(gameConfigNameUrl)) url = *value;
    if (!remoteConfigNameUrl.empty()) url = RemoteConfig::GetRemoteString(remoteConfigNameUrl);
    // The opener refuses anything but http and https, and never goes through a shell.
    if (!url.empty()) OpenUrl(url);
}

} // namespace game
