#include "engine/services/PlaceholderAdsSdk.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/debug/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <utility>

namespace engine::services {

AdOutcome ParseAdOutcome(std::string_view text, AdOutcome fallback) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "shown") return AdOutcome::SHOWN;
    if (lower == "none") return AdOutcome::NONE;
    if (lower == "skipped") return AdOutcome::SKIPPED;
    if (lower == "rewarded") return AdOutcome::REWARDED;
    return fallback;
}

std::string_view AdOutcomeName(AdOutcome outcome) {
    switch (outcome) {
    case AdOutcome::SHOWN:
        return "shown";
    case AdOutcome::NONE:
        return "none";
    case AdOutcome::SKIPPED:
        return "skipped";
    case AdOutcome::REWARDED:
        return "rewarded";
    }
    return "shown";
}

namespace {
// Above every canvas the game makes, loading screens included.
constexpr int PANEL_SORTING_ORDER = 30000;

/// Counts the panel down and lets it be closed.
class AdPanel : public Component {
public:
    ENGINE_COMPONENT(AdPanel)

    float remaining = 0;
    bool closeByItself = false;
    Ref<ui::Text> countdownText;
    Ref<GameObject> closeButton;

    void Update() override {
        if (remaining <= 0) return;
        const int before = static_cast<int>(std::ceil(remaining));
        remaining -= Time::unscaledDeltaTime();
        const int after = static_cast<int>(std::ceil(std::max(remaining, 0.0f)));
        if (after != before) ShowRemaining();
        if (remaining > 0) return;
        if (closeByItself) PlaceholderAdsSdk::Instance().Close();
    }

    void ShowRemaining() {
        const int seconds = static_cast<int>(std::ceil(std::max(remaining, 0.0f)));
        if (ui::Text* text = countdownText.Get())
            text->SetText(seconds > 0 ? "Close in " + std::to_string(seconds) : "");
        if (GameObject* button = closeButton.Get()) button->SetActive(seconds <= 0);
    }
};

ui::RectTransform* Place(GameObject* go, Vec2 anchorMin, Vec2 anchorMax, Vec2 size, Vec2 offset) {
    auto* rect = ui::RectTransform::Ensure(go);
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(offset);
    return rect;
}

ui::Text* Label(Transform* parent, const char* name, const std::string& text, int fontSize, Vec2 anchor,
                Vec2 size, Vec2 offset) {
    GameObject* go = GameObject::Create(name, parent);
    Place(go, anchor, anchor, size, offset);
    auto* label = go->AddComponent<ui::Text>();
    label->fontSize = fontSize;
    label->alignment = ui::TextAnchor::MIDDLE_CENTER;
    label->raycastTarget = false;
    label->SetText(text);
    return label;
}
} // namespace

PlaceholderAdsSdk& PlaceholderAdsSdk::Instance() {
    static PlaceholderAdsSdk instance;
    return instance;
}

bool PlaceholderAdsSdk::IsInterstitialReady() const {
    return outcome != AdOutcome::NONE && !IsShowing();
}

bool PlaceholderAdsSdk::IsRewardedReady() const {
    return IsInterstitialReady();
}

bool PlaceholderAdsSdk::IsShowing() const {
    return static_cast<bool>(panel_);
}

void PlaceholderAdsSdk::ShowInterstitial(std::function<void(bool)> onShown, std::function<void()> onClosed) {
    if (!IsInterstitialReady()) {
        ENGINE_LOG_INFO("[Ads] interstitial: none to show ({})", AdOutcomeName(outcome));
        if (onShown) onShown(false);
        return;
    }
    ENGINE_LOG_INFO("[Ads] interstitial shown ({})", AdOutcomeName(outcome));
    OpenPanel(outcome == AdOutcome::SKIPPED, [onClosed = std::move(onClosed)](bool) {
        ENGINE_LOG_INFO("[Ads] interstitial closed");
        if (onClosed) onClosed();
    });
    if (onShown) onShown(true);
}

void PlaceholderAdsSdk::ShowRewarded(std::function<void()> onRewarded, std::function<void()> onFailed,
                                     std::function<void()> onSkipped) {
    if (!IsRewardedReady()) {
        ENGINE_LOG_INFO("[Ads] rewarded: none to show ({})", AdOutcomeName(outcome));
        if (onFailed) onFailed();
        return;
    }
    ENGINE_LOG_INFO("[Ads] rewarded shown ({})", AdOutcomeName(outcome));
    const bool skip = outcome == AdOutcome::SKIPPED;
    OpenPanel(skip,
              [skip, onRewarded = std::move(onRewarded), onSkipped = std::move(onSkipped)](bool watched) {
                  // Closing before the countdown ends forfeits the reward, as the skip outcome always does.
                  const bool rewarded = watched && !skip;
                  ENGINE_LOG_INFO("[Ads] rewarded closed: {}", rewarded ? "reward earned" : "skipped");
                  if (rewarded) {
                      if (onRewarded) onRewarded();
                  } else if (onSkipped) {
                      onSkipped();
                  }
              });
}

void PlaceholderAdsSdk::OpenPanel(bool canCloseAtOnce, std::function<void(bool)> onClosed) {
    ++shownCount_;
    onPanelClosed_ = std::move(onClosed);
    GameObject* root = GameObject::Create("AdvertisementCanvas");
    DontDestroyOnLoad(root);
    root->AddComponent<ui::Canvas>()->sortingOrder = PANEL_SORTING_ORDER;
    root->AddComponent<ui::CanvasScaler>();
    GameObject* back = GameObject::Create("Background", root->transform());
    Place(back, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    back->AddComponent<ui::Image>()->color = Color{0.08f, 0.09f, 0.16f, 1.0f};
    GameObject* frame = GameObject::Create("Frame", root->transform());
    Place(frame, {0.5f, 0.5f}, {0.5f, 0.5f}, {520, 300}, {0, 40});
    auto* frameImage = frame->AddComponent<ui::Image>();
    frameImage->color = Color{0.95f, 0.75f, 0.2f, 1.0f};
    frameImage->raycastTarget = false;
    Label(frame->transform(), "Title", "advertisement", 48, {0.5f, 0.5f}, {500, 120}, {0, 30})->color =
        Color{0.1f, 0.1f, 0.15f, 1.0f};
    Label(frame->transform(), "Subtitle", "Your game continues after this message", 22, {0.5f, 0.5f},
          {500, 60}, {0, -60})
        ->color = Color{0.1f, 0.1f, 0.15f, 1.0f};

    auto* panel = root->AddComponent<AdPanel>();
    panel->remaining = canCloseAtOnce ? 0.0f : std::max(countdownSeconds, 0.0f);
    panel->closeByItself = closeByItself || Engine::Instance().headless();
    panel->countdownText = Label(root->transform(), "Countdown", "", 30, {1, 1}, {220, 60}, {-130, -60});

    GameObject* close = GameObject::Create("CloseButton", root->transform());
    Place(close, {1, 1}, {1, 1}, {80, 80}, {-60, -140});
    close->AddComponent<ui::Image>()->color = Color{0.85f, 0.2f, 0.25f, 1.0f};
    close->AddComponent<ui::Button>()->onClick.AddListener([] { PlaceholderAdsSdk::Instance().Close(); });
    Label(close->transform(), "X", "X", 44, {0.5f, 0.5f}, {80, 80}, {0, 0});
    panel->closeButton = close;
    panel->ShowRemaining();
    if (canCloseAtOnce && panel->closeByItself) panel->remaining = 0.0001f; // closes on its first frame
    panel_ = root;
}

void PlaceholderAdsSdk::Close() {
    GameObject* root = panel_.Get();
    if (!root) return;
    const AdPanel* panel = root->GetComponent<AdPanel>();
    const bool watched = !panel || panel->remaining <= 0;
    panel_ = {};
    Destroy(root);
    auto closed = std::move(onPanelClosed_);
    onPanelClosed_ = {};
    if (closed) closed(watched);
}

void PlaceholderAdsSdk::Reset() {
    if (GameObject* root = panel_.Get()) DestroyImmediate(root);
    panel_ = {};
    onPanelClosed_ = {};
    outcome = AdOutcome::SHOWN;
    countdownSeconds = DEFAULT_COUNTDOWN_SECONDS;
    closeByItself = false;
    shownCount_ = 0;
}

} // namespace engine::services
