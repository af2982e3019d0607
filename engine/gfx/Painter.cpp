#include "engine/gfx/Painter.h"

#include "engine/gfx/RenderTarget.h"
#include "engine/gfx/Texture.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>

namespace engine::gfx {

namespace {
Painter* gCurrent = nullptr;

Uint8 ToByte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

bool Near(float a, float b) {
    return std::fabs(a - b) < 1e-3f;
}

// Corners in drawing order, each edge horizontal or vertical.
bool IsAxisAlignedQuad(const PaintPolygon& p) {
    const Vec2 &a = p.v[0].pos, &b = p.v[1].pos, &c = p.v[2].pos, &d = p.v[3].pos;
    return (Near(a.y, b.y) && Near(b.x, c.x) && Near(c.y, d.y) && Near(d.x, a.x)) ||
           (Near(a.x, b.x) && Near(b.y, c.y) && Near(c.x, d.x) && Near(d.y, a.y));
}
} // namespace

namespace {
// The batch buffers outlive each frame's painter, so a frame's batches reuse the last one's storage.
thread_local std::vector<SDL_Vertex> tKeptVertices;
thread_local std::vector<int> tKeptIndices;
} // namespace

Painter::Painter(RenderTarget& target) : target_(target), previous_(gCurrent) {
    gCurrent = this;
    SDL_RendererInfo info{};
    snapQuads_ = target_.sdl() && SDL_GetRendererInfo(target_.sdl(), &info) == 0 &&
                 (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    if (snapQuads_) SDL_RenderGetScale(target_.sdl(), &outputScale_.x, &outputScale_.y);
    if (outputScale_.x <= 0 || outputScale_.y <= 0) outputScale_ = {1, 1};
    vertices_.swap(tKeptVertices);
    indices_.swap(tKeptIndices);
    vertices_.clear();
    indices_.clear();
}

Painter::~Painter() {
    Flush();
    gCurrent = previous_;
    if (vertices_.capacity() > tKeptVertices.capacity()) tKeptVertices.swap(vertices_);
    if (indices_.capacity() > tKeptIndices.capacity()) tKeptIndices.swap(indices_);
}

Painter* Painter::Current() {
    return gCurrent;
}

void Painter::Clear(Color color) {
    Flush();
    SDL_SetRenderDrawColor(target_.sdl(), ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a));
    SDL_RenderClear(target_.sdl());
}

void Painter::SetMasks(std::vector<Rect> masks) {
    masks_ = std::move(masks);
}

void Painter::DrawPolygon(const Texture* texture, const PaintPolygon& polygon, Color color,
                          const std::optional<Rect>& clip, SpriteMaskInteraction mask) {
    if (polygon.count < 3 || color.a <= 0) return;
    // Off-screen geometry is dropped before any work is spent on it.
    float minX = polygon.v[0].pos.x, maxX = minX, minY = polygon.v[0].pos.y, maxY = minY;
    for (int i = 1; i < polygon.count; ++i) {
        minX = std::min(minX, polygon.v[i].pos.x), maxX = std::max(maxX, polygon.v[i].pos.x);
        minY = std::min(minY, polygon.v[i].pos.y), maxY = std::max(maxY, polygon.v[i].pos.y);
    }
    if (maxX < 0 || maxY < 0 || minX > target_.width() || minY > target_.height()) return;
    SDL_Texture* native = nullptr;
    if (texture) {
        native = texture->Native(target_);
        if (!native) return;
    }
    PaintPolygon shape = polygon;
    if (clip && !InsideRect(shape, *clip)) {
        shape = ClipToRect(shape, *clip);
        if (shape.count == 0) return;
    }
    switch (mask) {
    case SpriteMaskInteraction::NONE:
        Emit(native, shape, color);
        return;
    case SpriteMaskInteraction::VISIBLE_INSIDE_MASK: {
        // The union of the masks: each mask's part, less what earlier masks already showed.
        for (std::size_t i = 0; i < masks_.size(); ++i) {
            std::vector<PaintPolygon> pieces{ClipToRect(shape, masks_[i])};
            for (std::size_t j = 0; j < i && !pieces.empty(); ++j) {
                std::vector<PaintPolygon> rest;
                for (const auto& p : pieces) SubtractRect(p, masks_[j], rest);
                pieces = std::move(rest);
            }
            for (const auto& p : pieces) Emit(native, p, color);
        }
        return;
    }
    case SpriteMaskInteraction::VISIBLE_OUTSIDE_MASK: {
        std::vector<PaintPolygon> pieces{shape};
        for (const auto& m : masks_) {
            std::vector<PaintPolygon> rest;
            for (const auto& p : pieces) SubtractRect(p, m, rest);
            pieces = std::move(rest);
        }
        for (const auto& p : pieces) Emit(native, p, color);
        return;
    }
    }
}

void Painter::Emit(SDL_Texture* native, const PaintPolygon& polygon, Color color) {
    if (polygon.count < 3) return;
    if (native != batchTexture_) {
        Flush();
        batchTexture_ = native;
    }
    const SDL_Color c{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    const float height = static_cast<float>(target_.height());
    const int base = static_cast<int>(vertices_.size());
    // The software renderer blits an axis-aligned quad as a rectangle of output pixels whose left
    // edge and width are each cut down to whole pixels after the logical scale, so two quads that
    // share an edge inside a pixel leave a one-pixel gap between them (a dark line through every
    // sliced panel). Each edge goes to the output pixel boundary nearest to it: a left or top edge
    // half a pixel past it, a right or bottom edge most of a pixel past it, so both cuts land on
    // that boundary whatever the rounding of the scale.
    const bool snap = snapQuads_ && polygon.count == 4 && IsAxisAlignedQuad(polygon);
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    if (snap) {
        minX = maxX = polygon.v[0].pos.x;
        minY = maxY = height - polygon.v[0].pos.y;
        for (int i = 1; i < 4; ++i) {
            minX = std::min(minX, polygon.v[i].pos.x), maxX = std::max(maxX, polygon.v[i].pos.x);
            minY = std::min(minY, height - polygon.v[i].pos.y);
            maxY = std::max(maxY, height - polygon.v[i].pos.y);
        }
    }
    auto toBoundary = [](float v, float scale, float past) { return (std::round(v * scale) + past) / scale; };
    for (int i = 0; i < polygon.count; ++i) {
        const PaintVertex& v = polygon.v[i];
        // Screen space counts y up from the bottom; SDL counts it down from the top.
        SDL_FPoint at{v.pos.x, height - v.pos.y};
        if (snap) {
            at.x = toBoundary(at.x, outputScale_.x, Near(at.x, minX) && !Near(minX, maxX) ? 0.5f : 0.9f);
            at.y = toBoundary(at.y, outputScale_.y, Near(at.y, minY) && !Near(minY, maxY) ? 0.5f : 0.9f);
        }
        vertices_.push_back(SDL_Vertex{at, c, {v.uv.x, v.uv.y}});
    }
    if (polygon.count == 4) {
        // This order lets SDL's software renderer see an axis-aligned quad and blit it.
        for (int k : {0, 1, 2, 2, 3, 0}) indices_.push_back(base + k);
    } else {
        for (int i = 1; i + 1 < polygon.count; ++i) {
            indices_.push_back(base);
            indices_.push_back(base + i);
            indices_.push_back(base + i + 1);
        }
    }
    triangles_ += polygon.count - 2;
}

void Painter::Flush() {
    if (indices_.empty()) return;
    SDL_RenderGeometry(target_.sdl(), batchTexture_, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
    ++drawCalls_;
    vertices_.clear();
    indices_.clear();
}

} // namespace engine::gfx
