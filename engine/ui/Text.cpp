/*
 * Lays text out in pixels, caches the result and draws it glyph by glyph in the element's own
 * units. Drawing and layout queries both go through LayoutAt, which picks the font size, by best
 * fit if asked, and lays out again only when its inputs differ from the last ones. Preferred sizes
 * and best-fit trials use a separate scratch layout, so measuring leaves the drawn one intact.
 */
#include "engine/ui/Text.h"

#include "engine/core/GameObject.h"
#include "engine/text/TextDrawing.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {
// The anchors are numbered row by row in threes, so the remainder is the column and the quotient
// the row: 5 gives right and middle.
text::HorizontalAlignment Horizontal(TextAnchor a) {
    switch (static_cast<int>(a) % 3) {
    case 1:
        return text::HorizontalAlignment::CENTER;
    case 2:
        return text::HorizontalAlignment::RIGHT;
    default:
        return text::HorizontalAlignment::LEFT;
    }
}
text::VerticalAlignment Vertical(TextAnchor a) {
    switch (static_cast<int>(a) / 3) {
    case 1:
        return text::VerticalAlignment::MIDDLE;
    case 2:
        return text::VerticalAlignment::BOTTOM;
    default:
        return text::VerticalAlignment::TOP;
    }
}
int PixelSize(int units, float scale) {
    // At least one pixel, however small the scale; 14 units at 1.5 become 21.
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(units) * scale)));
}
float WidestLine(const text::TextLayout& layout) {
    float w = 0;
    for (const auto& line : layout.lines) w = std::max(w, line.width);
    return w;
}
// Trial layouts (best fit, preferred sizes) are read and dropped: one kept layout serves them all.
text::TextLayout& Trial(std::string_view text, const text::TextStyle& style) {
    // The returned reference is overwritten by the next call on the same thread, so read what is
    // needed before measuring again.
    thread_local text::TextLayout trial;
    text::LayoutTextInto(trial, text, style);
    return trial;
}
} // namespace

float Text::CanvasScale() const {
    const Canvas* canvas = Canvas::RootOf(gameObject());
    const float s = canvas ? canvas->scaleFactor() : 1.0f;
    // Never zero or negative, because callers divide by it.
    return s > 0 ? s : 1.0f;
}

text::TextStyle Text::StyleAt(float scale, float boxWidthPixels) const {
    text::TextStyle style;
    style.fontName = font;
    style.fontSize = PixelSize(fontSize, scale);
    style.alignment = Horizontal(alignment);
    style.verticalAlignment = Vertical(alignment);
    // A wrap width of 0 stands for no wrapping.
    style.wrapWidth = wrap ? std::max(0.0f, boxWidthPixels) : 0.0f;
    style.lineSpacing = lineSpacing;
    style.richText = richText;
    style.maxVisibleCharacters = maxVisibleCharacters;
    return style;
}

int Text::BestFitSize(float scale, Vec2 box) {
    // The two limits may be given in either order, and the lower one is raised to at least 1.
    const int lo = std::max(1, std::min(bestFitMinSize, bestFitMaxSize));
    const int hi = std::max(bestFitMinSize, bestFitMaxSize);
    text::TextStyle style = StyleAt(scale, box.x);
    // The size is the answer being sought, so it is blanked in the cache key; otherwise changing
    // fontSize, which best fit ignores, would force a new search.
    style.fontSize = 0;
    if (fitSize_ > 0 && fitText_ == text_ && fitStyle_ == style && fitBox_ == box && fitMin_ == lo &&
        fitMax_ == hi)
        return fitSize_;
    // The largest size whose block fits with every word whole; the smallest when none does.
    int best = lo, a = lo, b = hi;
    // Binary search, which relies on smaller sizes fitting whenever a larger one does. For 10..40
    // it tries 25; if that fits it goes on with 26..40 and tries 33, and if that fails, with
    // 26..32. The last size that fitted stays in best.
    while (a <= b) {
        const int mid = a + (b - a) / 2;
        text::TextStyle trial = style;
        trial.fontSize = PixelSize(mid, scale);
        const text::TextLayout& l = Trial(text_, trial);
        // Half a pixel of slack keeps fractional box sizes from rejecting a block that practically
        // fits.
        if (l.height <= box.y + 0.5f && WidestLine(l) <= box.x + 0.5f && l.splitWords == 0) {
            best = mid;
            a = mid + 1;
        } else {
            b = mid - 1;
        }
    }
    // Always at least 1, so a positive fitSize_ also marks the cache as filled.
    fitSize_ = best;
    fitText_ = text_;
    fitStyle_ = style;
    fitBox_ = box;
    fitMin_ = lo, fitMax_ = hi;
    return best;
}

int Text::shownFontSize() {
    if (!bestFit) return fontSize;
    const float scale = CanvasScale();
    RectTransform* rt = rectTransform();
    const Rect r = rt ? rt->rect() : Rect{};
    // The box goes in as pixels, but the answer comes back in canvas units.
    return BestFitSize(scale, {r.width * scale, r.height * scale});
}

const text::TextLayout& Text::LayoutAt(float scale) {
    RectTransform* rt = rectTransform();
    const Rect r = rt ? rt->rect() : Rect{};
    text::TextStyle style = StyleAt(scale, r.width * scale);
    // The fitted size is in canvas units too and needs the same pixel conversion as fontSize.
    if (bestFit) style.fontSize = PixelSize(BestFitSize(scale, {r.width * scale, r.height * scale}), scale);
    // Laid out opaque: the colour's alpha, the tint and the group alpha apply when drawing, so
    // fades do not lay the text out again (tag alphas multiply with them all the same).
    const Color opaque{color.r, color.g, color.b, 1};
    if (!laidOut_ || laidText_ != text_ || !(laidStyle_ == style) || !(laidColor_ == opaque)) {
        text::LayoutTextInto(layout_, text_, style, opaque);
        laidText_ = text_;
        laidStyle_ = style;
        laidColor_ = opaque;
        laidOut_ = true;
    }
    // Refers to the member layout, so a later call with other inputs changes what the caller
    // holds.
    return layout_;
}

const text::TextLayout& Text::layout() {
    return LayoutAt(CanvasScale());
}

float Text::preferredWidth() {
    const float scale = CanvasScale();
    // Zero width turns wrapping off, so the widest line is measured unbroken; dividing by the
    // scale returns to canvas units, 300 pixels at scale 2 being 150.
    text::TextStyle style = StyleAt(scale, 0);
    style.fontSize = PixelSize(shownFontSize(), scale);
    return WidestLine(Trial(text_, style)) / scale;
}

float Text::preferredHeight() {
    const float scale = CanvasScale();
    RectTransform* rt = rectTransform();
    const Rect r = rt ? rt->rect() : Rect{};
    text::TextStyle style = StyleAt(scale, r.width * scale);
    // Replaces the plain font size so that the height matches the size actually drawn, best fit
    // included.
    style.fontSize = PixelSize(shownFontSize(), scale);
    return Trial(text_, style).height / scale;
}

void Text::DrawGraphic(const UiDrawContext& context) {
    if (text_.empty()) return;
    const float scale = context.scaleFactor > 0 ? context.scaleFactor : 1.0f;
    const text::TextLayout& l = LayoutAt(scale);
    if (l.glyphs.empty()) return;
    RectTransform* rt = rectTransform();
    const Rect r = rt ? rt->rect() : Rect{};
    Color multiply = tint();
    // The text's red, green and blue are already in the glyph colours from the layout, so only its
    // alpha joins here: tint 0.8, colour 0.5 and group 0.5 give 0.2.
    multiply.a *= color.a * context.alpha;
    if (multiply.a <= 0) return;
    const gfx::Affine2D toScreen = LocalToScreen();
    // Uses the style LayoutAt has just stored, so the offset matches the layout being drawn; it
    // must come after that call.
    const Vec2 offset = text::BlockOffset(l, laidStyle_, {r.width * scale, r.height * scale});
    // The rectangle's y grows upwards, so its top edge is y plus height.
    const float left = r.x, top = r.y + r.height;
    text::ForEachGlyphQuad(l, laidStyle_.maxVisibleCharacters,
                           [&](const text::LayoutGlyph& g, const gfx::Texture& texture, Rect q) {
                               // Layout pixels (y down from the block top) to the element's units.
                               const float x0 = left + (offset.x + q.x) / scale;
                               const float x1 = x0 + q.width / scale;
                               const float y0 = top - (offset.y + q.y) / scale;
                               // With scale 2, top 25, no offset and a quad at y 8 of height 12,
                               // y0 is 21 and y1 is 15.
                               const float y1 = y0 - q.height / scale;
                               const Vec2 corners[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
                               // Paired by index with the corners, starting at the top left, so
                               // the whole texture covers the quad.
                               const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
                               DrawLocalQuad(toScreen, &texture, corners, uvs, g.color * multiply, context);
                           });
}

} // namespace engine::ui
