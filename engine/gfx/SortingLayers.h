#pragma once
// Named sorting layers, drawn in the order they are registered. "Default" always exists.

#include <string>
#include <string_view>
#include <vector>

namespace engine::gfx {

/// The run's sorting layers.
class SortingLayers {
public:
    /// The layer every renderer starts on.
    static constexpr const char* DEFAULT = "Default";
    /// Adds a layer after the existing ones (nothing when it exists); returns its position.
    static int Register(const std::string& name);
    /// Replaces the order with `names` (duplicates dropped); "Default" goes first when absent.
    static void SetOrder(const std::vector<std::string>& names);
    /// The drawing position of a layer; an unknown name draws as "Default" (logged once per name).
    static int IndexOf(std::string_view name);
    /// True when the layer is registered.
    static bool Exists(std::string_view name);
    /// The layers in drawing order.
    static const std::vector<std::string>& Names();
};

} // namespace engine::gfx
