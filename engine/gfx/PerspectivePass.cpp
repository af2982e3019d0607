/*
 * Projects world quads through a perspective camera and paints them as flat screen polygons. Draw
 * culls by layer, alpha and far plane, cuts at the near plane, and appends the projected points to
 * shared arrays; sorted records then index into those arrays. Overlap is decided by paint order
 * alone, so the sort must finish before the first polygon is drawn.
 */
#include "engine/gfx/PerspectivePass.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/gfx/Clipping.h"
#include "engine/gfx/Painter.h"
#include "engine/gfx/PerspectiveCamera.h"
#include "engine/gfx/WorldQuad.h"

#include <algorithm>
#include <glm/vec4.hpp>

namespace engine::gfx {

namespace {

// A corner before the divide by w, where position and uv can both be interpolated linearly along
// an edge.
struct ClipVertex {
    glm::vec4 clip;
    Vec2 uv;
};

// Sutherland-Hodgman against the near plane (z + w >= 0 in clip space): a quad crossing it keeps
// the part in front, so ground that runs under the camera still shows up to the screen's edge.
int ClipNear(const ClipVertex* in, int count, ClipVertex* out) {
    // Each edge writes at most two vertices, so out needs room for twice count. A quad wholly
    // behind the plane returns 0.
    int written = 0;
    for (int i = 0; i < count; ++i) {
        const ClipVertex& a = in[i];
        const ClipVertex& b = in[(i + 1) % count];
        const float da = a.clip.z + a.clip.w, db = b.clip.z + b.clip.w;
        if (da >= 0) out[written++] = a;
        if ((da >= 0) != (db >= 0)) {
            // The signs differ here, so the divisor is not zero: da 3 and db -1 cut the edge at
            // 0.75 from a to b.
            const float t = da / (da - db);
            out[written++] = {a.clip + (b.clip - a.clip) * t, a.uv + (b.uv - a.uv) * t};
        }
    }
    return written;
}

void SpriteUvs(const Sprite& sprite, Vec2 (&uvs)[4]) {
    // Without a usable texture size the whole 0..1 range stays.
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    if (sprite.texture && sprite.texture->width() > 0 && sprite.texture->height() > 0) {
        const float tw = static_cast<float>(sprite.texture->width());
        const float th = static_cast<float>(sprite.texture->height());
        u0 = sprite.rect.x / tw;
        u1 = (sprite.rect.x + sprite.rect.width) / tw;
        v0 = (th - sprite.rect.y - sprite.rect.height) / th;
        v1 = (th - sprite.rect.y) / th;
    }
    uvs[0] = {u0, v0};
    uvs[1] = {u1, v0};
    uvs[2] = {u1, v1};
    uvs[3] = {u0, v1};
}

} // namespace

int PerspectivePass::Draw(Painter& painter, const PerspectiveCamera& camera) {
    projected_.clear();
    vertices_.clear();
    uvs_.clear();
    const glm::mat4 viewProjection = camera.ProjectionMatrix() * camera.ViewMatrix();
    const Vec3 eye = camera.transform()->position();
    const float width = static_cast<float>(camera.pixelWidth());
    const float height = static_cast<float>(camera.pixelHeight());
    for (const Entry& entry : quads_) {
        if (!camera.Draws(entry.layer)) continue;
        const WorldQuad& quad = *entry.quad;
        if (quad.color.a <= 0) continue;
        Vec3 corners[4];
        quad.Corners(eye, corners);
        Vec2 uvs[4];
        SpriteUvs(quad.sprite, uvs);
        ClipVertex in[4];
        float distance = 0;
        bool beyondFar = true;
        for (int i = 0; i < 4; ++i) {
            in[i] = {viewProjection * glm::vec4(corners[i].x, corners[i].y, corners[i].z, 1.0f), uvs[i]};
            // Sums to the mean view distance of the corners: 4, 4, 8 and 8 give 6.
            distance += in[i].clip.w * 0.25f;
            beyondFar = beyondFar && in[i].clip.z > in[i].clip.w;
        }
        // Only a quad with all four corners past the far plane is skipped; one that straddles it
        // is drawn whole.
        if (beyondFar) continue;
        ClipVertex clipped[8];
        const int count = ClipNear(in, 4, clipped);
        if (count < 3) continue;
        // An index, not a pointer, because vertices_ may reallocate as later quads are added.
        const int first = static_cast<int>(vertices_.size());
        for (int i = 0; i < count; ++i) {
            const glm::vec4& c = clipped[i].clip;
            const float w = c.w > 1e-6f ? c.w : 1e-6f;
            vertices_.push_back({(c.x / w * 0.5f + 0.5f) * width, (c.y / w * 0.5f + 0.5f) * height});
            uvs_.push_back(clipped[i].uv);
        }
        // The bias shifts only the paint order: a positive one sorts the quad as further away,
        // without moving it on screen.
        projected_.push_back({&quad, distance + quad.depthBias, first, count});
    }
    // Far first; equal distances keep the scene's order (the vertex index grows with it).
    std::sort(projected_.begin(), projected_.end(), [](const Projected& a, const Projected& b) {
        if (a.distance != b.distance) return a.distance > b.distance;
        return a.first < b.first;
    });
    for (const Projected& p : projected_) {
        PaintPolygon polygon;
        for (int i = 0; i < p.count; ++i)
            polygon.Add({vertices_[static_cast<std::size_t>(p.first + i)],
                         uvs_[static_cast<std::size_t>(p.first + i)]});
        painter.DrawPolygon(p.quad->sprite.texture.get(), polygon, p.quad->color);
    }
    // Counts quads handed to the painter, including those it then drops as off-screen.
    return static_cast<int>(projected_.size());
}

} // namespace engine::gfx
