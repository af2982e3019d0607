#pragma once
// The fonts text is drawn with: DejaVu Sans (Latin, Cyrillic, Vietnamese) first, then Droid
// Sans Fallback (Chinese, Japanese), then Nanum Gothic (Korean). Each code point is drawn from
// the first face that has it, except that Hangul goes to the Korean face first. Any font name a
// scene asks for maps to this chain. The faces are read from the build's resources ("fonts/"),
// else from the system's font folders.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine::text {

/// Vertical metrics of a face at a size, in pixels.
struct FaceMetrics {
    int ascent = 0;   ///< baseline below the top of a line
    int descent = 0;  ///< negative: below the baseline
    int lineSkip = 0; ///< distance between baselines
};

/// The fallback chain of font faces.
class FontChain {
public:
    /// Smallest and largest pixel sizes; other sizes are clamped.
    static constexpr int MIN_SIZE = 1;
    static constexpr int MAX_SIZE = 512;

    /// The run's chain.
    static FontChain& Instance();
    /// The chain for a font name; every name gives the one chain.
    static FontChain& Resolve(std::string_view fontName);

    /// Number of faces the chain has (faces whose file was found).
    int faceCount();
    /// The file of each face, in chain order.
    const std::vector<std::filesystem::path>& facePaths();
    /// The face at a pixel size, opened on first use; null when it cannot be opened.
    TTF_Font* Face(int face, int pixelSize);
    /// The first face that has a glyph for the code point; -1 when none has.
    int FaceFor(char32_t codepoint);
    /// Metrics of a face at a size (zeros when it cannot be opened).
    FaceMetrics Metrics(int face, int pixelSize);
    /// Closes every opened face (they reopen on demand).
    void CloseAll();

    ~FontChain();

private:
    FontChain() = default;
    void Load();

    bool loaded_ = false;
    std::vector<std::filesystem::path> paths_;
    std::vector<bool (*)(char32_t)> prefers_;             ///< per found face
    std::unordered_map<std::uint64_t, TTF_Font*> opened_; ///< (face, size) -> font
    // Code point -> face or -1. The Basic Multilingual Plane, where the game's texts are, has a
    // flat table made once (a text meeting a new character in play then allocates nothing);
    // code points past it are kept in the map.
    std::vector<std::int8_t> faceOfBmp_; ///< UNKNOWN_FACE until asked
    std::unordered_map<std::uint64_t, int> faceOfCodepoint_;
};

} // namespace engine::text
