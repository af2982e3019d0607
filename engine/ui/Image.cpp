/*
 * Turns an image's settings into textured quads. DrawGraphic works out the colour, the drawn
 * rectangle and the screen map once, then draws a single quad or hands them to the sliced or
 * filled path. All three paths describe points of the sprite in a y-up unit square, let SpriteUv
 * convert them to texture coordinates, and finish in DrawLocalQuad.
 */
#include "engine/ui/Image.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <vector>

namespace engine::ui {

namespace {
// Texture coordinates (0..1, v from the top) of a point of the sprite given as 0..1 of its frame
// (y up); a flat fill uses the unit square.
Vec2 SpriteUv(const gfx::Sprite& sprite, Vec2 unit) {
    if (!sprite) return {unit.x, 1 - unit.y};
    const float tw = static_cast<float>(sprite.texture->width());
    const float th = static_cast<float>(sprite.texture->height());
    const Rect& r = sprite.rect;
    // The sprite's rectangle is measured from the texture's bottom, while v runs from the top. For
    // a 64 by 64 frame at (64, 0) in a 256 by 128 texture, the unit point (0, 1) gives u = 64 /
    // 256 = 0.25 and v = (128 - 64) / 128 = 0.5.
    return {(r.x + unit.x * r.width) / tw, (th - (r.y + unit.y * r.height)) / th};
}
} // namespace

void Image::SetNativeSize() {
    if (!sprite) return;
    const Vec2 size = sprite.frameSize();
    if (RectTransform* rt = rectTransform()) {
        rt->SetSizeWithCurrentAnchors(Axis::HORIZONTAL, size.x);
        rt->SetSizeWithCurrentAnchors(Axis::VERTICAL, size.y);
    }
}

Rect Image::DrawnRect() {
    RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect{};
    if (!preserveAspect || !sprite || type == ImageType::SLICED) return r;
    const Vec2 frame{sprite.rect.width, sprite.rect.height};
    // Also keeps the ratios below from dividing by zero.
    if (frame.x <= 0 || frame.y <= 0 || r.width <= 0 || r.height <= 0) return r;
    const Vec2 pivot = rt->pivot();
    const float spriteRatio = frame.x / frame.y, rectRatio = r.width / r.height;
    // The wider shape keeps the full width and loses height; the pivot decides where the freed
    // space goes. A 200 by 100 sprite in a 100 by 100 rectangle gets height 50, and a pivot of 0.5
    // raises its bottom edge by 25.
    if (spriteRatio > rectRatio) {
        const float h = r.width / spriteRatio;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    } else {
        const float w = r.height * spriteRatio;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    }
    return r;
}

void Image::DrawGraphic(const UiDrawContext& context) {
    const Color c = DrawColor(context);
    if (c.a <= 0) return;
    const Rect r = DrawnRect();
    if (r.width <= 0 || r.height <= 0) return;
    const gfx::Affine2D toScreen = LocalToScreen();
    // A sliced image without a sprite has no borders to cut, so it falls through to the plain quad
    // as a flat fill.
    if (type == ImageType::SLICED && sprite) return DrawSliced(toScreen, r, c, context);
    if (type == ImageType::FILLED) return DrawFilled(toScreen, r, c, context);
    const Vec2 corners[4] = {
        {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}, {r.x, r.y}};
    const Vec2 uvs[4] = {SpriteUv(sprite, {0, 1}), SpriteUv(sprite, {1, 1}), SpriteUv(sprite, {1, 0}),
                         SpriteUv(sprite, {0, 0})};
    DrawLocalQuad(toScreen, sprite ? sprite.texture.get() : nullptr, corners, uvs, c, context);
}

void Image::DrawSliced(const gfx::Affine2D& toScreen, const Rect& r, Color c, const UiDrawContext& context) {
    const Rect& sr = sprite.rect;
    if (sr.width <= 0 || sr.height <= 0) return;
    // Border pixels are divided by this value: 20 pixels at a multiplier of 2 cover 10 units. Zero
    // or less counts as 1.
    const float ppu = pixelsPerUnitMultiplier > 0 ? pixelsPerUnitMultiplier : 1.0f;
    // Border sizes in the element's units, shrunk together when the rectangle is too small.
    float l = std::max(0.0f, border.left) / ppu, rgt = std::max(0.0f, border.right) / ppu;
    float b = std::max(0.0f, border.bottom) / ppu, t = std::max(0.0f, border.top) / ppu;
    // Keeps the inner edges from crossing: borders of 30 and 30 in a width of 40 are scaled by 2/3
    // to 20 each, which leaves no middle column.
    if (l + rgt > r.width) {
        const float k = r.width / (l + rgt);
        l *= k, rgt *= k;
    }
    if (b + t > r.height) {
        const float k = r.height / (b + t);
        b *= k, t *= k;
    }
    const float xs[4] = {r.x, r.x + l, r.x + r.width - rgt, r.x + r.width};
    const float ys[4] = {r.y, r.y + b, r.y + r.height - t, r.y + r.height};
    // Taken from the unshrunk border, so a shrunk corner shows its whole artwork scaled down
    // instead of cropped. A border of 16 on a 64-pixel frame ends at 0.25.
    const float us[4] = {0, std::min(1.0f, border.left / sr.width),
                         std::max(0.0f, 1 - border.right / sr.width), 1};
    const float vs[4] = {0, std::min(1.0f, border.bottom / sr.height),
                         std::max(0.0f, 1 - border.top / sr.height), 1};
    for (int iy = 0; iy < 3; ++iy)
        for (int ix = 0; ix < 3; ++ix) {
            if (ix == 1 && iy == 1 && !fillCenter) continue;
            // Skips strips without area, such as the column of a zero-width border.
            if (xs[ix + 1] <= xs[ix] || ys[iy + 1] <= ys[iy]) continue;
            const Vec2 corners[4] = {
                {xs[ix], ys[iy + 1]}, {xs[ix + 1], ys[iy + 1]}, {xs[ix + 1], ys[iy]}, {xs[ix], ys[iy]}};
            const Vec2 uvs[4] = {SpriteUv(sprite, {us[ix], vs[iy + 1]}),
                                 SpriteUv(sprite, {us[ix + 1], vs[iy + 1]}),
                                 SpriteUv(sprite, {us[ix + 1], vs[iy]}), SpriteUv(sprite, {us[ix], vs[iy]})};
            DrawLocalQuad(toScreen, sprite.texture.get(), corners, uvs, c, context);
        }
}

void Image::DrawFilled(const gfx::Affine2D& toScreen, const Rect& r, Color c, const UiDrawContext& context) {
    std::vector<UnitQuad> shapes;
    FillShapes(fillMethod, fillOrigin, fillClockwise, fillAmount, shapes);
    const gfx::Texture* texture = sprite ? sprite.texture.get() : nullptr;
    for (const UnitQuad& q : shapes) {
        Vec2 corners[4], uvs[4];
        for (int i = 0; i < 4; ++i) {
            // The same unit point sets both position and texture coordinate, so a fill uncovers
            // the sprite without squeezing it: a quarter filled from the left on a width of 200
            // draws 50 units showing the sprite's left quarter.
            corners[i] = {r.x + q[i].x * r.width, r.y + q[i].y * r.height};
            uvs[i] = SpriteUv(sprite, q[i]);
        }
        DrawLocalQuad(toScreen, texture, corners, uvs, c, context);
    }
}

} // namespace engine::ui
