/*
 * Runs the loading overlay that `registered` points to. Instance makes it on first use and keeps
 * it across scene changes. StartLoading resets the count and shows the background and content,
 * Update makes the count creep, and EndLoading sets 100 and starts HideCor, which hides both after
 * a delay. Only these two children are switched, not the root that carries the component.
 * ShowCustomLoadingText belongs after StartLoading, which goes back to the percentage.
 */
#include "game/presentation/flow/SceneLoading.h"

#include "engine/core/Objects.h"
#include "engine/core/Random.h"
#include "engine/debug/Log.h"
#include "engine/res/Resources.h"
#include "engine/res/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "game/core/text/TextTranslator.h"
#include "game/presentation/flow/FlowBuilding.h"
#include "game/presentation/flow/LoadingProgress.h"
#include "game/presentation/widgets/ScreenCanvas.h"

namespace game {
namespace {
engine::Ref<SceneLoading> registered;

// Above the scenes' own canvases and popups, below toasts and ads.
constexpr int LOADING_SORTING_ORDER = 20000;

engine::GameObject* BuildSceneLoading(engine::Transform* holder) {
    engine::GameObject* root = engine::GameObject::Create("SceneLoadingCanvas", holder);
    root->AddComponent<engine::ui::Canvas>()->sortingOrder = LOADING_SORTING_ORDER;
    AddScreenCanvasScaler(root);
    auto* loading = root->AddComponent<SceneLoading>();

    engine::GameObject* bg = engine::GameObject::Create("Bg", root->transform());
    flow::Stretch(bg);
    bg->AddComponent<engine::ui::Image>()->color = engine::Color{0.07f, 0.06f, 0.13f, 1.0f};
    bg->SetActive(false);

    engine::GameObject* content = engine::GameObject::Create("Content", root->transform());
    flow::Stretch(content);
    engine::Transform* c = content->transform();
    engine::ui::Image* picture =
        flow::Panel(c, "Picture", "sprites/ui/panel.png", {0.5f, 0.5f}, {300, 300}, {0, 120});
    picture->raycastTarget = false;
    engine::GameObject* icon = engine::GameObject::Create("LoadingImage", picture->gameObject()->transform());
    flow::Place(icon, {0.5f, 0.5f}, {220, 220});
    auto* image = icon->AddComponent<engine::ui::Image>();
    image->preserveAspect = true;
    image->raycastTarget = false;
    // Pictures that fail to load are left out, so the list may end up empty; StartLoading checks
    // for that before it picks one.
    for (const char* path :
         {"sprites/ui/loading_1.png", "sprites/ui/loading_2.png", "sprites/ui/loading_3.png"})
        if (engine::gfx::Sprite s = flow::Picture(path)) loading->loadingSprites.push_back(s);
    if (!loading->loadingSprites.empty()) image->sprite = loading->loadingSprites.front();
    flow::Label(c, "Title", "Loading", {0.5f, 0.5f}, {500, 70}, {0, -90}, 44);
    loading->loadingText = flow::Label(c, "LoadingText", "0%", {0.5f, 0.5f}, {500, 70}, {0, -160}, 40);
    flow::SpinnerMark(c, {0.5f, 0.5f}, {96, 96}, {0, -260});
    content->SetActive(false);

    loading->bg = bg;
    loading->content = content;
    loading->loadingImage = image;
    loading->progressSteps = LoadingProgress::DefaultSteps();
    return root;
}
} // namespace

void RegisterLoadingTemplates() {
    engine::res::Resources::RegisterTemplate(SceneLoading::TEMPLATE, BuildSceneLoading);
}

SceneLoading* SceneLoading::Instance() {
    if (SceneLoading* existing = registered.Get()) return existing;
    RegisterLoadingTemplates();
    auto templ = engine::res::Resources::Load<engine::res::Template>(TEMPLATE);
    engine::GameObject* copy = templ ? templ->Instantiate() : nullptr;
    if (!copy) {
        // Without its template the screen is still made in code, so no caller ever sees none.
        ENGINE_LOG_ERROR("[SceneLoading] no template '{}'", TEMPLATE);
        copy = BuildSceneLoading(nullptr);
    }
    engine::DontDestroyOnLoad(copy);
    // Awake may already have claimed the slot for this copy; this covers the case where it has
    // not.
    if (!registered) registered = copy->GetComponent<SceneLoading>();
    return registered.Get();
}

bool SceneLoading::Exists() {
    return static_cast<bool>(registered);
}

void SceneLoading::Awake() {
    if (!registered) registered = this;
    // Remembered because ShowCustomLoadingText changes the label's font and StartLoading has to
    // put it back.
    if (engine::ui::Text* text = loadingText.Get()) defaultFont = text->font;
}

void SceneLoading::Start() {
    WriteProgress();
}

void SceneLoading::OnDestroy() {
    // A spare copy being destroyed must not clear the slot of the one in use.
    if (registered.Get() == this) registered = {};
}

void SceneLoading::Update() {
    // Once EndLoading has set 100, Advance returns it unchanged, so the count stands still during
    // the hide delay.
    progressPercent = LoadingProgress::Advance(progressPercent, progressSteps);
    WriteProgress();
}

void SceneLoading::WriteProgress() {
    // Most default steps are 0, so skipping an unchanged count saves rewriting the text on those
    // frames. shownPercent_ is set only after a write, so a count that found no label is tried
    // again on the next call.
    if (isCustomTextShown || progressPercent == shownPercent_) return;
    engine::ui::Text* text = loadingText.Get();
    if (!text) return;
    LoadingProgress::Format(progressPercent, percentSuffix, textBuffer_);
    text->SetText(textBuffer_);
    shownPercent_ = progressPercent;
}

void SceneLoading::StartLoading() {
    // A hide still waiting from the previous loading would otherwise switch off the screen that is
    // about to be shown.
    if (hideRoutine_) {
        StopCoroutine(hideRoutine_);
        hideRoutine_ = {};
    }
    progressPercent = 0;
    // A custom text shown earlier (the start-up's "Loading Config") must not freeze this screen.
    isCustomTextShown = false;
    if (engine::ui::Text* text = loadingText.Get())
        text->font = defaultFont.empty() ? text->font : defaultFont;
    WriteProgress();
    if (engine::GameObject* b = bg.Get()) b->SetActive(true);
    if (engine::GameObject* c = content.Get()) c->SetActive(true);
    if (engine::ui::Image* image = loadingImage.Get(); image && !loadingSprites.empty()) {
        const int pick = engine::Random::Global().Range(0, static_cast<int>(loadingSprites.size()));
        image->sprite = loadingSprites[static_cast<std::size_t>(pick)];
    }
    ENGINE_LOG_INFO("[SceneLoading] shown");
}

void SceneLoading::ShowCustomLoadingText(const std::string& text) {
    isCustomTextShown = true;
    if (engine::ui::Text* label = loadingText.Get()) {
        label->SetText(text);
        label->font = TextTranslator::Instance()->GetFontByCurrentLanguage(defaultFont);
    }
    // The count is never -1, so the first WriteProgress after the custom text does write, even
    // when the count is the one last shown, such as 0.
    shownPercent_ = -1;
}

void SceneLoading::EndLoading() {
    progressPercent = 100;
    // With a custom text showing this writes nothing, so the message stays until the screen is
    // hidden.
    WriteProgress();
    // A second call during the delay restarts it, and the new HideCor raises onHide again.
    if (hideRoutine_) StopCoroutine(hideRoutine_);
    hideRoutine_ = StartCoroutine(HideCor());
}

// Still true during the hide delay, since the content is switched off only at its end.
bool SceneLoading::IsShown() const {
    const engine::GameObject* c = content.Get();
    return c && c->activeSelf();
}

engine::Routine SceneLoading::HideCor() {
    if (onHide.Count() > 0) {
        ENGINE_LOG_INFO("On hide sceneloading");
        // Listeners run before the delay, while the content has not yet been switched off.
        onHide.Emit();
    }
    if (animTime > 0) co_await engine::Seconds{animTime};
    if (engine::GameObject* b = bg.Get()) b->SetActive(false);
    if (engine::GameObject* c = content.Get()) c->SetActive(false);
    // Cleared so that a later StartLoading or EndLoading does not try to stop a routine that has
    // finished.
    hideRoutine_ = {};
    ENGINE_LOG_INFO("[SceneLoading] hidden");
}

} // namespace game
