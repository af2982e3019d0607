#pragma once
// An image in memory. The pixels stay on the CPU side (so sizes, pixel reads and headless runs
// need no renderer); each render target gets its own upload the first time it draws the texture.
// A texture read with FromFileOnDemand knows its size from the file header and decodes its pixels
// only when they are first needed (a draw or a pixel read): headless runs that capture nothing
// never decode the images they lay out.

#include "engine/core/Math.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <memory_resource>
#include <string>
#include <utility>
#include <vector>

struct SDL_Surface;
struct SDL_Texture;

namespace engine::gfx {

class RenderTarget;

/// An RGBA image that sprites and glyphs draw from.
class Texture {
public:
    /// Reads a PNG (or any format SDL_image reads); null (logged) on failure.
    static std::shared_ptr<Texture> FromFile(const std::filesystem::path& path);
    /// Reads the size of a PNG from its header and decodes the pixels on first use. Other formats,
    /// and PNGs whose header cannot be read, are decoded at once (as FromFile). Null (logged) when
    /// the file cannot be read.
    static std::shared_ptr<Texture> FromFileOnDemand(const std::filesystem::path& path);
    /// Decodes an encoded image held in memory; null (logged) on failure.
    static std::shared_ptr<Texture> FromMemory(const void* data, std::size_t size, std::string name);
    /// Copies a surface (converted to 32-bit ARGB); the caller keeps its surface. Null on failure.
    static std::shared_ptr<Texture> FromSurface(const SDL_Surface* surface, std::string name);
    /// As above, with the texture and its share count made in `memory` (a cache's kept room, so
    /// that making one does not allocate); `memory` must outlive the texture and every copy of it.
    static std::shared_ptr<Texture> FromSurface(const SDL_Surface* surface, std::string name,
                                                std::pmr::memory_resource* memory);
    /// A texture of one colour.
    static std::shared_ptr<Texture> Solid(int width, int height, Color color, std::string name = "solid");
    /// A shared small white texture, for flat colour fills and untextured particles.
    static const std::shared_ptr<Texture>& White();

    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// Width in pixels.
    int width() const { return width_; }
    /// Height in pixels.
    int height() const { return height_; }
    /// The file path or the name it was made with.
    const std::string& name() const { return name_; }
    /// The colour of a pixel, x from the left and y from the bottom; clear outside the image.
    Color GetPixel(int x, int y) const;
    /// The CPU-side pixels (ARGB8888), decoded now if they were not yet; null when an on-demand
    /// decode failed.
    const SDL_Surface* surface() const { return Pixels(); }
    /// False while an on-demand texture has not decoded its pixels.
    bool HasPixels() const { return surface_ != nullptr; }
    /// The upload for a render target (made on first use), sampled as the render quality says;
    /// null when the upload fails.
    SDL_Texture* Native(const RenderTarget& target) const;

private:
    struct InPlace; // made by allocate_shared, which needs a constructor it can reach
    Texture(SDL_Surface* surface, std::string name);
    Texture(int width, int height, std::string path);
    const SDL_Surface* Pixels() const;
    void AddUpload(std::uint64_t target, SDL_Texture* native) const;
    /// Drops the uploads of render targets that are gone (their renderer took the textures along).
    void ForgetDeadUploads() const;
    template <typename F>
    void ForEachUpload(F&& f) const {
        for (std::size_t i = 0; i < keptCount_; ++i) f(keptUploads_[i]);
        for (const Upload& u : moreUploads_) f(u);
    }

    mutable SDL_Surface* surface_;
    mutable bool decodeFailed_ = false;
    std::string name_;
    int width_;
    int height_;
    using Upload = std::pair<std::uint64_t, SDL_Texture*>; ///< render target id, its upload
    /// The first uploads live in the texture itself: nearly every texture is drawn into the window
    /// alone, and its first draw in the middle of play then allocates nothing.
    mutable std::array<Upload, 2> keptUploads_{};
    mutable std::size_t keptCount_ = 0;
    mutable std::vector<Upload> moreUploads_;     ///< past the kept ones (many off-screen targets)
    mutable std::uint64_t qualityGeneration_ = 0; ///< the render quality its uploads sample with
};

} // namespace engine::gfx
