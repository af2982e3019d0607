/*
 * Builds a picture object for each configured gun the first time the picker is shown, then steps
 * through them in a ring by hiding one and showing the next. currentIndex ties the steps together:
 * it picks the model to hide, the model to show and the gun that a watched ad grants. A model's
 * object name is its gun id, so the name is compared with the stored current gun and is stored
 * when the reward arrives. The guide text and the select button follow from that comparison.
 */
#include "game/modes/shooting/SelectGunController.h"

#include "engine/debug/Log.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/core/stores/StatePrefs.h"
#include "game/core/text/TextTranslator.h"
#include "game/modes/shooting/GunController.h"
#include "game/presentation/flow/AdsManager.h"
#include "game/selection/WeaponSelect.h"
#include "game/selection/songs/SongUI.h"

namespace game {

namespace {
// The picture area of a model, in canvas pixels.
constexpr engine::Vec2 MODEL_SIZE{200, 400};
} // namespace

void SelectGunController::Show() {
    gameObject()->SetActive(true);
    if (!gunsLoaded) LoadGuns();
}

void SelectGunController::Hide() {
    gameObject()->SetActive(false);
}

engine::GameObject* SelectGunController::ModelAt(int index) const {
    if (index < 0 || index >= static_cast<int>(listGuns.size())) return nullptr;
    return listGuns[static_cast<std::size_t>(index)].Get();
}

void SelectGunController::LoadGuns() {
    // Set before the empty check, so a configuration without guns is not gone through again at the
    // next Show.
    gunsLoaded = true;
    gunCount = static_cast<int>(gunsConfig.listGuns.size());
    if (gunCount == 0) return;
    engine::GameObject* parent = container.Get();
    for (int i = 0; i < gunCount; ++i) {
        const auto& gun = gunsConfig.listGuns[static_cast<std::size_t>(i)];
        const GunController* controller = gun->GetComponent<GunController>();
        // A gun without a controller goes by its resource's root name. The id becomes the model's
        // name, which ShowCurrent and OnGunAdWatched read back.
        const std::string id = controller ? controller->gunID : gun->root()->name;
        // The body's picture, as the screen draws pictures.
        engine::GameObject* model = engine::GameObject::Create(id, parent ? parent->transform() : nullptr);
        auto* rect = engine::ui::RectTransform::Ensure(model);
        rect->SetSizeDelta(MODEL_SIZE);
        rect->SetAnchoredPosition({0, 0});
        model->transform()->SetLocalScale({1, 1, 1});
        const engine::GameObject* body = controller ? controller->gunTrans.Get() : nullptr;
        if (body)
            for (const auto* sprite : body->GetComponentsInChildren<engine::gfx::SpriteRenderer>(true)) {
                // The loop ends after its first sprite: the model gets one picture even when the
                // body has several.
                model->AddComponent<engine::ui::Image>()->sprite = sprite->sprite;
                break;
            }
        listGuns.emplace_back(model);
        const bool current = id == PlayerDataStore::CurrentGunId();
        model->SetActive(current);
        if (current) {
            currentIndex = i;
            ShowGuide(true);
        }
    }
}

void SelectGunController::ShowGuide(bool isCurrentGun) {
    if (engine::GameObject* button = btnSelectGun.Get()) button->SetActive(!isCurrentGun);
    if (engine::ui::Text* guide = guideText.Get())
        guide->SetText(isCurrentGun ? TextTranslator::Instance()->GetCurrentLanguageText(
                                          "text_3017", "You are selected this gun")
                                    : TextTranslator::Instance()->GetCurrentLanguageText(
                                          "text_3018", "Watch an ads to try this gun"));
}

void SelectGunController::ShowCurrent() {
    engine::GameObject* model = ModelAt(currentIndex);
    if (!model) return;
    model->SetActive(true);
    ShowGuide(model->name == PlayerDataStore::CurrentGunId());
}

void SelectGunController::NextGun() {
    // With no gun there is no model to step to.
    if (gunCount <= 0) return;
    if (engine::GameObject* shown = ModelAt(currentIndex)) shown->SetActive(false);
    // Wraps past the end: with 3 guns, index 2 gives (2 + 1) % 3 = 0.
    currentIndex = (currentIndex + 1) % gunCount;
    ShowCurrent();
}

void SelectGunController::PrevGun() {
    if (gunCount <= 0) return;
    if (engine::GameObject* shown = ModelAt(currentIndex)) shown->SetActive(false);
    // gunCount is added first because % keeps the sign in C++: with 3 guns, index 0 gives (0 - 1 +
    // 3) % 3 = 2, while -1 % 3 would be -1, for which ModelAt has no model.
    currentIndex = (currentIndex - 1 + gunCount) % gunCount;
    ShowCurrent();
}

void SelectGunController::SelectGun() {
    if (gunCount <= 0) return;
    // The ad's answer comes through a callback, so it holds a reference it can test instead of a
    // bare this.
    engine::Ref<SelectGunController> self(this);
    const auto noAd = [] {
        ShowTranslatedToast("text_3001", "No ads or network is not available, please try again later");
    };
    AdsManager::Instance().ShowRewardedAd(
        [self] {
            if (self) self->OnGunAdWatched();
        },
        noAd, noAd, true);
}

void SelectGunController::OnGunAdWatched() {
    engine::GameObject* model = ModelAt(currentIndex);
    if (!model) return;
    PlayerDataStore::CurrentGunId() = model->name;
    PlayerDataStore::SetCurrentGunId(model->name);
    // The weapon panel marks the gun in use by its own key: it shows the gun the game will load.
    prefs::Prefs().SetString(WeaponSelect::IN_USE_KEY, model->name);
    ENGINE_LOG_INFO("gun picker: current gun '{}'", model->name);
    ShowGuide(true);
}

} // namespace game
