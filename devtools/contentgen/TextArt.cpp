/*
 * Renders text through SDL_ttf and keeps only its coverage. One font is shared by the whole
 * module: open it, make masks, then close it.
 */
#include "TextArt.h"

#include <SDL_ttf.h>

namespace contentgen {

namespace {
TTF_Font* gFont = nullptr;
} // namespace

bool OpenHudFont(const std::string& path, int pixelSize) {
    if (!TTF_WasInit() && TTF_Init() != 0) return false;
    gFont = TTF_OpenFont(path.c_str(), pixelSize);
    return gFont != nullptr;
}

void CloseHudFont() {
    // The font must be closed before TTF_Quit shuts the library down.
    if (gFont) TTF_CloseFont(gFont);
    gFont = nullptr;
    if (TTF_WasInit()) TTF_Quit();
}

Mask TextMask(const std::string& text, int margin) {
    if (!gFont) return Mask(1, 1);
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(gFont, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) return Mask(1, 1);
    // Fixes the byte order so that alpha is always byte 3 of a pixel.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!s) return Mask(1, 1);
    Mask m(s->w + 2 * margin, s->h + 2 * margin);
    for (int y = 0; y < s->h; ++y) {
        // Rows are stepped by pitch because they may be padded beyond 4 * w bytes.
        const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x) m.at(x + margin, y + margin) = row[4 * x + 3] / 255.0f;
    }
    SDL_FreeSurface(s);
    return m;
}

} // namespace contentgen
