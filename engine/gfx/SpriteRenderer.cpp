/*
 * Turns a sprite and its object's transform into textured quads. Draw builds pieces in local units
 * around the pivot, one for SIMPLE or one per tile for TILED, then flips and transforms their
 * corners and passes each quad to the draw context. The bounds come from the same local geometry,
 * so a change to how a piece is placed affects both.
 */
#include "engine/gfx/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/debug/Log.h"
#include "engine/gfx/Affine2D.h"
#include "engine/gfx/DrawContext.h"

#include <algorithm>
#include <cmath>

namespace engine::gfx {

namespace {
// A piece of the sprite in local units with the texture coordinates of its corners.
struct Piece {
    float x0, y0, x1, y1; // local units, y up
    float u0, v0, u1, v1; // v0 at the top edge (y1)
};

// The texture coordinates of the sprite's rect (v from the top of the texture).
void RectUv(const Sprite& s, float& u0, float& v0, float& u1, float& v1) {
    // Divides by the texture's size, so the sprite must have a texture; bounds and Draw test that
    // first. In a texture 256 high, a rect with y = 206 and height 40 gives v0 = 10/256 and v1 =
    // 50/256.
    float tw = static_cast<float>(s.texture->width()), th = static_cast<float>(s.texture->height());
    u0 = s.rect.x / tw;
    u1 = (s.rect.x + s.rect.width) / tw;
    v0 = (th - s.rect.y - s.rect.height) / th;
    v1 = (th - s.rect.y) / th;
}

Piece SimplePiece(const Sprite& s) {
    // A zero or negative scale would divide by zero or turn the piece over, so the default stands
    // in.
    float ppu = s.pixelsPerUnit > 0 ? s.pixelsPerUnit : Sprite::DEFAULT_PIXELS_PER_UNIT;
    Vec2 frame = s.frameSize();
    Piece p;
    // The pivot is a point of the untrimmed frame, while the piece covers only the trimmed rect.
    // With a frame 20 wide, a pivot of 0.5, a trim offset of 3 and one pixel per unit, x0 is 3 -
    // 10 = -7.
    p.x0 = (s.trimOffset.x - s.pivot.x * frame.x) / ppu;
    p.y0 = (s.trimOffset.y - s.pivot.y * frame.y) / ppu;
    p.x1 = p.x0 + s.rect.width / ppu;
    p.y1 = p.y0 + s.rect.height / ppu;
    RectUv(s, p.u0, p.v0, p.u1, p.v1);
    return p;
}

void TiledPieces(const Sprite& s, Vec2 area, std::vector<Piece>& out) {
    Vec2 tile = s.size();
    if (tile.x <= 0 || tile.y <= 0 || area.x <= 0 || area.y <= 0) return;
    float u0, v0, u1, v1;
    RectUv(s, u0, v0, u1, v1);
    // The small allowance keeps rounding from adding an empty tile: a ratio of 3.00001 gives 3
    // tiles, while 3.2 still gives 4.
    int nx = static_cast<int>(std::ceil(area.x / tile.x - 1e-4f));
    int ny = static_cast<int>(std::ceil(area.y / tile.y - 1e-4f));
    if (static_cast<long long>(nx) * ny > SpriteRenderer::MAX_TILES) {
        ENGINE_LOG_WARN("gfx: tiling {}x{} of '{}' cut to {} tiles", nx, ny, s.name,
                        SpriteRenderer::MAX_TILES);
        // Whole rows go first, counted from the bottom: 100 x 100 becomes 100 x 40. Only a single
        // row longer than the limit loses columns, so ny has to be at least 1 here.
        ny = std::max(1, SpriteRenderer::MAX_TILES / std::max(1, nx));
        nx = std::min(nx, SpriteRenderer::MAX_TILES);
    }
    float left = -s.pivot.x * area.x, bottom = -s.pivot.y * area.y;
    for (int j = 0; j < ny; ++j) {
        float y0 = bottom + j * tile.y;
        float y1 = std::min(y0 + tile.y, bottom + area.y);
        float fy = (y1 - y0) / tile.y; // the kept part of the tile from its bottom
        for (int i = 0; i < nx; ++i) {
            float x0 = left + i * tile.x;
            float x1 = std::min(x0 + tile.x, left + area.x);
            float fx = (x1 - x0) / tile.x;
            // A cut tile keeps its bottom left part, so only the top v and the right u move. With
            // fy = 0.25, v0 = 0 and v1 = 1, the top edge samples v = 0.75.
            out.push_back({x0, y0, x1, y1, u0, v1 - (v1 - v0) * fy, u0 + (u1 - u0) * fx, v1});
        }
    }
}
} // namespace

Rect SpriteRenderer::bounds() const {
    if (!sprite) return {};
    Piece p = SimplePiece(sprite);
    // The tiled area replaces the sprite's own size. The texture coordinates are not used here and
    // stay zero.
    if (drawMode == SpriteDrawMode::TILED)
        p = {-sprite.pivot.x * size.x,
             -sprite.pivot.y * size.y,
             (1 - sprite.pivot.x) * size.x,
             (1 - sprite.pivot.y) * size.y,
             0,
             0,
             0,
             0};
    Affine2D a = Affine2D::Of(*transform());
    Vec2 corners[4] = {a.Apply({p.x0, p.y0}), a.Apply({p.x1, p.y0}), a.Apply({p.x1, p.y1}),
                       a.Apply({p.x0, p.y1})};
    // Under rotation any corner can be the outermost, so all four are compared.
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

void SpriteRenderer::Draw(DrawContext& context) {
    if (!sprite || sprite.rect.width <= 0 || sprite.rect.height <= 0) return;
    Affine2D a = Affine2D::Of(*transform());
    // Flipping mirrors the local geometry about the pivot (the object's origin).
    const float sx = flipX ? -1.0f : 1.0f, sy = flipY ? -1.0f : 1.0f;
    auto drawPiece = [&](const Piece& p) {
        // The corners run top left, top right, bottom right, bottom left, and uvs below must keep
        // that order. Only the positions are mirrored, which is what turns the image over.
        Vec2 corners[4] = {a.Apply({p.x0 * sx, p.y1 * sy}), a.Apply({p.x1 * sx, p.y1 * sy}),
                           a.Apply({p.x1 * sx, p.y0 * sy}), a.Apply({p.x0 * sx, p.y0 * sy})};
        Vec2 uvs[4] = {{p.u0, p.v0}, {p.u1, p.v0}, {p.u1, p.v1}, {p.u0, p.v1}};
        context.DrawWorldQuad(sprite.texture.get(), corners, uvs, color, maskInteraction);
    };
    if (drawMode == SpriteDrawMode::SIMPLE) {
        drawPiece(SimplePiece(sprite));
        return;
    }
    std::vector<Piece> pieces;
    TiledPieces(sprite, size, pieces);
    for (const Piece& p : pieces) drawPiece(p);
}

} // namespace engine::gfx
