// LayoutDump
//   Looking     the banner strip, shown controls, labels, hit tests at control centres
//   Writing     the F12 watcher and its file

#include "game/tools/LayoutDump.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/debug/Log.h"
#include "engine/input/Input.h"
#include "engine/store/FileIO.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRaycaster.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

namespace game {

namespace {

// The ads SDK's banner strip and its canvas, which lies over every screen.
constexpr const char* BANNER_STRIP = "BannerStrip";
constexpr const char* BANNER_CANVAS = "BannerAdCanvas";
// Half a pixel of rounding either way.
constexpr float SLACK = 0.5f;

bool IsUnder(const engine::GameObject& go, const engine::GameObject& ancestor) {
    for (const engine::Transform* t = go.transform(); t; t = t->parent())
        if (t->gameObject() == &ancestor) return true;
    return false;
}

// The scroll view whose content holds `go`, or null.
const engine::ui::ScrollView* ScrollAbove(const engine::GameObject& go) {
    for (const engine::Transform* t = go.transform()->parent(); t; t = t->parent())
        if (const auto* scroll = t->gameObject()->GetComponent<engine::ui::ScrollView>()) return scroll;
    return nullptr;
}

bool Overlaps(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width - SLACK && b.x < a.x + a.width - SLACK && a.y < b.y + b.height - SLACK &&
           b.y < a.y + a.height - SLACK;
}

// The interactable control that a hit object is part of, or null.
const engine::GameObject* ControlOf(const engine::GameObject& hit) {
    for (const engine::Transform* t = hit.transform(); t; t = t->parent())
        if (const auto* control = t->gameObject()->GetComponent<engine::ui::Selectable>())
            return control->IsInteractable() ? t->gameObject() : nullptr;
    return nullptr;
}

std::optional<engine::Rect> BannerRect() {
    for (engine::ui::RectTransform* rect : engine::FindObjectsOfType<engine::ui::RectTransform>())
        if (rect->gameObject()->name == BANNER_STRIP && rect->gameObject()->activeInHierarchy())
            return rect->GetScreenRect();
    return std::nullopt;
}

// Not faded out by a canvas group, and not the banner's own caption.
bool Shown(const engine::GameObject& go) {
    for (const engine::Transform* t = go.transform(); t; t = t->parent()) {
        if (t->gameObject()->name == BANNER_CANVAS) return false;
        if (const auto* group = t->gameObject()->GetComponent<engine::ui::CanvasGroup>();
            group && group->alpha <= 0)
            return false;
    }
    return true;
}

// Drawn at its own size: no object between it and its canvas is scaled (a popup growing in, a row
// sliding by). A scaled label's text is laid out before the scale, so its box says nothing then.
bool AtOwnScale(const engine::GameObject& go) {
    for (const engine::Transform* t = go.transform(); t; t = t->parent()) {
        if (t->gameObject()->GetComponent<engine::ui::Canvas>()) return true;
        const engine::Vec3 s = t->localScale();
        if (std::fabs(s.x - 1.0f) > 0.01f || std::fabs(s.y - 1.0f) > 0.01f) return false;
    }
    return true;
}

std::string NameOf(const engine::GameObject& go) {
    const engine::Transform* parent = go.transform()->parent();
    return parent ? parent->gameObject()->name + "/" + go.name : go.name;
}

} // namespace

std::string DescribeLayoutProblems() {
    nlohmann::json out;
    const engine::Scene* scene = engine::SceneManager::GetActiveScene();
    out["scene"] = scene ? scene->name() : std::string();
    const std::optional<engine::Rect> banner = BannerRect();
    out["banner"] = banner ? nlohmann::json::array({banner->x, banner->y, banner->width, banner->height})
                           : nlohmann::json();
    out["underBanner"] = nlohmann::json::array();
    out["covered"] = nlohmann::json::array();
    out["overflowing"] = nlohmann::json::array();
    int looked = 0;
    for (engine::ui::Selectable* control : engine::FindObjectsOfType<engine::ui::Selectable>()) {
        engine::GameObject& go = *control->gameObject();
        auto* rect = go.GetComponent<engine::ui::RectTransform>();
        if (!go.activeInHierarchy() || !control->IsInteractable() || !rect || !Shown(go)) continue;
        const engine::Rect r = rect->GetScreenRect();
        // A control scrolled out of its list's view is not on show; the list's own end is checked.
        const engine::ui::ScrollView* scroll = ScrollAbove(go);
        if (scroll && scroll->viewRect() && !Overlaps(r, scroll->viewRect()->GetScreenRect())) continue;
        ++looked;
        if (banner && !scroll && r.y < banner->y + banner->height - SLACK && Overlaps(r, *banner))
            out["underBanner"].push_back(NameOf(go));
        // A tap at its centre reaches it or one of its own parts, or a screen or popup drawn over
        // it takes the tap on its own ground. A control of another screen lying straight on it,
        // with no ground of its own between them, is drawn where this one should be.
        const std::vector<engine::GameObject*> hits = engine::ui::RaycastUiAll(r.Center());
        if (hits.empty() || IsUnder(*hits.front(), go)) continue;
        const engine::GameObject* coverer = ControlOf(*hits.front());
        if (!coverer || IsUnder(go, *coverer)) continue;
        bool grounded = false;
        for (const engine::GameObject* hit : hits) {
            if (IsUnder(*hit, go)) break;
            if (!IsUnder(*hit, *coverer)) grounded = true;
        }
        if (!grounded) out["covered"].push_back({{"control", NameOf(go)}, {"by", NameOf(*coverer)}});
    }
    for (engine::ui::ScrollView* scroll : engine::FindObjectsOfType<engine::ui::ScrollView>()) {
        engine::ui::RectTransform* view = scroll->viewRect();
        if (!scroll->gameObject()->activeInHierarchy() || !view || !banner) continue;
        const engine::Rect r = view->GetScreenRect();
        if (r.y < banner->y + banner->height - SLACK && Overlaps(r, *banner))
            out["underBanner"].push_back(NameOf(*scroll->gameObject()));
    }
    for (engine::ui::Text* label : engine::FindObjectsOfType<engine::ui::Text>()) {
        engine::GameObject& go = *label->gameObject();
        if (!go.activeInHierarchy() || label->text().empty() || label->color.a <= 0) continue;
        if (!Shown(go) || !AtOwnScale(go)) continue;
        const engine::Rect box = engine::ui::RectTransform::Ensure(&go)->GetScreenRect();
        const engine::ui::ScrollView* scroll = ScrollAbove(go);
        if (scroll && scroll->viewRect() && !Overlaps(box, scroll->viewRect()->GetScreenRect())) continue;
        const auto& layout = label->layout();
        float widest = 0;
        for (const auto& line : layout.lines) widest = std::max(widest, line.width);
        // A word cut across two lines is as unreadable as one running out of the box.
        if (widest > box.width + SLACK || layout.height > box.height + SLACK || layout.splitWords > 0)
            out["overflowing"].push_back({{"label", NameOf(go)}, {"text", label->text()}});
    }
    out["controls"] = looked;
    return out.dump();
}

namespace {

// Appends a description of the layout to the dump file at each F12.
class LayoutDumpKey : public engine::Component {
public:
    ENGINE_COMPONENT(LayoutDumpKey)

    std::filesystem::path file;

    void Update() override {
        if (!engine::input::Input::GetKeyDown(engine::input::KeyCode::F12)) return;
        const std::string line = DescribeLayoutProblems();
        dumped_ += line + "\n";
        std::string reason;
        if (!engine::store::WriteFileAtomic(file, dumped_, &reason))
            ENGINE_LOG_ERROR("layout dump: cannot write {}: {}", file.string(), reason);
        else
            ENGINE_LOG_INFO("layout dump: {}", line);
    }

private:
    std::string dumped_;
};

} // namespace

bool StartLayoutDump(const std::filesystem::path& file, std::string& error) {
    if (!engine::store::WriteFileAtomic(file, "", &error)) return false;
    engine::GameObject* go = engine::GameObject::Create("LayoutDump");
    engine::DontDestroyOnLoad(go);
    go->AddComponent<LayoutDumpKey>()->file = file;
    return true;
}

} // namespace game
