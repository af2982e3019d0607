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
} // namespace

namespace {
// The batch buffers outlive each frame's painter, so a frame's batches reuse the last one's storage.
thread_local std::vector<SDL_Vertex> tKeptVertices;
thread_local std::vector<int> tKeptIndices;
} // namespace

Painter::Painter(RenderTarget& target) : target_(target), previous_(gCurrent) {
    gCurrent = this;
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
    for (int i = 0; i < polygon.count; ++i) {
        const PaintVertex& v = polygon.v[i];
        // Screen space counts y up from the bottom; SDL counts it down from the top.
        vertices_.push_back(SDL_Vertex{{v.pos.x, height - v.pos.y}, c, {v.uv.x, v.uv.y}});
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
