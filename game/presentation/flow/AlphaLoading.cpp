/*
 * Builds, fades and removes a black full-screen overlay with a spinner and a percentage that
 * creeps forward on its own. Instance returns the registered overlay or makes one; StartLoading
 * fades it in and EndLoading fades it out, unregisters it and lets Update destroy it once the time
 * is up. Because an ending overlay is unregistered at once, it can still be fading while a new one
 * is already in use. Fades and timers run on unscaled time.
 */
#include "game/presentation/flow/AlphaLoading.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/debug/Log.h"
#include "engine/res/Resources.h"
#include "engine/res/Template.h"
#include "engine/time/Time.h"
#include "engine/tween/ValueTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "game/presentation/flow/FlowBuilding.h"
#include "game/presentation/flow/LoadingProgress.h"
#include "game/presentation/widgets/ScreenCanvas.h"

#include <algorithm>

namespace game {
namespace {
engine::Ref<AlphaLoading> registered;

// Over the loading screen, under toasts and the ads panel.
constexpr int ALPHA_SORTING_ORDER = 21000;

// Serves both as the registered template builder and as the direct fallback in Instance. The
// background starts with alpha 0, so an overlay that has been made but not started does not darken
// the screen.
engine::GameObject* BuildAlphaLoading(engine::Transform* holder) {
    engine::GameObject* root = engine::GameObject::Create("AlphaLoadingCanvas", holder);
    root->AddComponent<engine::ui::Canvas>()->sortingOrder = ALPHA_SORTING_ORDER;
    AddScreenCanvasScaler(root);
    auto* loading = root->AddComponent<AlphaLoading>();
    engine::GameObject* bg = engine::GameObject::Create("Bg", root->transform());
    flow::Stretch(bg);
    auto* image = bg->AddComponent<engine::ui::Image>();
    image->color = engine::Color{0, 0, 0, 0};
    loading->bg = image;
    loading->loadingText =
        flow::Label(bg->transform(), "LoadingText", "0%", {0.5f, 0.5f}, {400, 80}, {0, 0}, 40);
    flow::SpinnerMark(bg->transform(), {0.5f, 0.5f}, {96, 96}, {0, 110});
    loading->progressSteps = LoadingProgress::DefaultSteps();
    return root;
}

void SetAlpha(engine::ui::Image* image, float alpha) {
    engine::Color c = image->color;
    c.a = alpha;
    image->color = c;
}
} // namespace

AlphaLoading* AlphaLoading::Instance() {
    if (AlphaLoading* existing = registered.Get()) return existing;
    engine::res::Resources::RegisterTemplate(TEMPLATE, BuildAlphaLoading);
    auto templ = engine::res::Resources::Load<engine::res::Template>(TEMPLATE);
    engine::GameObject* copy = templ ? templ->Instantiate() : nullptr;
    if (!copy) {
        ENGINE_LOG_ERROR("[AlphaLoading] no template '{}'", TEMPLATE);
        // Without a template the overlay is built directly, so callers still get one to work with.
        copy = BuildAlphaLoading(nullptr);
    }
    engine::DontDestroyOnLoad(copy);
    // Awake normally registers the copy; this covers the case where it has not done so by now.
    if (!registered) registered = copy->GetComponent<AlphaLoading>();
    return registered.Get();
}

bool AlphaLoading::Exists() {
    return static_cast<bool>(registered);
}

void AlphaLoading::Awake() {
    // Only one overlay may be registered: a second one removes itself and leaves the first in
    // place.
    if (registered && registered.Get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    registered = this;
}

void AlphaLoading::OnDestroy() {
    fade_.Kill();
    // An ended overlay can be destroyed after its successor has registered, so the reference is
    // cleared only when it still points here.
    if (registered.Get() == this) registered = {};
}

void AlphaLoading::Start() {
    // A fade begun in the frame the overlay was made keeps running: it sets the alpha from here on.
    ResetShown(!fade_.IsActive());
}

void AlphaLoading::ResetShown(bool clearAlpha) {
    // Emptying the buffer makes WriteProgress see a change and set the label again, even if the
    // percentage is the same as before. progressPercent itself is not reset here.
    textBuffer_.clear();
    WriteProgress();
    shownTime = 0;
    if (!clearAlpha) return;
    fade_.Kill();
    if (engine::ui::Image* image = bg.Get()) SetAlpha(image, 0);
}

void AlphaLoading::WriteProgress() {
    // A custom text wins for the rest of this overlay's life, as nothing sets the flag back. The
    // count goes on underneath.
    if (isCustomTextShown) return;
    engine::ui::Text* text = loadingText.Get();
    if (!text) return;
    const std::string before = textBuffer_;
    LoadingProgress::Format(progressPercent, percentSuffix, textBuffer_);
    // Update calls this each frame, so the label is touched only when the formatted text has
    // changed.
    if (textBuffer_ != before) text->SetText(textBuffer_);
}

void AlphaLoading::Update() {
    progressPercent = LoadingProgress::Advance(progressPercent, progressSteps);
    WriteProgress();
    // The overlay covers ads and loads, which go on while the game is paused (time scale 0): it
    // counts, fades and goes on real time, or a pause taken while it fades out would keep it up.
    const float step = engine::Time::unscaledDeltaTime();
    shownTime += step;
    // Returning from this branch keeps the time limit below from calling EndLoading again on an
    // overlay that is already going.
    if (ending_) {
        endingLeft_ -= step;
        if (endingLeft_ <= 0) engine::Destroy(gameObject());
        return;
    }
    if (shownTime > static_cast<float>(maxTimeDestroy)) {
        ENGINE_LOG_WARN("[AlphaLoading] up for {} s: ending it", maxTimeDestroy);
        EndLoading(0.5f);
    }
}

// Puts the alpha back to 0 and fades it to 1, taking touches from the first moment, before the
// background is opaque. It does not clear ending_, so an overlay that is already ending is still
// destroyed on time.
void AlphaLoading::StartLoading(float duration) {
    ResetShown(true);
    engine::ui::Image* image = bg.Get();
    if (!image) return;
    image->raycastTarget = true;
    // The tween holds a reference and tests it at each step, since the image may be gone before
    // the fade is over.
    engine::Ref<engine::ui::Image> target(image);
    fade_ = engine::tween::Fade([target] { return target ? target->color : engine::Color{}; },
                                [target](engine::Color c) {
                                    if (target) target->color = c;
                                },
                                1.0f, duration)
                .SetTarget(gameObject())
                .SetIgnoreTimeScale();
}

void AlphaLoading::ShowCustomLoadingText(const std::string& text) {
    isCustomTextShown = true;
    if (engine::ui::Text* label = loadingText.Get()) label->SetText(text);
}

void AlphaLoading::EndLoading(float duration) {
    ending_ = true;
    progressPercent = 100;
    WriteProgress();
    // The fade-in must stop first, or two tweens would write the same colour. The fade-out starts
    // from the alpha reached: cut off at 0.4, it runs from 0.4 to 0.
    fade_.Kill();
    if (engine::ui::Image* image = bg.Get()) {
        // Going, it no longer holds the screen: a touch while it fades reaches what it uncovers.
        image->raycastTarget = false;
        engine::Ref<engine::ui::Image> target(image);
        fade_ = engine::tween::Fade([target] { return target ? target->color : engine::Color{}; },
                                    [target](engine::Color c) {
                                        if (target) target->color = c;
                                    },
                                    0.0f, duration)
                    .SetTarget(gameObject())
                    .SetIgnoreTimeScale();
    }
    // The next Instance makes a fresh overlay that counts from 0.
    if (registered.Get() == this) registered = {};
    // Update counts this down instead of waiting for the tween, so the overlay goes even without a
    // background image. With a duration of 0.5 and frames of 0.25 s it is destroyed in the second
    // Update; zero or a negative duration destroys it right here.
    endingLeft_ = std::max(duration, 0.0f);
    if (endingLeft_ <= 0) engine::Destroy(gameObject());
}

} // namespace game
