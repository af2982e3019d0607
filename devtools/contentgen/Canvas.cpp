/*
 * Rasterises shapes into coverage masks, composites colours through them onto an RGBA image and
 * writes that image as a PNG. The shape methods reduce to an inside test run by Fill, which keeps
 * the larger of the old and new coverage in each pixel. Finished masks can be grown, blurred or
 * combined before a canvas paints them. Painting and drawing both end in Over, the one place where
 * colours are blended, so paint order decides what lies on top. Values stay floats until SavePng
 * turns them into bytes.
 */
#include "Canvas.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cmath>

namespace contentgen {

namespace {
constexpr int SAMPLES = 4;

// Projects p onto the line through a and b, then clamps the position t to the segment so that
// points past an end measure to that end. With a=(0,0), b=(10,0), p=(13,4), t is 1.3, clamped to
// 1, and the distance is 5. A segment of zero length uses t=0, which makes a Capsule with equal
// ends a disc.
float DistanceToSegment(Point p, Point a, Point b) {
    float dx = b.x - a.x, dy = b.y - a.y;
    float len2 = dx * dx + dy * dy;
    float t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0f, 1.0f) : 0.0f;
    float ex = p.x - (a.x + t * dx), ey = p.y - (a.y + t * dy);
    return std::sqrt(ex * ex + ey * ey);
}

// One box-blur pass along x (horizontal) or y.
std::vector<float> BoxPass(const std::vector<float>& in, int w, int h, int r, bool horizontal) {
    std::vector<float> out(in.size(), 0.0f);
    const int n = horizontal ? w : h, lines = horizontal ? h : w;
    for (int line = 0; line < lines; ++line) {
        auto idx = [&](int i) { return horizontal ? line * w + i : i * w + line; };
        // A running sum makes the cost per pixel independent of r: each step adds the value
        // entering the window and drops the one leaving it. Both are read from `in`, so the
        // results must go to a separate buffer.
        float sum = 0;
        for (int i = -r; i <= r; ++i)
            if (i >= 0 && i < n) sum += in[static_cast<std::size_t>(idx(i))];
        for (int i = 0; i < n; ++i) {
            // The divisor is the full window even at the borders, so what lies outside counts as
            // zero and edges fade. With r=1, a row of ones starts with 2/3.
            out[static_cast<std::size_t>(idx(i))] = sum / static_cast<float>(2 * r + 1);
            int add = i + r + 1, drop = i - r;
            if (add < n) sum += in[static_cast<std::size_t>(idx(add))];
            if (drop >= 0) sum -= in[static_cast<std::size_t>(idx(drop))];
        }
    }
    return out;
}
} // namespace

// t is not clamped: values outside 0..1 extrapolate past a or b. Alpha is mixed like the other
// channels.
Rgba Mix(Rgba a, Rgba b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Mask::Mask(int width, int height)
    : width_(width), height_(height), v_(static_cast<std::size_t>(width) * height) {}

// This const overload gives 0 outside the mask, which Dilated and Canvas::Paint rely on. The
// non-const one in the header indexes directly, so its callers must stay in range.
float Mask::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return v_[static_cast<std::size_t>(y) * width_ + x];
}

void Mask::Fill(const std::function<bool(float, float)>& inside, float x0, float y0, float x1, float y1) {
    // The box is widened by a pixel for rounding and clipped to the mask, because the writes below
    // are unchecked. A shape wholly outside leaves an empty loop.
    int ix0 = std::max(0, static_cast<int>(std::floor(x0)) - 1);
    int iy0 = std::max(0, static_cast<int>(std::floor(y0)) - 1);
    int ix1 = std::min(width_ - 1, static_cast<int>(std::ceil(x1)) + 1);
    int iy1 = std::min(height_ - 1, static_cast<int>(std::ceil(y1)) + 1);
    for (int y = iy0; y <= iy1; ++y)
        for (int x = ix0; x <= ix1; ++x) {
            int hits = 0;
            for (int j = 0; j < SAMPLES; ++j)
                for (int i = 0; i < SAMPLES; ++i)
                    if (inside(x + (i + 0.5f) / SAMPLES, y + (j + 0.5f) / SAMPLES)) ++hits;
            float c = static_cast<float>(hits) / (SAMPLES * SAMPLES);
            // Taking the maximum keeps overlapping soft edges from adding up. It also means that
            // two shapes covering opposite halves of a pixel give 0.5, not 1.
            at(x, y) = std::max(at(x, y), c);
        }
}

void Mask::Polygon(const std::vector<Point>& pts) {
    if (pts.size() < 3) return;
    float x0 = pts[0].x, x1 = x0, y0 = pts[0].y, y1 = y0;
    for (const auto& p : pts)
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    Fill(
        [&](float x, float y) {
            bool in = false;
            for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
                const Point &a = pts[i], &b = pts[j];
                // The first test holds only when the edge's ends lie on different sides of y, so
                // horizontal edges are skipped and the division never sees a zero height.
                if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
            }
            return in;
        },
        x0, y0, x1, y1);
}

void Mask::Circle(Point c, float r) {
    Fill([&](float x, float y) { return (x - c.x) * (x - c.x) + (y - c.y) * (y - c.y) <= r * r; }, c.x - r,
         c.y - r, c.x + r, c.y + r);
}

void Mask::Capsule(Point a, Point b, float r) {
    Fill(
        [&](float x, float y) {
            return DistanceToSegment({x, y}, a, b) <= r;
        },
        std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r, std::max(a.y, b.y) + r);
}

void Mask::RoundedRect(float x0, float y0, float x1, float y1, float r) {
    // The radius is limited to half the shorter side, so that the corner centres cannot cross: a
    // 100 by 20 box asked for radius 15 gets 10.
    r = std::min({r, (x1 - x0) / 2, (y1 - y0) / 2});
    Fill(
        [&](float x, float y) {
            float cx = std::clamp(x, x0 + r, x1 - r), cy = std::clamp(y, y0 + r, y1 - r);
            return x >= x0 && x <= x1 && y >= y0 && y <= y1 &&
                   (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
        },
        x0, y0, x1, y1);
}

void Mask::Add(const Mask& o) {
    // Values are paired by index, so pixels line up only when both masks have the same width.
    for (std::size_t i = 0; i < v_.size() && i < o.v_.size(); ++i) v_[i] = std::min(1.0f, v_[i] + o.v_[i]);
}

void Mask::Subtract(const Mask& o) {
    for (std::size_t i = 0; i < v_.size() && i < o.v_.size(); ++i) v_[i] = std::max(0.0f, v_[i] - o.v_[i]);
}

void Mask::Multiply(float f) {
    for (auto& v : v_) v = std::clamp(v * f, 0.0f, 1.0f);
}

// Each output pixel takes the largest value found under a disc of offsets, which carries soft
// edges outwards unchanged. The work grows with the disc's area: r=1 tests 5 offsets, r=5 tests
// 81.
Mask Mask::Dilated(int r) const {
    Mask out(width_, height_);
    std::vector<std::pair<int, int>> disc;
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx)
            if (dx * dx + dy * dy <= r * r) disc.emplace_back(dx, dy);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            float m = 0;
            for (auto [dx, dy] : disc) m = std::max(m, at(x + dx, y + dy));
            out.at(x, y) = m;
        }
    return out;
}

Mask Mask::Blurred(int r) const {
    Mask out(width_, height_);
    std::vector<float> v = v_;
    // Repeating the box three times approximates a Gaussian. Coverage can spread up to 3*r pixels,
    // so r=6 reaches 18.
    for (int pass = 0; pass < 3; ++pass) {
        v = BoxPass(v, width_, height_, r, true);
        v = BoxPass(v, width_, height_, r, false);
    }
    out.v_ = std::move(v);
    return out;
}

// The transparent fill is spelled out because a default Rgba has alpha 1, which would start the
// canvas as opaque black.
Canvas::Canvas(int width, int height)
    : width_(width), height_(height), px_(static_cast<std::size_t>(width) * height, Rgba{0, 0, 0, 0}) {}

void Canvas::Over(int x, int y, Rgba c, float coverage) {
    float a = std::clamp(c.a * coverage, 0.0f, 1.0f);
    if (a <= 0) return;
    Rgba& d = px_[static_cast<std::size_t>(y) * width_ + x];
    // Straight-alpha "over": each colour is weighted by its own alpha and divided by the result's.
    // Half-opaque white on opaque black gives 0.5 grey at alpha 1, while on an empty pixel the
    // source colour is kept exactly, with no black bleeding in.
    float outA = a + d.a * (1 - a);
    auto ch = [&](float s, float dst) { return outA > 0 ? (s * a + dst * d.a * (1 - a)) / outA : 0.0f; };
    d = {ch(c.r, d.r), ch(c.g, d.g), ch(c.b, d.b), outA};
}

void Canvas::Paint(const Mask& mask, Rgba color) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) Over(x, y, color, mask.at(x, y));
}

void Canvas::Paint(const Mask& mask, const std::function<Rgba(int, int)>& colorAt) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            if (float m = mask.at(x, y); m > 0) Over(x, y, colorAt(x, y), m);
}

void Canvas::Draw(const Canvas& o, int dx, int dy) {
    for (int y = 0; y < o.height_; ++y)
        for (int x = 0; x < o.width_; ++x) {
            int tx = x + dx, ty = y + dy;
            // Offsets may be negative; pixels landing outside are skipped, which lets a caller
            // crop by drawing a larger canvas into a smaller one.
            if (tx < 0 || ty < 0 || tx >= width_ || ty >= height_) continue;
            Over(tx, ty, o.at(x, y), 1.0f);
        }
}

bool Canvas::SavePng(const std::string& path) const {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    for (int y = 0; y < height_; ++y) {
        // Rows are found through the pitch, since a surface may pad them. RGBA32 means the byte
        // order R, G, B, A on any endianness, matching the writes below.
        auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < width_; ++x) {
            Rgba c = at(x, y);
            row[4 * x + 0] = byte(c.r), row[4 * x + 1] = byte(c.g), row[4 * x + 2] = byte(c.b),
                        row[4 * x + 3] = byte(c.a);
        }
    }
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

} // namespace contentgen
