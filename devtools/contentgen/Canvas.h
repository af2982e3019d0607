#pragma once
// A small rasteriser for placeholder art: coverage masks filled from shapes with 4x4
// supersampling, grown and blurred, then composited in colour onto an RGBA canvas. Pixel
// coordinates, origin at the top-left, y down.

#include <functional>
#include <string>
#include <vector>

namespace contentgen {

/// A colour, channels 0..1.
struct Rgba {
    float r = 0, g = 0, b = 0, a = 1;
};

/// A point in pixels.
struct Point {
    float x = 0, y = 0;
};

/// How much of each pixel a shape covers (0..1).
class Mask {
public:
    Mask(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }
    float at(int x, int y) const;
    float& at(int x, int y) { return v_[static_cast<std::size_t>(y) * width_ + x]; }

    /// Adds a shape given by an inside test, sampled within its bounding box.
    void Fill(const std::function<bool(float, float)>& inside, float x0, float y0, float x1, float y1);
    /// Adds a polygon (even-odd rule).
    void Polygon(const std::vector<Point>& points);
    /// Adds a disc.
    void Circle(Point centre, float radius);
    /// Adds a segment with round ends.
    void Capsule(Point a, Point b, float radius);
    /// Adds a rectangle with rounded corners.
    void RoundedRect(float x0, float y0, float x1, float y1, float radius);
    /// Adds another mask.
    void Add(const Mask& other);
    /// Removes another mask's coverage.
    void Subtract(const Mask& other);
    /// Scales every value.
    void Multiply(float factor);
    /// The mask grown by `radius` pixels.
    Mask Dilated(int radius) const;
    /// The mask softened by a box blur of `radius` (three passes).
    Mask Blurred(int radius) const;

private:
    int width_, height_;
    std::vector<float> v_;
};

/// An RGBA image (straight alpha).
class Canvas {
public:
    Canvas(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }
    Rgba at(int x, int y) const { return px_[static_cast<std::size_t>(y) * width_ + x]; }

    /// Paints a colour through a mask ("over").
    void Paint(const Mask& mask, Rgba color);
    /// Paints a colour that depends on the pixel through a mask.
    void Paint(const Mask& mask, const std::function<Rgba(int, int)>& colorAt);
    /// Copies another canvas in at an offset ("over").
    void Draw(const Canvas& other, int dx, int dy);
    /// Writes a PNG; false on failure.
    bool SavePng(const std::string& path) const;

private:
    void Over(int x, int y, Rgba c, float coverage);
    int width_, height_;
    std::vector<Rgba> px_;
};

/// Mixes two colours.
Rgba Mix(Rgba a, Rgba b, float t);

} // namespace contentgen
