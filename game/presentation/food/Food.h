#pragma once
// A dish of the food mode and the lists the scene deals them from. A dish is plain data: the disk
// that serves it keeps its own copy, so the health a dish gives is the one worked out for the song
// that disk played, whatever stage was loaded since.

#include "engine/core/Math.h"

#include <string>
#include <vector>

namespace game {

/// One dish.
struct Food {
    /// Packaged picture of the dish.
    std::string foodImage;
    /// Health eating it gives.
    int health = 0;
    float weight = 1.0f;
    /// Matched against the opponent's health-bar colour.
    engine::Color color;
};

/// The dishes a stage may be served.
struct FoodList {
    std::vector<Food> list;
};

} // namespace game
