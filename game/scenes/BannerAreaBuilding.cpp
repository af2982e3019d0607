/*
 * Adds two helper objects to a screen's canvas: the strip along the bottom for the banner, and a
 * component that is given the rows to keep clear of it. The rows are looked up once, by object
 * name, so they must exist before the lookup runs.
 */
#include "game/scenes/BannerAreaBuilding.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/flow/BannerArea.h"
#include "game/presentation/flow/BannerClearance.h"

#include <algorithm>

namespace game {

// The anchors span the full width of the bottom edge, and a zero size delta gives the strip no
// height yet. With the pivot on the lower edge, any height set later grows upwards from the bottom
// of the screen.
BannerArea* BuildBannerArea(engine::Transform* canvas) {
    engine::GameObject* go = engine::GameObject::Create("BannerArea", canvas);
    auto* rect = engine::ui::RectTransform::Ensure(go);
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    rect->SetPivot({0.5f, 0.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    return go->AddComponent<BannerArea>();
}

// Looks at direct children only, and skips those without a RectTransform. Several children sharing
// a listed name are all taken, and a name that matches nothing is passed over silently. The name
// test comes first, so a listed button counts as a row and not as an obstacle.
void KeepRowsAboveBanner(engine::Transform* canvas, std::initializer_list<std::string_view> names) {
    engine::GameObject* go = engine::GameObject::Create("BannerClearance", canvas);
    auto* clearance = go->AddComponent<BannerClearance>();
    for (engine::Transform* child : canvas->children()) {
        engine::GameObject* object = child->gameObject();
        auto* rect = object->GetComponent<engine::ui::RectTransform>();
        if (!rect) continue;
        if (std::find(names.begin(), names.end(), std::string_view(object->name)) != names.end())
            clearance->rows.emplace_back(rect);
        else if (object->GetComponent<engine::ui::Button>() && rect->anchorMin().y == 1.0f)
            clearance->above.emplace_back(rect); // the buttons the rows must not cover
    }
}

} // namespace game
