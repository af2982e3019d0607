#include "game/scenes/BannerAreaBuilding.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/flow/BannerArea.h"
#include "game/presentation/flow/BannerClearance.h"

#include <algorithm>

namespace game {

BannerArea* BuildBannerArea(engine::Transform* canvas) {
    engine::GameObject* go = engine::GameObject::Create("BannerArea", canvas);
    auto* rect = engine::ui::RectTransform::Ensure(go);
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    rect->SetPivot({0.5f, 0.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    return go->AddComponent<BannerArea>();
}

void KeepRowsAboveBanner(engine::Transform* canvas, std::initializer_list<std::string_view> names) {
    engine::GameObject* go = engine::GameObject::Create("BannerClearance", canvas);
    auto* clearance = go->AddComponent<BannerClearance>();
    for (engine::Transform* child : canvas->children()) {
        engine::GameObject* object = child->gameObject();
        if (std::find(names.begin(), names.end(), std::string_view(object->name)) == names.end()) continue;
        if (auto* rect = object->GetComponent<engine::ui::RectTransform>())
            clearance->rows.emplace_back(rect);
    }
}

} // namespace game
