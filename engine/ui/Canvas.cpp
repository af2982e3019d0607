#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/gfx/Window.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <typeinfo>
#include <unordered_map>

namespace engine::ui {

namespace {
std::vector<Ref<Canvas>>& Registered() {
    static std::vector<Ref<Canvas>> canvases;
    return canvases;
}
std::uint64_t gNextSequence = 1;

std::uint64_t gLaidOut = 0;
std::uint64_t gWholeEpoch = 1;

// A component as a side interface (a layout controller, a graphic), with the types that are not
// one learnt once: the layout pass and the drawing ask it of every component of each node they
// visit, and a failed cross-cast walks the whole class tree every time.
template <class T>
T* AsSide(Component& component) {
    static std::unordered_map<const std::type_info*, bool> isOne;
    const std::type_info* type = &typeid(component);
    auto known = isOne.find(type);
    if (known != isOne.end() && !known->second) return nullptr;
    auto* side = dynamic_cast<T*>(&component);
    if (known == isOne.end()) isOne.emplace(type, side != nullptr);
    return side;
}

// Visits only marked paths: a node's own work runs when it (or an ancestor) changed, its
// controllers also when its children or settings did.
void LayoutNode(GameObject& node, const Rect& parentRect, bool hasParent, bool whole) {
    if (!node.activeInHierarchy() || node.IsDestroyRequested()) return;
    Transform* t = node.transform();
    std::uint8_t flags = t->TakeLayoutFlags();
    whole = whole || (flags & Transform::LAYOUT_SUBTREE);
    if (whole || (flags & Transform::LAYOUT_CONTROLLERS)) {
        // By index: a controller may add components.
        for (std::size_t i = 0; i < node.components().size(); ++i)
            if (Component* slot = node.components()[i].get();
                slot && slot->enabled() && !slot->IsDestroyRequested())
                if (auto* c = AsSide<ILayoutController>(*slot)) c->ApplyLayout();
        // A controller that placed its own rectangle (the safe-area panel) is laid out now.
        flags |= t->TakeLayoutFlags();
        whole = whole || (flags & Transform::LAYOUT_SUBTREE);
        ++gLaidOut;
    }
    RectTransform* rt = node.GetComponent<RectTransform>();
    Rect own = parentRect;
    if (rt) {
        if (whole) rt->SyncTransform(parentRect, hasParent);
        own = rt->rect();
    }
    if (!whole && !(flags & Transform::LAYOUT_BELOW) && !(t->layoutFlags() & Transform::LAYOUT_BELOW)) return;
    for (int i = 0; i < t->childCount(); ++i)
        if (Transform* child = t->GetChild(i); child && (whole || child->layoutFlags()))
            LayoutNode(*child->gameObject(), own, rt != nullptr, whole);
}
} // namespace

RectTransform* Canvas::rectTransform() {
    return RectTransform::Ensure(gameObject());
}

bool Canvas::isRootCanvas() const {
    const Transform* t = transform();
    for (const Transform* p = t ? t->parent() : nullptr; p; p = p->parent())
        if (p->gameObject()->GetComponent<Canvas>()) return false;
    return true;
}

Canvas* Canvas::RootOf(const GameObject* object) {
    Canvas* found = nullptr;
    for (const Transform* t = object ? object->transform() : nullptr; t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>()) found = c;
    return found;
}

Vec2 Canvas::ScreenSize() {
    const auto& w = gfx::Window::Instance();
    return {static_cast<float>(w.width()), static_cast<float>(w.height())};
}

void Canvas::Awake() {
    RectTransform::Ensure(gameObject());
    UiSystem::Ensure();
    // Sized at once, so that what a scene builds under it lays out against the screen.
    if (isRootCanvas()) UpdateLayout();
}

void Canvas::OnEnable() {
    enableSequence_ = gNextSequence++;
    layoutEpoch_ = 0; // laid out in full when it comes back
    auto& all = Registered();
    std::erase_if(all, [this](const Ref<Canvas>& c) { return !c || c.Get() == this; });
    all.push_back(Ref<Canvas>(this));
}

void Canvas::OnDisable() {
    std::erase_if(Registered(), [this](const Ref<Canvas>& c) { return !c || c.Get() == this; });
}

std::vector<Canvas*> Canvas::RootCanvases() {
    std::vector<Canvas*> out;
    RootCanvases(out);
    return out;
}

void Canvas::RootCanvases(std::vector<Canvas*>& out) {
    out.clear();
    for (const auto& ref : Registered())
        if (Canvas* c = ref.Get();
            c && c->isActiveAndEnabled() && !c->IsDestroyRequested() && c->isRootCanvas())
            out.push_back(c);
    // Insertion sort: stable, in place (std::stable_sort takes a heap buffer), and there are few
    // root canvases.
    auto before = [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->enableSequence_ < b->enableSequence_;
    };
    for (std::size_t i = 1; i < out.size(); ++i) {
        Canvas* c = out[i];
        std::size_t j = i;
        for (; j > 0 && before(c, out[j - 1]); --j) out[j] = out[j - 1];
        out[j] = c;
    }
}

namespace {
// Runs `fn` on each root canvas, in drawing order, from a kept buffer; a call from inside another
// gets its own buffer.
template <class Fn>
void ForRootCanvases(Fn fn) {
    static std::vector<Canvas*> kept;
    static bool busy = false;
    std::vector<Canvas*> nested;
    const bool outermost = !busy;
    auto& canvases = outermost ? kept : nested;
    Canvas::RootCanvases(canvases);
    busy = true;
    for (Canvas* c : canvases) fn(*c);
    if (outermost) busy = false;
}
} // namespace

void Canvas::UpdateLayout() {
    GameObject* go = gameObject();
    if (!go) return;
    RectTransform* rt = rectTransform();
    const Vec2 screen = ScreenSize();
    const auto* scaler = GetComponent<CanvasScaler>();
    float scale = scaler && scaler->enabled() ? scaler->ScaleFor(screen) : 1.0f;
    if (!(scale > 1e-4f)) scale = 1.0f;
    scaleFactor_ = scale;
    Transform* t = transform();
    t->SetLocalPosition({screen.x / 2, screen.y / 2, t->localPosition().z});
    t->SetLocalScale({scale, scale, 1});
    t->SetLocalRotation(0);
    if (rt->pivot() != Vec2{0.5f, 0.5f}) rt->SetPivot({0.5f, 0.5f});
    const Vec2 size = screen / scale;
    if (rt->sizeDelta() != size) rt->SetSizeDelta(size);
    const bool whole = layoutEpoch_ != gWholeEpoch;
    layoutEpoch_ = gWholeEpoch;
    LayoutNode(*go, Rect{}, false, whole);
}

void Canvas::MarkAllLayoutsDirty() {
    ++gWholeEpoch;
}

std::uint64_t Canvas::LaidOutCount() {
    return gLaidOut;
}

void Canvas::Draw() {
    UiDrawContext context;
    context.scaleFactor = scaleFactor_;
    WalkCanvas(*this, [&](GameObject& node, const UiWalkState& state) {
        if (state.alpha <= 0) return;
        if (state.clip && (state.clip->width <= 0 || state.clip->height <= 0)) return;
        context.clip = state.clip;
        context.alpha = state.alpha;
        // By slot, not GetComponents: drawing a frame allocates nothing.
        for (std::size_t i = 0; i < node.components().size(); ++i)
            if (Component* slot = node.components()[i].get(); slot && !slot->IsDestroyRequested())
                if (auto* g = AsSide<Graphic>(*slot); g && g->IsDrawn()) g->DrawGraphic(context);
    });
}

void Canvas::UpdateAllLayouts() {
    ForRootCanvases([](Canvas& c) { c.UpdateLayout(); });
}

void Canvas::DrawAll() {
    ForRootCanvases([](Canvas& c) { c.Draw(); });
}

} // namespace engine::ui
