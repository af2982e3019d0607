/*
 * Turns the active components of the world into a frame. CollectScene sorts them into lists of raw
 * pointers, and DrawFrame paints those lists on one target, going through the cameras from the
 * lowest depth up. The lists are rebuilt before each frame, so a window and a capture in the same
 * frame share one collection. The sorting in CollectScene must come first, because DrawFrame
 * relies on it for the camera order and the overlap of drawables.
 */
#include "engine/gfx/Renderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Capture.h"
#include "engine/gfx/DrawContext.h"
#include "engine/gfx/Drawable.h"
#include "engine/gfx/Painter.h"
#include "engine/gfx/PerspectiveCamera.h"
#include "engine/gfx/RenderLayers.h"
#include "engine/gfx/RenderTarget.h"
#include "engine/gfx/SortingLayers.h"
#include "engine/gfx/SpriteMask.h"
#include "engine/gfx/Window.h"
#include "engine/gfx/WorldQuad.h"

#include <algorithm>

namespace engine::gfx {

namespace {
Renderer* gInstance = nullptr;
} // namespace

Renderer* Renderer::Instance() {
    return gInstance;
}

Renderer::Renderer() {
    gInstance = this;
}

Renderer::~Renderer() {
    // A renderer built later takes over the pointer, so destroying the earlier one must not
    // uninstall its successor.
    if (gInstance == this) gInstance = nullptr;
}

void Renderer::OnRender() {
    RenderTarget* windowTarget = Window::Instance().target();
    const bool capture = Capture::Wanted();
    // With nothing to draw on, the walk through the world is skipped too.
    if (!windowTarget && !capture) return;
    CollectScene();
    if (windowTarget) DrawFrame(*windowTarget);
    if (capture) {
        if (RenderTarget* offscreen =
                Capture::PrepareTarget(Window::Instance().width(), Window::Instance().height())) {
            DrawFrame(*offscreen);
            Capture::FrameDrawn();
        }
    }
    if (windowTarget) windowTarget->Present();
}

void Renderer::RenderTo(RenderTarget& target) {
    CollectScene();
    DrawFrame(target);
}

void Renderer::CollectScene() {
    items_.clear();
    cameras_.clear();
    masks_.clear();
    perspectiveCameras_.clear();
    perspective_.Clear();
    std::size_t sequence = 0;
    World::Instance().ForEachObject([&](GameObject* go) {
        if (!go->activeInHierarchy() || go->IsDestroyRequested()) return;
        for (const auto& c : go->components()) {
            if (!c || c->IsDestroyRequested() || !c->isActiveAndEnabled()) continue;
            Component* raw = c.get();
            // The first matching type wins, so a component lands in at most one list.
            if (auto* d = dynamic_cast<Drawable*>(raw)) {
                // The sorting layer's name is resolved to its position here, once per drawable and
                // frame, so the sort compares integers. The object's own layer is kept apart, as
                // it only decides which cameras see the item.
                items_.push_back({d, SortingLayers::IndexOf(d->sortingLayerName), d->sortingOrder,
                                  go->transform()->position().z, go->layer, sequence++});
            } else if (auto* cam = dynamic_cast<Camera*>(raw)) {
                cameras_.push_back(cam);
            } else if (auto* mask = dynamic_cast<SpriteMask*>(raw)) {
                masks_.push_back(mask);
            } else if (auto* quad = dynamic_cast<WorldQuad*>(raw)) {
                perspective_.Add(quad, go->layer);
            } else if (auto* view = dynamic_cast<PerspectiveCamera*>(raw)) {
                perspectiveCameras_.push_back(view);
            }
        }
    });
    // The sequence number settles full ties, because std::sort does not keep equal items in order
    // and they could otherwise swap places between frames.
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.z != b.z) return a.z > b.z; // further back first
        return a.sequence < b.sequence;
    });
    // By depth, equal depths in scene order: an insertion sort over the few cameras, without the
    // buffer a stable sort allocates every frame.
    for (std::size_t i = 1; i < cameras_.size(); ++i) {
        Camera* camera = cameras_[i];
        std::size_t j = i;
        // The strict comparison stops at an equal depth, which keeps scene order: depths 2, 0, 2
        // become 0, 2, 2 with the two cameras at 2 in their original order.
        for (; j > 0 && camera->depth < cameras_[j - 1]->depth; --j) cameras_[j] = cameras_[j - 1];
        cameras_[j] = camera;
    }
    for (std::size_t i = 1; i < perspectiveCameras_.size(); ++i) {
        PerspectiveCamera* camera = perspectiveCameras_[i];
        std::size_t j = i;
        for (; j > 0 && camera->depth < perspectiveCameras_[j - 1]->depth; --j)
            perspectiveCameras_[j] = perspectiveCameras_[j - 1];
        perspectiveCameras_[j] = camera;
    }
}

void Renderer::DrawFrame(RenderTarget& target) {
    Painter painter(target);
    RenderStats stats;
    stats.cameras = static_cast<int>(cameras_.size() + perspectiveCameras_.size());
    if (cameras_.empty() || cameras_.front()->clearFlags != CameraClearFlags::SOLID_COLOR)
        painter.Clear(Color::Black());
    RenderLayers::Draw(true);
    // Kept between frames, like the item lists: drawing a frame allocates nothing.
    static thread_local std::vector<bool> drawn;
    // Resets the flags to one per item while keeping the storage; the indices match items_.
    drawn.assign(items_.size(), false);
    // The 2D and the perspective cameras in one order of depth (2D first at equal depths).
    std::size_t flat = 0, deep = 0;
    while (flat < cameras_.size() || deep < perspectiveCameras_.size()) {
        // A merge of two sorted lists, where the size checks come first to guard the indexing.
        // With 2D depths 0 and 5 and perspective depths 0 and 3, the order is 2D 0, perspective 0,
        // perspective 3, 2D 5.
        if (deep >= perspectiveCameras_.size() ||
            (flat < cameras_.size() && cameras_[flat]->depth <= perspectiveCameras_[deep]->depth)) {
            DrawCamera(painter, *cameras_[flat++], drawn);
            continue;
        }
        // Drops the masks a 2D camera before this one may have set, which would otherwise apply to
        // the quads.
        painter.SetMasks({});
        stats.drawables += perspective_.Draw(painter, *perspectiveCameras_[deep++]);
    }
    // The layers on top are not subject to the last camera's masks either.
    painter.SetMasks({});
    RenderLayers::Draw(false);
    painter.Flush();
    // An item seen by several 2D cameras counts once: two cameras over the same five items add
    // five, not ten.
    stats.drawables += static_cast<int>(std::count(drawn.begin(), drawn.end(), true));
    stats.drawCalls = painter.drawCalls();
    stats.triangles = painter.triangles();
    stats_ = stats;
}

void Renderer::DrawCamera(Painter& painter, Camera& camera, std::vector<bool>& drawn) {
    if (camera.clearFlags == CameraClearFlags::SOLID_COLOR) painter.Clear(camera.backgroundColor);
    DrawContext context(painter, camera);
    std::vector<Rect> maskRects;
    for (SpriteMask* m : masks_) {
        // A mask applies only in cameras that draw its object's layer, so the list is rebuilt for
        // each camera.
        if (!camera.Draws(m->gameObject()->layer)) continue;
        Rect w = m->WorldRect();
        Vec2 a = context.WorldToScreen({w.x, w.y});
        Vec2 b = context.WorldToScreen({w.x + w.width, w.y + w.height});
        // The two converted corners may arrive in either order, so the minimum and the absolute
        // difference rebuild a rectangle of positive size: (300, 40) and (100, 90) give x 100, y
        // 40, width 200, height 50.
        maskRects.push_back(
            {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)});
    }
    painter.SetMasks(std::move(maskRects));
    // Follows the order set in CollectScene, so later items paint over earlier ones.
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (!camera.Draws(items_[i].objectLayer)) continue;
        items_[i].drawable->Draw(context);
        drawn[i] = true;
    }
}

void Renderer::OnShutdown() {
    Capture::Shutdown();
    RenderLayers::Clear();
    Window::Instance().Reset();
    // The lists point at components they do not own, so no pointer is kept past shutdown.
    items_.clear();
    cameras_.clear();
    masks_.clear();
    perspectiveCameras_.clear();
    perspective_.Clear();
    if (gInstance == this) gInstance = nullptr;
}

} // namespace engine::gfx
