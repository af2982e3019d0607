/*
 * Shows one line of download text, either through a sink or on a canvas of its own. The state is
 * shared by all callers, and the canvas is built the first time text arrives with no sink set.
 * After that, showing and hiding just switch its panel on and off.
 */
#include "game/online/delivery/DownloadProgressOverlay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "engine/debug/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {
namespace {
struct State {
    std::function<void(const std::string&)> sink;
    engine::Ref<engine::ui::Text> text;
    engine::Ref<engine::GameObject> panel;
    std::string last;
};
State& S() {
    static State s;
    return s;
}

// Builds the canvas once and then returns the same label. The reference turns null if the label is
// destroyed, in which case the next call builds a new canvas.
engine::ui::Text* EnsureText() {
    auto& s = S();
    if (s.text) return s.text.Get();
    engine::GameObject* root = engine::GameObject::Create("DownloadProgressOverlay");
    auto* canvas = root->AddComponent<engine::ui::Canvas>();
    canvas->sortingOrder = 1000;
    root->AddComponent<engine::ui::CanvasScaler>();
    // Keeps the overlay through scene changes, as a download can outlast the scene it began in.
    engine::DontDestroyOnLoad(root);
    // A dimmed screen under the text, so the screen behind reads as busy and the text stays legible.
    engine::GameObject* panel = engine::GameObject::Create("Panel", root->transform());
    auto* panelRect = engine::ui::RectTransform::Ensure(panel);
    // Anchors at opposite corners with a zero size delta stretch the panel over its whole parent.
    panelRect->SetAnchors({0, 0}, {1, 1});
    panelRect->SetSizeDelta({0, 0});
    panel->AddComponent<engine::ui::Image>()->color = engine::Color(0, 0, 0, 0.8f);
    engine::GameObject* go = engine::GameObject::Create("Text", panel->transform());
    auto* rect = engine::ui::RectTransform::Ensure(go);
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetSizeDelta({600, 90});
    rect->SetAnchoredPosition({0, 0});
    auto* label = go->AddComponent<engine::ui::Text>();
    label->fontSize = 28;
    label->alignment = engine::ui::TextAnchor::MIDDLE_CENTER;
    label->raycastTarget = false;
    s.text = label;
    s.panel = panel;
    return label;
}
} // namespace

void DownloadProgressOverlay::ShowCustomLoadingText(const std::string& text) {
    auto& s = S();
    // `last` limits the log alone; the text itself is passed on at each call.
    if (text != s.last) ENGINE_LOG_INFO("loading text: {}", text);
    s.last = text;
    if (s.sink) {
        s.sink(text);
        return;
    }
    engine::ui::Text* label = EnsureText();
    // Needed after Hide, which switched the panel off and left the label in place.
    if (auto* panel = s.panel.Get()) panel->SetActive(true);
    label->SetText(text);
}

void DownloadProgressOverlay::Hide() {
    auto& s = S();
    // Forgetting the text makes the same line be logged again when it is next shown.
    s.last.clear();
    if (auto* panel = s.panel.Get()) panel->SetActive(false);
}

void DownloadProgressOverlay::SetSink(std::function<void(const std::string&)> sink) {
    S().sink = std::move(sink);
}

} // namespace game
