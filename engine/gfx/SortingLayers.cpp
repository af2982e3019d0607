/*
 * Keeps one list of names in which a name's index is its drawing position. The default name is
 * there from the start and SetOrder puts it back when absent, which the fallback in IndexOf
 * depends on.
 */
#include "engine/gfx/SortingLayers.h"

#include "engine/debug/Log.h"

#include <algorithm>
#include <set>

namespace engine::gfx {

namespace {
std::vector<std::string>& Layers() {
    static std::vector<std::string> layers{SortingLayers::DEFAULT};
    return layers;
}
} // namespace

int SortingLayers::Register(const std::string& name) {
    auto& layers = Layers();
    auto it = std::find(layers.begin(), layers.end(), name);
    if (it != layers.end()) return static_cast<int>(it - layers.begin());
    layers.push_back(name);
    return static_cast<int>(layers.size()) - 1;
}

void SortingLayers::SetOrder(const std::vector<std::string>& names) {
    std::vector<std::string> order;
    // The first mention of a name wins: "Back", "Front", "Back" becomes "Default", "Back",
    // "Front".
    for (const auto& n : names)
        if (std::find(order.begin(), order.end(), n) == order.end()) order.push_back(n);
    if (std::find(order.begin(), order.end(), DEFAULT) == order.end()) order.insert(order.begin(), DEFAULT);
    // Positions obtained earlier may now mean another layer, so they have to be looked up again.
    Layers() = std::move(order);
}

int SortingLayers::IndexOf(std::string_view name) {
    const auto& layers = Layers();
    for (std::size_t i = 0; i < layers.size(); ++i)
        if (layers[i] == name) return static_cast<int>(i);
    static std::set<std::string, std::less<>> reported;
    // The renderer asks for every active drawable in each frame, so remembering the names keeps
    // the warning from repeating.
    if (reported.insert(std::string(name)).second)
        ENGINE_LOG_WARN("gfx: unknown sorting layer '{}' draws as '{}'", name, DEFAULT);
    // Recurses once at most, since the default is always found.
    return IndexOf(DEFAULT);
}

bool SortingLayers::Exists(std::string_view name) {
    const auto& layers = Layers();
    return std::find(layers.begin(), layers.end(), name) != layers.end();
}

const std::vector<std::string>& SortingLayers::Names() {
    return Layers();
}

} // namespace engine::gfx
