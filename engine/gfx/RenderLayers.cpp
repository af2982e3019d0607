#include "engine/gfx/RenderLayers.h"

#include <algorithm>
#include <vector>

namespace engine::gfx {

namespace {
struct Layer {
    RenderLayerId id;
    int order;
    std::string name;
    std::function<void()> draw;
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
    Layer layer{id, order, std::move(name), std::move(draw)};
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
    // A snapshot: a layer may add or remove layers while it draws.
    std::vector<std::pair<RenderLayerId, std::function<void()>>> due;
    for (const auto& l : layers)
        if ((l.order < 0) == beforeWorld) due.emplace_back(l.id, l.draw);
    for (auto& [id, draw] : due) {
        bool stillThere = std::any_of(layers.begin(), layers.end(),
                                      [id = id](const Layer& l) { return l.id == id && l.draw; });
        if (stillThere) draw();
    }
}

void RenderLayers::Clear() {
    Layers().clear();
}

} // namespace engine::gfx
