/*
 * Finds the font files once, opens faces per pixel size on demand and remembers which face draws
 * each code point. Load runs on first use and fills paths_ and prefers_ side by side, so a face
 * number is an index into both. FaceFor tests glyphs through Face at one fixed size, while Metrics
 * asks for the caller's size. Opened fonts stay in opened_ until CloseAll.
 */
#include "engine/text/FontChain.h"

#include "engine/debug/Log.h"

#include <SDL_ttf.h>
#include <algorithm>

namespace engine::text {

namespace {
bool IsHangul(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) || (c >= 0xA960 && c <= 0xA97F) ||
           (c >= 0xAC00 && c <= 0xD7FF);
}

struct FaceFile {
    const char* name;
    const char* systemFolder;
    bool (*prefers)(char32_t); ///< code points this face draws before the faces above it
};
// Droid Sans Fallback as packaged has almost no Hangul syllables, so Korean comes from Nanum
// Gothic; Hangul prefers it so that a word never mixes the two faces.
constexpr FaceFile FACES[] = {
    {"DejaVuSans.ttf", "/usr/share/fonts/truetype/dejavu", nullptr},
    {"DroidSansFallbackFull.ttf", "/usr/share/fonts/truetype/droid", nullptr},
    {"NanumGothic.ttf", "/usr/share/fonts/truetype/nanum", IsHangul},
};
// Faces answer glyph questions at any size; this one is kept open for them.
constexpr int QUERY_SIZE = 16;

// The face sits in the high 32 bits and the size in the low 32, so two pairs cannot collide: face
// 2 at size 16 gives 0x200000010.
std::uint64_t Key(int face, int size) {
    return (static_cast<std::uint64_t>(face) << 32) | static_cast<std::uint32_t>(size);
}
} // namespace

FontChain& FontChain::Instance() {
    static FontChain chain;
    return chain;
}

FontChain& FontChain::Resolve(std::string_view /*fontName*/) {
    return Instance();
}

FontChain::~FontChain() {
    CloseAll();
    // The fonts are closed first because TTF_CloseFont needs the library still running.
    if (TTF_WasInit()) TTF_Quit();
}

void FontChain::Load() {
    if (loaded_) return;
    // Set before the work, so a failed start or a missing file is logged once and not tried again.
    // After a failed start paths_ stays empty and Face returns null for any number.
    loaded_ = true;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        ENGINE_LOG_ERROR("text: font library failed to start: {}", TTF_GetError());
        return;
    }
    for (const auto& f : FACES) {
        std::error_code ec;
        // Pushed before the file is looked for and popped when there is none, which keeps prefers_
        // in step with paths_. With the second file missing, Nanum Gothic becomes face 1 in both.
        prefers_.push_back(f.prefers);
        std::filesystem::path packaged = std::filesystem::path(OSTREBAY_GENERATED_DIR) / "fonts" / f.name;
        std::filesystem::path system = std::filesystem::path(f.systemFolder) / f.name;
        if (std::filesystem::exists(packaged, ec)) {
            paths_.push_back(packaged);
        } else if (std::filesystem::exists(system, ec)) {
            paths_.push_back(system);
        } else {
            ENGINE_LOG_ERROR("text: font '{}' not found; its scripts will show missing glyphs", f.name);
            prefers_.pop_back();
        }
    }
}

int FontChain::faceCount() {
    Load();
    return static_cast<int>(paths_.size());
}

const std::vector<std::filesystem::path>& FontChain::facePaths() {
    Load();
    return paths_;
}

TTF_Font* FontChain::Face(int face, int pixelSize) {
    Load();
    if (face < 0 || face >= static_cast<int>(paths_.size())) return nullptr;
    pixelSize = std::clamp(pixelSize, MIN_SIZE, MAX_SIZE);
    auto key = Key(face, pixelSize);
    if (auto it = opened_.find(key); it != opened_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(paths_[static_cast<std::size_t>(face)].string().c_str(), pixelSize);
    if (!font)
        ENGINE_LOG_ERROR("text: cannot open '{}': {}", paths_[static_cast<std::size_t>(face)].string(),
                         TTF_GetError());
    // A null is stored too, so a file that fails to open is logged once per size instead of at
    // each request. CloseAll forgets it, and the next request tries again.
    opened_.emplace(key, font);
    return font;
}

int FontChain::FaceFor(char32_t codepoint) {
    constexpr char32_t BMP_END = 0x10000;
    // Kept apart from -1, which is a stored answer: no face has the glyph.
    constexpr std::int8_t UNKNOWN_FACE = -2;
    const bool inBmp = codepoint < BMP_END;
    if (inBmp) {
        if (faceOfBmp_.empty()) faceOfBmp_.assign(BMP_END, UNKNOWN_FACE);
        if (faceOfBmp_[codepoint] != UNKNOWN_FACE) return faceOfBmp_[codepoint];
    } else if (auto it = faceOfCodepoint_.find(codepoint); it != faceOfCodepoint_.end()) {
        return it->second;
    }
    auto provides = [&](int f) {
        TTF_Font* font = Face(f, QUERY_SIZE);
        return font && TTF_GlyphIsProvided32(font, codepoint);
    };
    int found = -1;
    // Only faces that prefer the code point answer in this pass: with all three found, U+AC00 goes
    // to face 2 if it has the glyph. Otherwise, as for 'A', the next pass takes the first face in
    // chain order.
    for (int f = 0; f < faceCount() && found < 0; ++f)
        if (prefers_[static_cast<std::size_t>(f)] && prefers_[static_cast<std::size_t>(f)](codepoint) &&
            provides(f))
            found = f;
    for (int f = 0; f < faceCount() && found < 0; ++f)
        if (provides(f)) found = f;
    if (inBmp)
        faceOfBmp_[codepoint] = static_cast<std::int8_t>(found);
    else
        faceOfCodepoint_.emplace(codepoint, found);
    return found;
}

FaceMetrics FontChain::Metrics(int face, int pixelSize) {
    FaceMetrics m;
    if (TTF_Font* font = Face(face, pixelSize)) {
        m.ascent = TTF_FontAscent(font);
        m.descent = TTF_FontDescent(font);
        m.lineSkip = TTF_FontLineSkip(font);
    }
    return m;
}

// Pointers handed out by Face dangle after this. The answers kept by FaceFor stay valid, being
// face numbers and not fonts.
void FontChain::CloseAll() {
    for (auto& [key, font] : opened_)
        if (font) TTF_CloseFont(font);
    opened_.clear();
}

} // namespace engine::text
