#include "engine/gfx/RenderLayers.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace engine::gfx {

namespace {
struct Layer {
    RenderLayerId id;
    int order;
    std::string name;
    // Shared, so that a frame's snapshot holds the layers without copying what they capture.
    std::shared_ptr<const std::function<void()>> draw;
};
std::vector<Layer>& Layers() {
    static std::vector<Layer> layers;
    return layers;
}
RenderLayerId gNextId = 1;
} // namespace

RenderLayerId RenderLayers::Add(int order, std::function<void()> draw, std::string name) {
    auto& layers = Layers();
    const RenderLayerId id = gNextId++;
    Layer layer{id, order, std::move(name),
                draw ? std::make_shared<const std::function<void()>>(std::move(draw)) : nullptr};
    // Kept sorted; equal orders keep the order they were added in.
    auto at = std::upper_bound(layers.begin(), layers.end(), order,
                               [](int o, const Layer& l) { return o < l.order; });
    layers.insert(at, std::move(layer));
    return id;
}

void RenderLayers::Remove(RenderLayerId id) {
    auto& layers = Layers();
    for (auto& l : layers)
        if (l.id == id) l.draw = nullptr;
}

std::size_t RenderLayers::Count() {
    const auto& layers = Layers();
    return static_cast<std::size_t>(std::count_if(layers.begin(), layers.end(),
                                                  [](const Layer& l) { return static_cast<bool>(l.draw); }));
}

void RenderLayers::Draw(bool beforeWorld) {
    auto& layers = Layers();
    std::erase_if(layers, [](const Layer& l) { return !l.draw; });
    // A snapshot: a layer may add or remove layers while it draws. The outermost pass reuses one
    // kept list (no allocation per frame); a pass started from inside a layer gets its own.
    using Due = std::vector<std::pair<RenderLayerId, std::shared_ptr<const std::function<void()>>>>;
    static thread_local Due kept;
    static thread_local bool busy = false;
    Due nested;
    const bool outermost = !busy;
    Due& due = outermost ? kept : nested;
    due.clear();
    for (const auto& l : layers)
        if ((l.order < 0) == beforeWorld) due.emplace_back(l.id, l.draw);
    busy = true;
    for (auto& [id, draw] : due) {
        bool stillThere = std::any_of(layers.begin(), layers.end(),
                                      [id = id](const Layer& l) { return l.id == id && l.draw; });
        if (stillThere) (*draw)();
    }
    if (outermost) {
        due.clear();
        busy = false;
    }
}

void RenderLayers::Clear() {
    Layers().clear();
}

} // namespace engine::gfx
