/*
 * Owns an SDL renderer and, off screen, the surface it draws into, and keeps a list of live ids
 * that tells whether a given renderer still exists. Both factories go through Resize: for a window
 * it only sets the logical size, off screen it builds the surface and its renderer. Replacing a
 * renderer retires the old id and takes a new one.
 */
#include "engine/gfx/RenderTarget.h"

#include "engine/debug/Log.h"

#include <SDL.h>
#include <algorithm>
#include <vector>

namespace engine::gfx {

namespace {
std::uint64_t gNextId = 1;
// Never destroyed: targets (and the textures asking about them) may outlive static destruction.
std::vector<std::uint64_t>& LiveIds() {
    static auto* ids = new std::vector<std::uint64_t>();
    return *ids;
}
void Forget(std::uint64_t id) {
    auto& ids = LiveIds();
    ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
}
SDL_Surface* NewFrameSurface(int width, int height) {
    return SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
}
} // namespace

void RenderTarget::TakeNewId() {
    // Id 0 means that no renderer has been numbered yet, so the first call has nothing to retire.
    if (id_) Forget(id_);
    id_ = gNextId++;
    LiveIds().push_back(id_);
}

bool RenderTarget::IsAlive(std::uint64_t id) {
    const auto& ids = LiveIds();
    return id != 0 && std::find(ids.begin(), ids.end(), id) != ids.end();
}

std::unique_ptr<RenderTarget> RenderTarget::ForWindow(SDL_Window* window, int width, int height, bool vsync) {
    if (!window) return nullptr;
    std::unique_ptr<RenderTarget> t(new RenderTarget());
    Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    t->renderer_ = SDL_CreateRenderer(window, -1, flags);
    if (!t->renderer_) {
        ENGINE_LOG_WARN("gfx: no accelerated renderer ({}), using the software one", SDL_GetError());
        t->renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!t->renderer_) {
        ENGINE_LOG_ERROR("gfx: cannot create a renderer for the window: {}", SDL_GetError());
        return nullptr;
    }
    // Must be set before Resize, which tells the two kinds of target apart by this pointer;
    // without it Resize would replace the window's renderer with a software one.
    t->window_ = window;
    if (SDL_RendererInfo info{}; SDL_GetRendererInfo(t->renderer_, &info) == 0)
        ENGINE_LOG_INFO("gfx: window renderer '{}'", info.name ? info.name : "?");
    SDL_SetRenderDrawBlendMode(t->renderer_, SDL_BLENDMODE_BLEND);
    t->TakeNewId();
    t->Resize(width, height);
    return t;
}

std::unique_ptr<RenderTarget> RenderTarget::Offscreen(int width, int height) {
    std::unique_ptr<RenderTarget> t(new RenderTarget());
    if (!t->Resize(width, height)) return nullptr;
    return t;
}

RenderTarget::~RenderTarget() {
    Forget(id_);
    // The renderer goes before the surface, because a software renderer draws into that surface's
    // pixels.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

bool RenderTarget::Resize(int width, int height) {
    if (width <= 0 || height <= 0) {
        ENGINE_LOG_ERROR("gfx: render target size {}x{} refused", width, height);
        return false;
    }
    if (window_) {
        width_ = width;
        height_ = height;
        SDL_RenderSetLogicalSize(renderer_, width, height);
        return true;
    }
    // An unchanged size keeps the surface and the id, and with them the textures already uploaded.
    if (surface_ && surface_->w == width && surface_->h == height) return true;
    SDL_Surface* surface = NewFrameSurface(width, height);
    // The new pair is built before the old one is touched, so a failure leaves the old surface,
    // size and id in place.
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        ENGINE_LOG_ERROR("gfx: cannot create an off-screen target {}x{}: {}", width, height, SDL_GetError());
        if (surface) SDL_FreeSurface(surface);
        return false;
    }
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    renderer_ = renderer;
    surface_ = surface;
    width_ = width;
    height_ = height;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // SDL destroys a renderer's textures along with it, so the old id must stop counting as alive.
    TakeNewId();
    return true;
}

void RenderTarget::Flush() {
    if (renderer_) SDL_RenderFlush(renderer_);
}

void RenderTarget::Present() {
    if (renderer_) SDL_RenderPresent(renderer_);
}

} // namespace engine::gfx
