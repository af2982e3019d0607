/*
 * Turns a list of points into stretched copies of a prefab image, kept in `segments` so that they
 * can be recoloured or destroyed later. A separate component tints a sprite with a random colour.
 */
#include "game/presentation/widgets/LinePathUI.h"

#include "engine/core/Objects.h"
#include "engine/core/Random.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace game {

void LinePathUI::DrawLines() {
    const engine::ui::Image* prefab = linePrefab.Get();
    engine::GameObject* parent = container.Get();
    if (!prefab || !parent) return;
    // Earlier pieces are not removed here, so call Clear before drawing a new path. Fewer than two
    // points draw nothing.
    for (std::size_t i = 1; i < points.size(); ++i) {
        const engine::Vec3 a = points[i - 1], b = points[i];
        engine::GameObject* piece = engine::Instantiate(prefab->gameObject(), parent->transform());
        if (!piece) continue;
        piece->SetActive(true);
        auto* rt = engine::ui::RectTransform::Ensure(piece);
        // The thickness is a minimum for both sides: with 5, a run from (0, 0) to (100, 0) becomes
        // 100 by 5, placed at (50, 0).
        rt->SetSizeDelta(
            {std::max(lineThickness, std::fabs(b.x - a.x)), std::max(lineThickness, std::fabs(b.y - a.y))});
        piece->transform()->SetLocalPosition((a + b) * 0.5f);
        segments.emplace_back(piece->GetComponent<engine::ui::Image>());
    }
}

void LinePathUI::Clear() {
    for (const auto& s : segments)
        if (auto* image = s.Get()) engine::Destroy(image->gameObject());
    segments.clear();
    points.clear();
}

void LinePathUI::SetColor(engine::Color colour) {
    for (const auto& s : segments)
        if (auto* image = s.Get()) image->color = colour;
}

void ChangeMaterialColor::ChangeColor() {
    engine::gfx::SpriteRenderer* target = targetMaterial.Get();
    if (!target || colors.empty()) return;
    target->color =
        colors[static_cast<std::size_t>(engine::Random::Global().Range(0, static_cast<int>(colors.size())))];
}

} // namespace game
