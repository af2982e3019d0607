#pragma once
// A path drawn on the interface from straight pieces: each pair of consecutive points becomes an
// image stretched between them (horizontal and vertical runs; a diagonal pair fills a rectangle).

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/ui/Image.h"

#include <vector>

namespace game {

/// A path of line pieces.
class LinePathUI : public engine::Component {
public:
    ENGINE_COMPONENT(LinePathUI)

    engine::Ref<engine::ui::Image> linePrefab;
    engine::Ref<engine::GameObject> container;
    std::vector<engine::Vec3> points;
    std::vector<engine::Ref<engine::ui::Image>> segments;
    float lineThickness = 5.0f;

    void AddPoint(engine::Vec3 point) { points.push_back(point); }
    /// Removes the pieces and forgets the points, so the path can be drawn anew.
    void Clear();
    /// Makes one piece per consecutive pair of points.
    void DrawLines();
    /// Colours every piece.
    void SetColor(engine::Color colour);
};

/// Gives a sprite one colour out of a list, drawn at random.
class ChangeMaterialColor : public engine::Component {
public:
    ENGINE_COMPONENT(ChangeMaterialColor)

    engine::Ref<engine::GameObject> targetTransform;
    float sizeMultiplyier = 1.0f; ///< unused
    /// The engine has no materials: the tinted sprite stands for one.
    engine::Ref<engine::gfx::SpriteRenderer> targetMaterial;
    std::vector<engine::Color> colors;

    void ChangeColor();
};

} // namespace game
