/*
 * Loads or makes images as 32-bit ARGB surfaces and uploads them to render targets on demand. The
 * factories end in a constructor that owns a decoded surface, or in one that stores only a size
 * and a path. Pixels is the one gate to the surface and decodes it late if need be; GetPixel and
 * Native go through it. Native keeps one entry per live target, failures included, and the
 * destructor releases the uploads and the surface.
 */
#include "engine/gfx/Texture.h"

#include "engine/debug/Log.h"
#include "engine/gfx/RenderQuality.h"
#include "engine/gfx/RenderTarget.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>

namespace engine::gfx {

namespace {
void EnsureImageInit() {
    static bool done = false;
    if (!done) {
        // Set before the attempt, so a failure is logged once and not on every load.
        done = true;
        if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0)
            ENGINE_LOG_WARN("gfx: PNG support not initialised: {}", IMG_GetError());
    }
}
std::uint8_t ToByte(float v) {
    // Rounds to the nearest byte after clamping: 0.5 gives 127.5 and so 128, and 1.7 gives 255.
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
SDL_ScaleMode CurrentScaleMode() {
    switch (RenderQuality::Level()) {
    case 0:
        return SDL_ScaleModeNearest;
    case 1:
        return SDL_ScaleModeLinear;
    default:
        return SDL_ScaleModeBest;
    }
}

// Width and height from a PNG's IHDR chunk; false when the file does not start like a PNG.
bool ReadPngSize(const std::filesystem::path& path, int& width, int& height) {
    static constexpr unsigned char SIGNATURE[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::ifstream in(path, std::ios::binary);
    // These 24 bytes hold the 8-byte signature, the chunk's length (4), its type (at 12), the
    // width (at 16) and the height (at 20). A shorter file fails the read.
    unsigned char head[24] = {};
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return false;
    if (std::memcmp(head, SIGNATURE, sizeof SIGNATURE) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0)
        return false;
    auto be32 = [](const unsigned char* b) {
        // PNG stores numbers with the high byte first, so the bytes 0, 0, 1, 0 give 256 on any
        // machine.
        return (std::uint32_t{b[0]} << 24) | (std::uint32_t{b[1]} << 16) | (std::uint32_t{b[2]} << 8) | b[3];
    };
    const std::uint32_t w = be32(head + 16), h = be32(head + 20);
    // Bounds as SDL's own surfaces have them; anything else is left to the full decoder to refuse.
    if (w == 0 || h == 0 || w > (1u << 24) || h > (1u << 24)) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

SDL_Surface* DecodeFile(const std::string& path) {
    EnsureImageInit();
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        ENGINE_LOG_ERROR("gfx: cannot read image '{}': {}", path, IMG_GetError());
        return nullptr;
    }
    // GetPixel reads pixels as 32-bit values, so every surface is brought to this one format. The
    // loaded surface is freed whether or not the conversion works.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!converted) ENGINE_LOG_ERROR("gfx: cannot convert image '{}': {}", path, SDL_GetError());
    return converted;
}

} // namespace

// Takes ownership of the surface, which must not be null because its size is read here.
Texture::Texture(SDL_Surface* surface, std::string name)
    : surface_(surface), name_(std::move(name)), width_(surface->w), height_(surface->h) {}

// The name has to be the file's path, since Pixels decodes from it later.
Texture::Texture(int width, int height, std::string path)
    : surface_(nullptr), name_(std::move(path)), width_(width), height_(height) {}

const SDL_Surface* Texture::Pixels() const {
    // A failed decode is remembered, so a bad file is not read and logged again on each call.
    if (surface_ || decodeFailed_) return surface_;
    surface_ = DecodeFile(name_);
    // Callers may already have laid out sprites by the header's size, so an image of another size
    // is refused instead of changing the size under them.
    if (surface_ && (surface_->w != width_ || surface_->h != height_)) {
        ENGINE_LOG_ERROR("gfx: image '{}' is {}x{}, its header said {}x{}", name_, surface_->w, surface_->h,
                         width_, height_);
        SDL_FreeSurface(surface_);
        surface_ = nullptr;
    }
    decodeFailed_ = surface_ == nullptr;
    return surface_;
}

Texture::~Texture() {
    // SDL destroys a renderer's textures with the renderer, so an upload is destroyed here only
    // while its target lives; otherwise it would be freed twice.
    ForEachUpload([](const Upload& u) {
        if (u.second && RenderTarget::IsAlive(u.first)) SDL_DestroyTexture(u.second);
    });
    SDL_FreeSurface(surface_);
}

// The caller must have checked that the target has no entry yet; nothing here looks for
// duplicates.
void Texture::AddUpload(std::uint64_t target, SDL_Texture* native) const {
    if (keptCount_ < keptUploads_.size())
        keptUploads_[keptCount_++] = {target, native};
    else
        moreUploads_.emplace_back(target, native);
}

void Texture::ForgetDeadUploads() const {
    // Packs the live entries towards the front in place; kept never passes i, so no unread entry
    // is overwritten. With A and B kept, C in the vector and B dead, the result is A and C kept
    // and an empty vector.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < keptCount_; ++i)
        if (RenderTarget::IsAlive(keptUploads_[i].first)) keptUploads_[kept++] = keptUploads_[i];
    keptCount_ = kept;
    std::erase_if(moreUploads_, [](const Upload& u) { return !RenderTarget::IsAlive(u.first); });
    // Refill the kept places first, so that lookups stay in the texture.
    while (keptCount_ < keptUploads_.size() && !moreUploads_.empty()) {
        keptUploads_[keptCount_++] = moreUploads_.front();
        moreUploads_.erase(moreUploads_.begin());
    }
}

// allocate_shared needs a public constructor, while those of Texture are private. As a nested
// type, this one may call them and offers a public way in.
struct Texture::InPlace : Texture {
    InPlace(SDL_Surface* surface, std::string name) : Texture(surface, std::move(name)) {}
};

namespace {
SDL_Surface* ConvertedCopy(const SDL_Surface* surface, const std::string& name) {
    // A null surface gives null without a log line, unlike a failed conversion.
    if (!surface) return nullptr;
    SDL_Surface* copy =
        SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(surface), SDL_PIXELFORMAT_ARGB8888, 0);
    if (!copy) ENGINE_LOG_ERROR("gfx: cannot convert image '{}': {}", name, SDL_GetError());
    return copy;
}
} // namespace

std::shared_ptr<Texture> Texture::FromSurface(const SDL_Surface* surface, std::string name) {
    SDL_Surface* copy = ConvertedCopy(surface, name);
    if (!copy) return nullptr;
    return std::shared_ptr<Texture>(new Texture(copy, std::move(name)));
}

std::shared_ptr<Texture> Texture::FromSurface(const SDL_Surface* surface, std::string name,
                                              std::pmr::memory_resource* memory) {
    SDL_Surface* copy = ConvertedCopy(surface, name);
    if (!copy) return nullptr;
    // Puts the object and its share count in one block from the given memory. The pixels are not
    // part of it; SDL allocates those.
    return std::allocate_shared<InPlace>(std::pmr::polymorphic_allocator<InPlace>(memory), copy,
                                         std::move(name));
}

std::shared_ptr<Texture> Texture::FromFile(const std::filesystem::path& path) {
    EnsureImageInit();
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    if (!loaded) {
        ENGINE_LOG_ERROR("gfx: cannot read image '{}': {}", path.string(), IMG_GetError());
        return nullptr;
    }
    // FromSurface makes its own copy, so the loaded surface is still ours to free, even when the
    // result is null.
    auto texture = FromSurface(loaded, path.string());
    SDL_FreeSurface(loaded);
    return texture;
}

std::shared_ptr<Texture> Texture::FromFileOnDemand(const std::filesystem::path& path) {
    int width = 0, height = 0;
    // The header check logs nothing itself; a missing file or another format falls through to
    // FromFile, which reports any failure. On success the file has to stay in place until the
    // pixels are first needed.
    if (!ReadPngSize(path, width, height)) return FromFile(path);
    return std::shared_ptr<Texture>(new Texture(width, height, path.string()));
}

std::shared_ptr<Texture> Texture::FromMemory(const void* data, std::size_t size, std::string name) {
    EnsureImageInit();
    // SDL takes the size as an int, so larger data is refused before the cast.
    if (!data || size == 0 || size > static_cast<std::size_t>(INT32_MAX)) {
        ENGINE_LOG_ERROR("gfx: image '{}' is empty", name);
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    // The 1 makes SDL_image close the stream, also on failure, so it is not freed here.
    SDL_Surface* loaded = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!loaded) {
        ENGINE_LOG_ERROR("gfx: cannot decode image '{}': {}", name, IMG_GetError());
        return nullptr;
    }
    auto texture = FromSurface(loaded, std::move(name));
    SDL_FreeSurface(loaded);
    return texture;
}

std::shared_ptr<Texture> Texture::Solid(int width, int height, Color color, std::string name) {
    // Sizes below 1 are raised to 1, so the texture has at least one pixel.
    width = std::max(1, width);
    height = std::max(1, height);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    SDL_FillRect(s, nullptr,
                 SDL_MapRGBA(s->format, ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)));
    return std::shared_ptr<Texture>(new Texture(s, std::move(name)));
}

const std::shared_ptr<Texture>& Texture::White() {
    // Made on the first call and shared by all later ones.
    static const std::shared_ptr<Texture> white = Solid(4, 4, Color::White(), "white");
    return white;
}

Color Texture::GetPixel(int x, int y) const {
    // The range is tested first, so a read outside the image does not set off a decode. The Pixels
    // call also fills surface_, which the lines below use directly.
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || !Pixels()) return Color::Clear();
    // Rows are stored from the top: in an image 10 high, y = 0 is row 9.
    int row = height_ - 1 - y;
    auto* pixels = static_cast<const std::uint8_t*>(surface_->pixels);
    // The pitch is in bytes and may include padding, so the row is found with a byte pointer
    // before the cast to 32-bit pixels.
    std::uint32_t p = reinterpret_cast<const std::uint32_t*>(pixels + row * surface_->pitch)[x];
    std::uint8_t r, g, b, a;
    SDL_GetRGBA(p, surface_->format, &r, &g, &b, &a);
    return Color::FromBytes(r, g, b, a);
}

SDL_Texture* Texture::Native(const RenderTarget& target) const {
    // Has to come first: the uploads of a dead target are dangling pointers, and the scale mode
    // update below touches every upload in the list.
    ForgetDeadUploads();
    if (qualityGeneration_ != RenderQuality::Generation()) {
        qualityGeneration_ = RenderQuality::Generation();
        ForEachUpload([](const Upload& u) {
            if (u.second) SDL_SetTextureScaleMode(u.second, CurrentScaleMode());
        });
    }
    // A stored null is returned as well, which is how a failed upload is not tried again for the
    // same target.
    for (std::size_t i = 0; i < keptCount_; ++i)
        if (keptUploads_[i].first == target.id()) return keptUploads_[i].second;
    for (const auto& [id, native] : moreUploads_)
        if (id == target.id()) return native;
    const SDL_Surface* pixels = Pixels();
    SDL_Texture* native =
        pixels ? SDL_CreateTextureFromSurface(target.sdl(), const_cast<SDL_Surface*>(pixels)) : nullptr;
    if (!native) {
        // Remembered as a failed upload so that the error is logged once, not every frame.
        ENGINE_LOG_ERROR("gfx: cannot upload image '{}': {}", name_, SDL_GetError());
        AddUpload(target.id(), nullptr);
        return nullptr;
    }
    SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
    // A new upload gets the current mode here, because the update above runs only when the quality
    // generation changes.
    SDL_SetTextureScaleMode(native, CurrentScaleMode());
    AddUpload(target.id(), native);
    return native;
}

} // namespace engine::gfx
