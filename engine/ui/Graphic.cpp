/*
 * Reaches the object through graphicComponent(), since Graphic is not itself a Component, and
 * turns an element's local quad into a screen quad for gfx::DrawQuad.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/gfx/ScreenDraw.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

RectTransform* Graphic::rectTransform() {
    return RectTransform::Ensure(graphicComponent().gameObject());
}

bool Graphic::IsDrawn() const {
    return graphicComponent().isActiveAndEnabled();
}

bool Graphic::HitTest(Vec2 screenPoint) {
    RectTransform* rt = rectTransform();
    // Without a RectTransform the point counts as a miss.
    return rt && rt->ContainsScreenPoint(screenPoint);
}

Color Graphic::DrawColor(const UiDrawContext& context) const {
    Color c = color * tint_;
    // Group alpha scales only the alpha channel: 0.8 after the tint, in a group at 0.5, draws at
    // 0.4.
    c.a *= context.alpha;
    return c;
}

gfx::Affine2D Graphic::LocalToScreen() const {
    const Transform* t = graphicComponent().transform();
    return t ? gfx::Affine2D::Of(*t) : gfx::Affine2D{};
}

void Graphic::DrawLocalQuad(const gfx::Affine2D& toScreen, const gfx::Texture* texture,
                            const Vec2 (&corners)[4], const Vec2 (&uvs)[4], Color color,
                            const UiDrawContext& context) {
    Vec2 screen[4];
    for (int i = 0; i < 4; ++i) screen[i] = toScreen.Apply(corners[i]);
    gfx::DrawQuad(texture, screen, uvs, color, context.clip);
}

} // namespace engine::ui
