#pragma once
// A UI text: laid out with the engine's text layout (font fallback, rich colour tags, wrapping)
// inside the element's rectangle. The font size is in canvas units; glyphs are made at the
// canvas's pixel size and placed through the element's transform, so a scale or turn of the
// element moves the laid-out glyphs without making new ones. Best fit picks the largest size in a
// range whose block fits the rectangle without cutting a word across lines.

#include "engine/core/TextLabel.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

#include <string>

namespace engine::ui {

/// Text shown in the UI.
class Text : public TextLabel, public Graphic {
public:
    ENGINE_COMPONENT(Text)

    std::string font = "Default"; ///< every name draws with the font chain
    int fontSize = 14;            ///< canvas units
    TextAnchor alignment = TextAnchor::UPPER_LEFT;
    bool wrap = true;              ///< lines break to fit the width; else they run past it
    float lineSpacing = 1;         ///< multiplier of the line distance
    bool richText = true;          ///< <color> tags apply
    bool bestFit = false;          ///< choose the size within the range below
    int bestFitMinSize = 10;       ///< canvas units
    int bestFitMaxSize = 40;       ///< canvas units
    int maxVisibleCharacters = -1; ///< typed reveal: characters shown; -1 shows all

    /// The size the text is drawn at (after best fit), in canvas units.
    int shownFontSize();
    /// Width of the text on one line, in canvas units.
    float preferredWidth();
    /// Height of the text wrapped to the rectangle's width, in canvas units.
    float preferredHeight();
    /// The current layout, in screen pixels at the canvas scale.
    const text::TextLayout& layout();

    Component& graphicComponent() override { return *this; }
    const Component& graphicComponent() const override { return *this; }
    void DrawGraphic(const UiDrawContext& context) override;

private:
    float CanvasScale() const;
    text::TextStyle StyleAt(float scale, float boxWidthPixels) const;
    int BestFitSize(float scale, Vec2 boxPixels);
    const text::TextLayout& LayoutAt(float scale);

    text::TextLayout layout_;
    std::string laidText_;
    text::TextStyle laidStyle_;
    Color laidColor_;
    bool laidOut_ = false;

    // Last best-fit answer and what it was for.
    int fitSize_ = 0;
    std::string fitText_;
    text::TextStyle fitStyle_;
    Vec2 fitBox_{};
    int fitMin_ = 0, fitMax_ = 0;
};

} // namespace engine::ui
